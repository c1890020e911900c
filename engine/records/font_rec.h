// A face, as fonts.pim keeps it.
#pragma once

#include <string>

#include "engine/records/font_spec.h"
#include "engine/types.h"

namespace vantrell {

inline constexpr int kMaxFaceName = 31;

// Values of FontRec::pitchAndFamily.
inline constexpr int kProportionalFace = 0x22;
inline constexpr int kFixedPitchFace = 0x31;

enum FaceFlag : uint16_t {
  kFaceSymbol = 0x2000,
  kFaceOem = 0x4000,
  kFacePrinterOnly = 0x8000,
};

struct FontRec {
  static constexpr size_t kStoredSize = 36;

  std::string face;  // Empty in a free record.
  int pitchAndFamily = 0;
  uint16_t flags = 0;

  bool operator==(const FontRec&) const = default;
};

void Layout(auto& io, FontRec& record) {
  io.Text(record.face, kMaxFaceName + 1);
  io.Word(record.pitchAndFamily);
  io.Word(record.flags);
}

}  // namespace vantrell
