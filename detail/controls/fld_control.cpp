/*
 * Creates the control that suits a field and supplies what the kinds of control share: colours,
 * fonts, bounds, focus events and edit commands. CreateFldControl() picks the kind, ties the
 * control to its window and shows the draft's value for the first time. From then on a text the
 * user makes goes through Store() into the draft, and the owner hears of it by an event.
 */
#include "detail/controls/fld_control.h"

#include "detail/controls/control_kinds.h"
#include "detail/edit_files.h"
#include "engine/schema/fields.h"
#include "platform/ui/application.h"
#include "shell/fonts.h"
#include "shell/palette.h"

namespace vantrell {
namespace {

ui::Color InkOnWindow(int color) {
  return color == kFormBlack ? ui::SystemColor(ui::Role::kText) : PaletteColor(color);
}

std::shared_ptr<FldControl> CreateByType(const FldSite& site) {
  const FldDesc& desc = site.Desc();
  // Comes before the switch, so that for text-like fields these flags outrank the type. Other
  // types keep their own control even when static or hidden.
  if (IsTextLikeType(desc.type) && (desc.Has(kFldStatic) || desc.Has(kFldHidden))) {
    return CreateStaticBox(site);
  }
  switch (desc.type) {
    case FldType::kTelephone: return CreateTelephoneBox(site);
    case FldType::kSequence: return CreateStaticBox(site);
    case FldType::kCalculation: return CreateCalcBox(site);
    case FldType::kCheckBox: return CreateCheckBox(site);
    case FldType::kRadioGroup: return CreateRadioBox(site);
    case FldType::kImage: return CreateImageBox(site);
    case FldType::kDataFile: return CreateDataFileBox(site);
    case FldType::kExcelCell: return CreateCellBox(site);
    case FldType::kConnection: return CreateLinkBox(site);
    default: return CreateTextBox(site);
  }
}

}  // namespace

ui::Color FormBackground(const LytHdr& header) {
  return header.backgroundColor == kFormWhite ? ui::SystemColor(ui::Role::kWindow)
                                              : PaletteColor(header.backgroundColor);
}

ui::Color FormLabelColor(const DetailForm& form, FldNum field) {
  const int color = form.body.LabelAttrs(field).labelColor;
  return form.header.backgroundColor == kFormWhite ? InkOnWindow(color) : PaletteColor(color);
}

ui::Rect ToUiRect(const FormRect& rect) {
  return ui::Rect::At(rect.x, rect.y, rect.width, rect.height);
}

ui::Rect FldSite::Bounds() const {
  return ToUiRect(rects[field].value);
}

ui::Font FldSite::ValueFont() const {
  return MakeLogFont(ValueFontOf(draft.Fields(), form.body, field));
}

ui::Color FldSite::ValueColor() const {
  // Pays no heed to the form's background, unlike FormLabelColor(): black becomes the theme's text
  // colour on a coloured form too.
  return InkOnWindow(form.body.ValueAttrs(field).valueColor);
}

void FldSite::TellOfFocus(const ui::Window& control) const {
  // Both handlers keep a pointer to this site, so it must outlive them; call this on a control's
  // own site_, not on a local copy.
  control.On(ui::Notice::kFocused, [this] { events.focused(field); });
  control.On(ui::Notice::kLeft, [this] { events.left(field); });
}

void FldControl::QueryObjEditCmds(ChildState& state) const {
  QueryEditCmds(CurrentEdit(), state);
}

void FldControl::RunEditCmd(CommandId command) {
  RunCmdOnEdit(CurrentEdit(), command);
}

void FldControl::Store(std::string_view text) const {
  // The draft is written before the event, so that a listener reading the field finds the new
  // text.
  site_.draft.texts.SetText(site_.field, text);
  site_.events.changed(site_.field);
}

std::shared_ptr<FldControl> CreateFldControl(const FldSite& site) {
  const std::shared_ptr<FldControl> control = CreateByType(site);
  control->window().SetId(site.field);
  control->window().Keep(control);
  // Show() is virtual and so waits until the whole object exists; in FldControl's constructor the
  // derived version could not run yet.
  control->Show();
  return control;
}

}  // namespace vantrell
