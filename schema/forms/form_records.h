// A detail form as it is stored: a header, and a body with one record for each field slot.
#pragma once

#include <array>
#include <string>

#include "engine/records/fld_desc.h"
#include "engine/records/font_rec.h"
#include "engine/records/qual_rec.h"

namespace vantrell {

inline constexpr int kMaxForms = 10;
inline constexpr int kMaxFormName = 16;
inline constexpr int kMaxFormDescription = 34;

// Colours are places in the palette of colour coding.
inline constexpr int kFormColors = 16;
inline constexpr int kFormWhite = 0;
inline constexpr int kFormBlack = 7;

struct FormSize {
  int width = 0;
  int height = 0;

  bool operator==(const FormSize&) const = default;
};

enum LytFlag : uint16_t {
  kFormAddDefault = 0x0001,
  kFormDetailDefault = 0x0002,
  kFormExpandsInPrint = 0x0004,  // Long texts are printed whole, not cut to their lines.
};

struct LytHdr {
  static constexpr size_t kStoredSize = 253;
  static constexpr std::string_view kReservedName = "\xFF";  // While a new form is being defined.

  std::string name;  // Empty in a free slot.
  std::string description;
  uint16_t flags = 0;
  QualRec filter;  // An item that passes it is shown with this form.
  int backgroundColor = kFormWhite;
  int labelColor = kFormBlack;
  int valueColor = kFormBlack;
  FontSpec labelFont;
  FontSpec valueFont;
  FormSize size;  // Of the whole window, in tenths of a millimetre.

  bool InUse() const { return !name.empty(); }
  bool IsDefined() const { return InUse() && name != kReservedName; }
  bool Has(LytFlag flag) const { return (flags & flag) != 0; }
  bool HasFilter() const { return InUse() && std::ranges::any_of(filter.conds, &QualCond::InUse); }
  bool operator==(const LytHdr&) const = default;
};

void Layout(auto& io, LytHdr& header) {
  io.Text(header.name, kMaxFormName + 1);
  io.Text(header.description, kMaxFormDescription + 1);
  io.Word(header.flags);
  Layout(io, header.filter);
  for (int* color : {&header.backgroundColor, &header.labelColor, &header.valueColor}) {
    io.Byte(*color);
    io.Check(*color < kFormColors);
  }
  Layout(io, header.labelFont);
  Layout(io, header.valueFont);
  io.Word(header.size.width);
  io.Word(header.size.height);
}

using FormHeaders = std::array<LytHdr, kMaxForms>;

// Which edge of a field lies on its anchor.
enum class Alignment : uint8_t {
  kLabelStart = 0,  // So is any value not named here.
  kFieldStart = 6,
  kFieldEnd = 8,
  kMaster = 9,
};

inline constexpr int kNoTabPosition = 255;
inline constexpr FormSize kFormButtonSize{50, 14};  // In dialog units.
inline constexpr FormSize kDataFileBoxSize{508, 203};
inline constexpr FormSize kExcelCellBoxSize{609, 331};

struct LytCtl {
  static constexpr size_t kStoredSize = 32;

  bool shown = false;
  int x = 0;  // The anchor, in tenths of a millimetre.
  int y = 0;
  // Characters and lines for text-like and connection fields, else tenths of a millimetre.
  FormSize size;
  Alignment companion = Alignment::kLabelStart;  // Stored beside the alignment, never interpreted.
  Alignment alignment = Alignment::kLabelStart;
  FontSpec labelFont;
  int labelColor = 0;
  FontSpec valueFont;
  int valueColor = 0;
  int tabPosition = 0;
  uint16_t imageStyle = 0;   // kFldActualSize, kFldKeepShape, or neither to fill the box.
  bool masterLabel = false;  // The label's font, colour and placement are the master's.
  bool masterValue = false;  // The value's font and colour are.
  bool labelAbove = false;
  int buttonsPerRow = 0;
  bool boxedEdits = false;  // For pen input; only kept.

  uint16_t PackFlags() const;
  void UnpackFlags(uint16_t flags);
  bool operator==(const LytCtl&) const = default;
};

void Layout(auto& io, LytCtl& ctl) {
  io.Byte(ctl.shown);
  io.Word(ctl.x);
  io.Word(ctl.y);
  io.Word(ctl.size.width);
  io.Word(ctl.size.height);
  io.Byte(ctl.companion);
  io.Byte(ctl.alignment);
  Layout(io, ctl.labelFont);
  io.Byte(ctl.labelColor);
  Layout(io, ctl.valueFont);
  io.Byte(ctl.valueColor);
  io.Reserved(1);
  io.Byte(ctl.tabPosition);
  io.Word(ctl.imageStyle);
  io.Reserved(1);
  uint16_t flags = ctl.PackFlags();
  io.Word(flags);
  ctl.UnpackFlags(flags);
  io.Check(ctl.labelColor < kFormColors && ctl.valueColor < kFormColors);
}

// Record f belongs to field f. The Save button's also holds the form's master attributes.
struct LytBody : std::array<LytCtl, kFldSlots> {
  static constexpr size_t kStoredSize = kFldSlots * LytCtl::kStoredSize;

  LytCtl& master() { return (*this)[kSaveButtonFld]; }
  const LytCtl& master() const { return (*this)[kSaveButtonFld]; }
  // The record whose label, or value, attributes hold for a field: its own or the master.
  const LytCtl& LabelAttrs(FldNum field) const;
  const LytCtl& ValueAttrs(FldNum field) const;
  Alignment AlignmentOf(FldNum field) const;  // Never kMaster.
};

void Layout(auto& io, LytBody& body) {
  for (LytCtl& ctl : body) Layout(io, ctl);
}

struct DetailForm {
  LytHdr header;
  LytBody body{};

  bool operator==(const DetailForm&) const = default;
};

using FormSlots = std::array<DetailForm, kMaxForms>;

// Where things lie in OBJnnnnn.LYT.
uint64_t FormHeaderOffset(FormNum form);
uint64_t FormBodyOffset(FormNum form);

// The whole file: `signature`, ten headers, and the bodies up to the last slot in use.
Bytes EncodeFormFile(std::string_view signature, std::span<const DetailForm> forms);

}  // namespace vantrell
