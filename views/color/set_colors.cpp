/*
 * Runs one dialog procedure over three dialog layouts, for templates whose slots stand for
 * connected items, radio buttons or a check box. The procedure fills the rows from the caller's
 * template, and OK reads them back into that same object before saving it. The dialog ends as
 * accepted only when both the reading and the saving succeed; a refusal leaves it open for
 * correction.
 */
#include "views/color/set_colors.h"

#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "resources/dialogs/color_coding.h"
#include "resources/messages/calendar.h"
#include "resources/messages/common.h"
#include "resources/messages/templates.h"
#include "resources/strings/calendar.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "shell/palette.h"
#include "views/store/color_store.h"

namespace vantrell {
namespace {

using namespace res::set_colors;

// The group may have gained, lost or moved buttons since; each keeps the colour that it had.
void FollowRadioButtons(ColorTmpl& tmpl) {
  // Starts from the slots that the group gives now and matches by button, not by position: a
  // button that was in slot 1 and is now in slot 3 takes its colour along. Buttons new to the
  // group keep the colour from NewColorTmpl.
  auto slots = NewColorTmpl(tmpl.category, tmpl.field).slots;
  for (ColorSlot& slot : slots) {
    const auto stored = std::ranges::find(tmpl.slots, slot.value, &ColorSlot::value);
    if (slot.value != kNone && stored != tmpl.slots.end()) slot.color = stored->color;
  }
  tmpl.slots = slots;
}

void ShowButtonRows(const Dialog& dlg, const ColorTmpl& tmpl) {
  for (int slot = 0; slot < kColorSlots; ++slot) {
    const FldNum button = tmpl.slots[slot].value;
    dlg.Label(kLabel + slot).SetText(GetFldDesc(tmpl.category, button).name);
    for (const ControlId id : {kLabel, kColor}) dlg.Control(id + slot).Show(button != kNone);
  }
}

void ShowItemRows(const Dialog& dlg, const ColorTmpl& tmpl) {
  const ClassNum target = GetLinkDef(tmpl.link).target;
  const std::vector<ObjNum> items = GetObjsInOrder(target);
  for (int slot = 0; slot < kColorItemSlots; ++slot) {
    const ui::Combo combo = dlg.Combo(kItem + slot);
    combo.Add(kStrUnusedSlot, kNone);
    for (const ObjNum item : items) combo.Add(GetObjDispName(target, item), item);
    combo.SelectData(tmpl.slots[slot].value);
  }
}

bool TakeItemRows(const Dialog& dlg, ColorTmpl& tmpl) {
  ObjSet named;
  for (int slot = 0; slot < kColorItemSlots; ++slot) {
    const ObjNum item = dlg.Combo(kItem + slot).SelectedData();
    if (named.Has(item)) return Refuse(dlg, kItem + slot, kMsgColorItemTwice);
    named.Add(item);
    tmpl.slots[slot].value = item;
  }
  return true;
}

bool TakeTemplate(const Dialog& dlg, ColorTmpl& tmpl) {
  tmpl.name = dlg.Edit(kName).TrimmedText();
  if (tmpl.name.empty()) return Refuse(dlg, kName, kMsgEnterTemplateName);
  for (int slot = 0; slot < kColorSlots; ++slot) {
    // A dialog need not have a colour list for each slot; a slot without one keeps its colour.
    if (const ui::Combo color = dlg.Combo(kColor + slot)) {
      tmpl.slots[slot].color = color.SelectedData();
    }
  }
  return tmpl.link == kNone || TakeItemRows(dlg, tmpl);
}

bool SaveTemplate(const Dialog& dlg, int number, const ColorTmpl& tmpl) {
  const bool isNew = number == kNone;
  switch (isNew ? AddColorTmpl(tmpl) : WriteColorTmpl(number, tmpl)) {
    case ColorSave::kSaved: return true;
    case ColorSave::kNameTaken: return Refuse(dlg, kName, kMsgTemplateNameTaken);
    case ColorSave::kFileFull: return Refuse(dlg, kName, kMsgTooManyTemplates);
    // Goes on to the last line, whose message depends on whether the record was being added or
    // changed.
    case ColorSave::kDiskError: break;
  }
  return Refuse(dlg, kName, isNew ? kMsgTemplateNotAdded : kMsgTemplateNotChanged);
}

void SETCOLORSDLG(Dialog& dlg, const int& number, ColorTmpl& tmpl) {
  const FldDesc& desc = GetFldDesc(tmpl.category, tmpl.field);
  dlg.Edit(kName).Set(tmpl.name, kMaxColorTmplName);
  dlg.Label(kFieldName).SetText(GetFldDispName(desc));
  if (tmpl.link != kNone) {
    ShowItemRows(dlg, tmpl);
  } else if (!desc.Is(FldType::kCheckBox)) {
    FollowRadioButtons(tmpl);
    ShowButtonRows(dlg, tmpl);
  }
  for (int slot = 0; slot < kColorSlots; ++slot) {
    const int color = tmpl.slots[slot].color;
    FillColorList(dlg.Combo(kColor + slot));
    // A slot with no colour yet starts on the colour of its own number, so slot 2 offers colour 2,
    // and OK then stores it.
    dlg.Combo(kColor + slot).SelectData(color == kNone ? slot : color);
  }
  dlg.On(kOk, [&] {
    if (TakeTemplate(dlg, tmpl) && SaveTemplate(dlg, number, tmpl)) dlg.End(ui::kDialogAccepted);
  });
}

const DialogTemplate& DialogFor(const ColorTmpl& tmpl) {
  // The link is tested first, as in the procedure: with a link the slots hold items, whatever the
  // type of the field.
  if (tmpl.link != kNone) return kConnectionDialog;
  return GetFldDesc(tmpl.category, tmpl.field).Is(FldType::kCheckBox) ? kCheckBoxDialog
                                                                      : kRadioDialog;
}

}  // namespace

// The procedure works on the caller's object, so even after Cancel it can hold the followed
// buttons or entries from a refused OK.
bool EditColorTmpl(int number, ColorTmpl& tmpl) {
  return DISPLAYDLGPARAM(DialogFor(tmpl), SETCOLORSDLG, number, tmpl) != ui::kDialogCancelled;
}

}  // namespace vantrell
