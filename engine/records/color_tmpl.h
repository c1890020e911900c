// A colour-coding template, the record of color.mlw: it colours the items of one category by the
// value of a radio group, a check box or a connection field.
#pragma once

#include <array>
#include <string>

#include "engine/types.h"

namespace vantrell {

inline constexpr int kMaxColorTmpls = 200;
inline constexpr int kMaxColorTmplName = 24;
inline constexpr int kColorSlots = 8;

// A radio group uses one slot for each button, by its place in the group. The others:
inline constexpr int kCheckedSlot = 0;
inline constexpr int kUncheckedSlot = 1;
inline constexpr int kColorItemSlots = 6;    // The first slots of a connection field name items.
inline constexpr int kUnconnectedSlot = 6;   // The item has no connected item.
inline constexpr int kDefaultColorSlot = 7;  // It is connected, but to none of those named.

struct ColorSlot {
  int value = kNone;  // The field of a button or of the check box, or a connected item.
  int color = kNone;  // Of the palette.

  bool operator==(const ColorSlot&) const = default;
};

struct ColorTmpl {
  static constexpr size_t kStoredSize = 63;
  static constexpr int kColors = 16;

  std::string name;
  ClassNum category = kNone;
  FldNum field = kNone;
  LinkNum link = kNone;  // Of a connection field.
  std::array<ColorSlot, kColorSlots> slots{};

  bool operator==(const ColorTmpl&) const = default;
};

void Layout(auto& io, ColorTmpl& tmpl) {
  io.Text(tmpl.name, kMaxColorTmplName + 1);
  io.Word(tmpl.category);
  io.Word(tmpl.field);
  io.Word(tmpl.link);
  io.Check(IsClassNum(tmpl.category) && IsFldNum(tmpl.field));
  io.Check(tmpl.link == kNone || IsLinkNum(tmpl.link));
  for (ColorSlot& slot : tmpl.slots) {
    io.Word(slot.value);
    io.Word(slot.color);
    io.Check(slot.value >= kNone && slot.value < (tmpl.link == kNone ? kFldSlots : kMaxObjs));
    io.Check(slot.color >= kNone && slot.color < ColorTmpl::kColors);
  }
}

}  // namespace vantrell
