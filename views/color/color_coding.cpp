/*
 * Turns a view's colour template into a code for each item, a colour for each code and a legend.
 * The constructor keeps the template only if it fits the view and its field; otherwise the type
 * stays kText and CodeOf gives 0. Codes are read from the item's field on each call, so a caller
 * that stores them must ask again after a change.
 */
#include "views/color/color_coding.h"

#include "engine/items/link_sets.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "resources/strings/calendar.h"
#include "resources/strings/views.h"
#include "shell/palette.h"
#include "views/store/color_store.h"

namespace vantrell {
namespace {

constexpr int kUncodedColor = 3;  // Blue.

bool SuitsField(const ColorTmpl& tmpl, const FldDesc& desc) {
  // A connection must be the very link the template was made for, and the other kinds must have no
  // link.
  if (desc.Is(FldType::kConnection)) return desc.link == tmpl.link;
  return tmpl.link == kNone && (desc.Is(FldType::kRadioGroup) || desc.Is(FldType::kCheckBox));
}

}  // namespace

ColorCoding::ColorCoding(const ViewRec& view) {
  const std::optional<ColorTmpl> tmpl = ReadColorTmpl(view.ColorTemplate());
  if (!tmpl || tmpl->category != view.category()) return;
  const FldDesc& desc = GetFldDesc(tmpl->category, tmpl->field);
  if (!SuitsField(*tmpl, desc)) return;
  // Set only after all the tests, so a refused template leaves InUse false.
  tmpl_ = *tmpl;
  type_ = desc.type;
}

std::optional<int> ColorCoding::CodeOf(ObjNum item) const {
  switch (type_) {
    case FldType::kRadioGroup: return RadioCode(item);
    case FldType::kConnection: return ConnectionCode(item);
    case FldType::kCheckBox:
      return GetObjFldByte(tmpl_.category, item, field()) == false ? kUncheckedSlot : kCheckedSlot;
    default: return 0;
  }
}

int ColorCoding::RadioCode(ObjNum item) const {
  const FldNum button = GetObjRadioChoice(tmpl_.category, item, field());
  const auto slot = std::ranges::find(tmpl_.slots, button, &ColorSlot::value);
  // No choice is tested on its own, because an unused slot may hold kNone as well and would be
  // found. A button without a slot also takes code 0.
  if (button == kNone || slot == tmpl_.slots.end()) return 0;
  return static_cast<int>(slot - tmpl_.slots.begin());
}

std::optional<int> ColorCoding::ConnectionCode(ObjNum item) const {
  const std::optional<ObjSet> connected = ReadQualBlock(link(), item);
  if (!connected) return std::nullopt;
  for (int slot = 0; slot < kColorItemSlots; ++slot) {
    // The first slot that matches wins: an item connected to those of slots 2 and 5 gets 2.
    if (connected->Has(tmpl_.slots[slot].value)) return slot;
  }
  // An item whose connections are all to others than the slots name takes the default slot.
  return connected->Empty() ? kUnconnectedSlot : kDefaultColorSlot;
}

ui::Color ColorCoding::ColorOf(int code) const {
  // The code is used as an index unchecked, so it must be a slot number.
  const int color = tmpl_.slots[code].color;
  return PaletteColor(color == kNone ? kUncodedColor : color);
}

// Empty for a slot that stands for nothing.
std::string ColorCoding::SlotText(int slot) const {
  const int value = tmpl_.slots[slot].value;
  if (type_ == FldType::kRadioGroup) {
    const FldDesc& button = GetFldDesc(tmpl_.category, value);
    // A button that is no longer in the field's group gives no text and so drops out of the
    // legend.
    return button.Is(FldType::kRadioButton) && button.group == field() ? button.name : "";
  }
  if (type_ == FldType::kCheckBox) {
    if (slot == kCheckedSlot) return kStrLegendChecked.str();
    return slot == kUncheckedSlot ? kStrLegendNotChecked.str() : "";
  }
  if (slot == kUnconnectedSlot) return kStrLegendNone.str();
  if (slot == kDefaultColorSlot) return kStrDefaultViewName.str();
  return value == kNone ? "" : GetObjDispName(GetLinkDef(link()).target, value);
}

Legend ColorCoding::MakeLegend() const {
  if (!InUse()) return {};
  Legend legend{GetFldDispName(tmpl_.category, field())};
  for (int slot = 0; slot < kColorSlots; ++slot) {
    std::string text = SlotText(slot);
    if (!text.empty()) legend.entries.push_back({std::move(text), ColorOf(slot)});
  }
  return legend;
}

}  // namespace vantrell
