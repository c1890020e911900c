// How stored layouts name a font: a face by its number in fonts.pim, a size and a style.
#pragma once

#include <string>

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

// An entry of fonts.pim.
struct FontRec {
  static constexpr size_t kStoredSize = 36;

  std::string face;  // Empty in a free record.
  int pitchAndFamily = 0;
  uint16_t flags = 0;

  bool HasFixedPitch() const { return (pitchAndFamily & 0x03) == 1; }
  bool operator==(const FontRec&) const = default;
};

void Layout(auto& io, FontRec& record) {
  io.Text(record.face, kMaxFaceName + 1);
  io.Word(record.pitchAndFamily);
  io.Word(record.flags);
}

enum FontStyle : uint16_t {
  kFontPlain = 0,
  kFontBold = 1,
  kFontItalic = 2,
  kFontUnderline = 4,
  kFontStrikeout = 8,
};

struct FontSpec {
  static constexpr size_t kStoredSize = 6;

  int font = 0;  // Its record in fonts.pim; a number without a record means the interface face.
  int size = 0;  // In tenths of a point.
  uint16_t style = kFontPlain;

  bool Has(FontStyle bit) const { return (style & bit) != 0; }
  auto operator<=>(const FontSpec&) const = default;
};

void Layout(auto& io, FontSpec& spec) {
  io.Word(spec.font);
  io.Word(spec.size);
  io.Word(spec.style);
}

}  // namespace vantrell
