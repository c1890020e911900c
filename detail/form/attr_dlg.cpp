/*
 * Runs the dialogs that edit the font, colour, alignment, size and button attributes of one form
 * field, or of the master whose attributes fields can follow. SetFldAttrs picks a template and
 * copies the form into an AttrWork, which the Init, Fill and Show functions put into the controls
 * and the handlers then change. On OK, SaveAttribDlg checks and stores the controls in a second
 * copy, recalculates dependent sizes and corrects positions, and only then overwrites the caller's
 * form. Options set for each template decide which optional controls are touched, both on filling
 * and on saving, so the two sides must test the same option.
 */
#include "detail/form/attr_dlg.h"

#include <algorithm>

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/settings/font_table.h"
#include "engine/values/intl.h"
#include "engine/values/number_text.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "resources/dialogs/arrange.h"
#include "resources/messages/schema.h"
#include "resources/strings/forms.h"
#include "schema/forms/auto_layout.h"
#include "schema/forms/form_metrics.h"
#include "shell/fonts.h"
#include "shell/messages.h"
#include "shell/palette.h"

namespace vantrell {
namespace {

using namespace res::attrs;

constexpr int kMaxButtonsPerRow = 8;
constexpr int kMaxVisibleSize = 5080;  // Tenths of a millimetre either way.
constexpr int kNoColorChosen = kFormBlack;

const FontControls kLabelFont{kLabelFace, kLabelSize, kLabelBold, kLabelItalic, kLabelUnderline};
const FontControls kValueFont{kValueFace, kValueSize, kValueBold, kValueItalic, kValueUnderline};

// State of one run of the dialog, shared by its handlers. They change the copied form directly,
// for instance when a field stops following the master, and a cancelled dialog simply drops those
// changes.
struct AttrWork {
  ClassNum category = kNone;
  FldNum field = kNone;  // kNone for the master.
  unsigned options = 0;
  DetailForm form;  // A copy, which becomes the form on OK.

  bool IsMaster() const { return field == kNone; }
  const FldTable& Fields() const { return GetClassFlds(category); }
  // The master must not index the field table with kNone, so it reports kSaveButton, a type that
  // none of the size, image or radio group tests below match.
  FldType Type() const { return IsMaster() ? FldType::kSaveButton : Fields()[field].type; }
  LytCtl& Ctl() { return IsMaster() ? form.body.master() : form.body[field]; }
  bool Has(unsigned option) const { return (options & option) != 0; }
};

// Gives null for types that have no attributes to edit; SetFldAttrs turns that into a message. The
// master never comes through here, since its template is chosen by the caller.
const DialogTemplate* TemplateFor(FldType type) {
  using enum FldType;
  if (type == kImage) return &kImageDialog;
  if (type == kRadioGroup || type == kCheckBox) return &kButtonDialog;
  if (type == kDataFile || type == kExcelCell) return nullptr;
  return &kFieldDialog;
}

// Templates are told apart by address, so the argument must be one of the template objects
// themselves; a copy would fall through to the last value. The bits must agree with the controls
// the template really has, because Has() is what guards the access to them.
unsigned OptionsOf(const DialogTemplate& layout) {
  if (&layout == &kMasterDialog) return 0x1A9;
  if (&layout == &kImageDialog) return 0x08F;
  if (&layout == &kButtonDialog) return 0x280;
  return 0x1CD;
}

// Only these types store a number of lines. For other types sized by characters, the height edit
// is disabled and one line is stored.
bool HasHeight(FldType type) {
  return type == FldType::kText || type == FldType::kConnection;
}

// Hundredths of an inch or of a centimetre, from tenths of a millimetre, and back.
int ToShownHundredths(int tenths) {
  // A tenth of a millimetre is a hundredth of a centimetre, so metric values pass unchanged. For
  // inches, half the divisor is added to round to nearest: 500 tenths give (50000 + 127) / 254 =
  // 197, shown as 1.97, and the way back gives (50038 + 50) / 100 = 500 again.
  return Intl.metric ? tenths : (tenths * 100 + kTenthsPerInch / 2) / kTenthsPerInch;
}
int FromShownHundredths(int hundredths) {
  return Intl.metric ? hundredths : (hundredths * kTenthsPerInch + 50) / 100;
}

std::string_view Unit() {
  return Intl.metric ? kStrCentimeters : kStrInches;
}

void SelectColor(const Dialog& dlg, ControlId combo, int color) {
  dlg.Combo(combo).SelectData(color);
}

// An empty selection yields black, whatever data the combo reports for it.
int ChosenColor(const Dialog& dlg, ControlId combo) {
  const int color = dlg.Combo(combo).SelectedData();
  return dlg.Combo(combo).Selected() >= 0 ? color : kNoColorChosen;
}

void ShowFont(const Dialog& dlg, const FontControls& controls, const FontSpec& spec) {
  ShowFontChoice(dlg, controls, MakeLogFont(spec));
}

// The master's label attributes, or the field's own.
void ShowLabelAttrs(const Dialog& dlg, AttrWork& work) {
  const LytHdr& header = work.form.header;
  const LytCtl& ctl = work.Ctl();
  // A field that follows the master shows the fonts and colours of the form header, not its own
  // stored ones. The label position is the exception: it is taken from the master control in the
  // body.
  const bool master = work.IsMaster() || ctl.masterLabel;
  ShowFont(dlg, kLabelFont, master ? header.labelFont : ctl.labelFont);
  SelectColor(dlg, kLabelColor, master ? header.labelColor : ctl.labelColor);
  if (work.Has(kHasLabelAbove)) {
    dlg.Check(kLabelAbove, (master ? work.form.body.master() : ctl).labelAbove);
  }
}

void ShowValueAttrs(const Dialog& dlg, AttrWork& work) {
  const LytHdr& header = work.form.header;
  const LytCtl& ctl = work.Ctl();
  const bool master = work.IsMaster() || ctl.masterValue;
  ShowFont(dlg, kValueFont, master ? header.valueFont : ctl.valueFont);
  SelectColor(dlg, kValueColor, master ? header.valueColor : ctl.valueColor);
}

void ShowMasterUse(const Dialog& dlg, const AttrWork& work) {
  // The master cannot follow itself, and the lookup below needs a real field number.
  if (work.IsMaster()) return;
  const LytCtl& ctl = work.form.body[work.field];
  dlg.Control(kUsingMasterLabel).Show(ctl.masterLabel);
  // Reset is offered only while the field has its own attributes, as the notice and the button are
  // opposites.
  dlg.Enable({kResetLabel}, !ctl.masterLabel);
  if (!work.Has(kHasValueFont)) return;
  dlg.Control(kUsingMasterValue).Show(ctl.masterValue);
  dlg.Enable({kResetValue}, !ctl.masterValue);
}

std::string AlignmentText(Alignment alignment) {
  switch (alignment) {
    case Alignment::kFieldStart: return kStrAlignFieldStart.str();
    case Alignment::kFieldEnd: return kStrAlignFieldEnd.str();
    case Alignment::kMaster: return kStrAlignMaster.str();
    default: return kStrAlignLabelStart.str();
  }
}

// Spells out what following the master means at present, and blanks the text for any other choice.
// It reads the combo, so it must run after the selection has been set.
void ShowMasterAlign(const Dialog& dlg, const AttrWork& work) {
  const bool usesMaster = dlg.Combo(kAlignment).SelectedData() == int(Alignment::kMaster);
  const std::string text =
      kStrMasterAlignment.str() + AlignmentText(work.form.body.master().alignment);
  dlg.Label(kMasterAlignment).SetText(usesMaster ? text : "");
}

void FillAlignments(const Dialog& dlg, AttrWork& work) {
  const ui::Combo combo = dlg.Combo(kAlignment);
  if (!work.IsMaster()) combo.Add(kStrAlignMaster, int(Alignment::kMaster));
  for (const Alignment alignment :
       {Alignment::kLabelStart, Alignment::kFieldStart, Alignment::kFieldEnd}) {
    combo.Add(AlignmentText(alignment), int(alignment));
  }
  // A stored alignment the list does not offer, including kMaster on the master itself, is shown
  // as kLabelStart. This keeps an entry selected, which matters because SaveSettings reads the
  // selection without checking for an empty one.
  const Alignment own = work.Ctl().alignment;
  const bool known = own == Alignment::kFieldStart || own == Alignment::kFieldEnd ||
                     (own == Alignment::kMaster && !work.IsMaster());
  combo.SelectData(int(known ? own : Alignment::kLabelStart));
  ShowMasterAlign(dlg, work);
}

void FillImageStyles(const Dialog& dlg, const AttrWork& work) {
  const ui::Combo combo = dlg.Combo(kImageStyle);
  combo.Add(kStrImageActualSize, kFldActualSize);
  combo.Add(kStrImageKeepShape, kFldKeepShape);
  combo.Add(kStrImageFill, 0);
  const uint16_t style = work.form.body[work.field].imageStyle;
  // With both flags set, actual size wins; with neither, the picture fills its area, which is the
  // entry with data 0.
  combo.SelectData((style & kFldActualSize) != 0  ? kFldActualSize
                   : (style & kFldKeepShape) != 0 ? kFldKeepShape
                                                  : 0);
}

FormFontMetrics ChosenValueMetrics(const Dialog& dlg) {
  const ui::Font font = ReadFontChoice(dlg, kValueFont);
  // While the font controls hold no face or no positive size, the button font is measured instead,
  // so an estimate can still be shown.
  if (font.face.empty() || font.size <= 0) return screenFormMetrics.measureFont(kFormButtonFont);
  const uint16_t style = (font.bold ? kFontBold : 0) | (font.italic ? kFontItalic : 0);
  return screenFormMetrics.measureFont({GetDefaultFontIdx(), font.size, style});
}

// The approximate visible size, in tenths of a millimetre, of what the edits hold.
FormSize ApproxSize(const Dialog& dlg, const AttrWork& work) {
  const FormFontMetrics font = ChosenValueMetrics(dlg);
  const FormMetrics& metrics = screenFormMetrics;
  // Counts beyond any visible size are refused anyway; these keep the sums in range.
  const int chars = std::clamp(ParseNumber(dlg.Edit(kWidth).Text()).value, 0, kMaxVisibleSize);
  const int lines = std::clamp(ParseNumber(dlg.Edit(kHeight).Text()).value, 0, kMaxVisibleSize);
  int width = chars * font.charWidth + metrics.editMargin;
  int height = 0;
  if (work.Type() == FldType::kConnection) {
    height = metrics.ToTenths(lines * font.lineHeight + 2 * metrics.editMargin) + 20;
    height = std::max(height, lines > 1 ? 125 : 80);
    return {metrics.ToTenths(width) + 180, height};
  }
  if (lines > 1) width += metrics.scrollBarWidth;
  height = HasHeight(work.Type()) ? lines * font.lineHeight : font.lineHeight;
  return {metrics.ToTenths(width), metrics.ToTenths(height + 2 * metrics.editMargin)};
}

void ShowApproxSize(const Dialog& dlg, const AttrWork& work) {
  if (!work.Has(kHasApproxSize)) return;
  const FormSize size = ApproxSize(dlg, work);
  const auto shown = [&](const String& pattern, int tenths) {
    return Format(pattern, FormatHundredths(ToShownHundredths(tenths)), Unit());
  };
  dlg.Label(kWidthApprox).SetText(shown(kStrApproxWidth, size.width));
  const bool tall = HasHeight(work.Type());
  dlg.Label(kHeightApprox).SetText(tall ? shown(kStrApproxHeight, size.height) : "");
}

// Needs a real field, not the master. An image's size is stored in tenths of a millimetre and
// shown in the user's unit; for other types the width is a count of characters and the height a
// count of lines. The edits must be filled before ShowApproxSize, which reads them back.
void InitSizeEdits(const Dialog& dlg, const AttrWork& work) {
  const LytCtl& ctl = work.form.body[work.field];
  if (work.Type() == FldType::kImage) {
    dlg.Label(kWidthUnit).SetText(Unit());
    dlg.Label(kHeightUnit).SetText(Unit());
    dlg.Edit(kWidth).SetText(FormatHundredths(ToShownHundredths(ctl.size.width)));
    dlg.Edit(kHeight).SetText(FormatHundredths(ToShownHundredths(ctl.size.height)));
    return;
  }
  dlg.Edit(kWidth).SetText(std::to_string(ctl.size.width));
  dlg.Edit(kHeight).SetText(std::to_string(HasHeight(work.Type()) ? ctl.size.height : 1));
  dlg.Enable({kHeight, kHeightUnit}, HasHeight(work.Type()));
  ShowApproxSize(dlg, work);
}

void InitAttribDlg(const Dialog& dlg, AttrWork& work) {
  const LytHdr& header = work.form.header;
  const std::string subject = work.IsMaster()
                                  ? (header.IsDefined() ? header.name : kStrNewFormName.str())
                                  : GetFldDispName(work.category, work.field);
  dlg.SetText(dlg.Text() + subject);
  FillFontLists(dlg, kLabelFont);
  FillColorList(dlg.Combo(kLabelColor));
  ShowLabelAttrs(dlg, work);
  // The value font goes into the controls before InitSizeEdits runs, because the approximate size
  // is measured from the font shown there.
  if (work.Has(kHasValueFont)) {
    FillFontLists(dlg, kValueFont);
    FillColorList(dlg.Combo(kValueColor));
    ShowValueAttrs(dlg, work);
  }
  ShowMasterUse(dlg, work);
  if (work.Has(kHasVisibleSize)) InitSizeEdits(dlg, work);
  if (work.Has(kHasAlignment)) FillAlignments(dlg, work);
  if (work.Has(kHasImageStyle)) FillImageStyles(dlg, work);
  if (work.IsMaster()) {
    FillColorList(dlg.Combo(kBackground));
    SelectColor(dlg, kBackground, header.backgroundColor);
  }
  if (work.Has(kHasButtonsPerRow)) {
    const bool isGroup = work.Type() == FldType::kRadioGroup;
    // The button template also serves check boxes, for which the count is hidden here and skipped
    // by SaveButtonsPerRow.
    dlg.Control(kButtonsPerRow).Show(isGroup);
    dlg.Edit(kButtonsPerRow).Set(std::to_string(work.Ctl().buttonsPerRow), 1);
  }
  dlg.Focus(kLabelFace);
}

// Accepts whole numbers from 1 to kMaxButtonsPerRow. Returns true without reading anything when
// the field is not a radio group, so that saving goes on.
bool SaveButtonsPerRow(const Dialog& dlg, AttrWork& work) {
  if (!work.Has(kHasButtonsPerRow) || work.Type() != FldType::kRadioGroup) return true;
  const ParsedNumber count = ParseNumber(dlg.Edit(kButtonsPerRow).Text());
  if (!count) return Refuse(dlg, kButtonsPerRow, kMsgWholeButtonsPerRow);
  if (*count > kMaxButtonsPerRow) {
    return Refuse(dlg, kButtonsPerRow, kMsgTooManyButtonsPerRow, kMaxButtonsPerRow);
  }
  if (*count < 1) return Refuse(dlg, kButtonsPerRow, kMsgTooFewButtonsPerRow);
  work.Ctl().buttonsPerRow = *count;
  return true;
}

// A font and colour of the dialog; nothing after a message.
std::optional<std::pair<FontSpec, int>> ReadFontGroup(const Dialog& dlg,
                                                      const FontControls& controls,
                                                      ControlId color) {
  if (!CheckFontChoice(dlg, controls)) return std::nullopt;
  const std::optional<FontSpec> spec = MakeFontSpec(ReadFontChoice(dlg, controls));
  if (!spec) return std::nullopt;
  return std::pair(*spec, ChosenColor(dlg, color));
}

// A label or value that follows the master is not read from the controls, which show the master's
// attributes at that time; the field's own stored font and colour stay untouched. False means a
// font was not accepted and the save must stop.
bool SaveFonts(const Dialog& dlg, AttrWork& work) {
  LytHdr& header = work.form.header;
  LytCtl& ctl = work.Ctl();
  if (work.IsMaster() || !ctl.masterLabel) {
    const auto label = ReadFontGroup(dlg, kLabelFont, kLabelColor);
    if (!label) return false;
    auto& [font, color] = *label;
    (work.IsMaster() ? header.labelFont : ctl.labelFont) = font;
    (work.IsMaster() ? header.labelColor : ctl.labelColor) = color;
  }
  if (work.Has(kHasValueFont) && (work.IsMaster() || !ctl.masterValue)) {
    const auto value = ReadFontGroup(dlg, kValueFont, kValueColor);
    if (!value) return false;
    auto& [font, color] = *value;
    (work.IsMaster() ? header.valueFont : ctl.valueFont) = font;
    (work.IsMaster() ? header.valueColor : ctl.valueColor) = color;
  }
  if (!work.IsMaster()) return true;
  header.backgroundColor =
      dlg.Combo(kBackground).Selected() >= 0 ? dlg.Combo(kBackground).SelectedData() : kFormWhite;
  // The master's fonts and colours are held twice, in the header and in the body's master control.
  // Both must be updated together, since this dialog displays the header's.
  LytCtl& master = work.form.body.master();
  master.labelFont = header.labelFont;
  master.valueFont = header.valueFont;
  master.labelColor = header.labelColor;
  master.valueColor = header.valueColor;
  return true;
}

// Digits and one decimal separator, with at most two decimals counted; nothing if not so.
std::optional<int> ReadHundredthsText(std::string_view typed) {
  const std::string text = TrimSpace(typed);
  if (text.empty()) return std::nullopt;
  int whole = 0;
  int decimals = 0;
  int places = 0;
  bool afterSeparator = false;
  for (const char c : text) {
    if (c == Intl.decimalSep && !afterSeparator) {
      afterSeparator = true;
    } else if (c >= '0' && c <= '9') {
      if (!afterSeparator) {
        whole = whole * 10 + (c - '0');
        // Stops long input before the int can overflow. The bound of 50800 also keeps the later
        // multiplication by 254 for inches within a 32-bit int.
        if (whole > kMaxVisibleSize * 10) return std::nullopt;
      } else if (places < 2) {
        decimals = decimals * 10 + (c - '0');
        ++places;
      }
    } else {
      return std::nullopt;
    }
  }
  while (places++ < 2) decimals *= 10;
  return whole * 100 + decimals;
}

// Images are checked after conversion to tenths: 2.50 inches become (250 * 254 + 50) / 100 = 635,
// and in metric 50.80 is the largest entry accepted. Both edges must pass before the size is
// stored.
bool SaveSizeEdits(const Dialog& dlg, AttrWork& work) {
  if (!work.Has(kHasVisibleSize)) return true;
  LytCtl& ctl = work.Ctl();
  if (work.Type() == FldType::kImage) {
    FormSize size;
    for (const auto& [edit, target] :
         {std::pair(kWidth, &size.width), std::pair(kHeight, &size.height)}) {
      const std::optional<int> shown = ReadHundredthsText(dlg.Edit(edit).Text());
      if (!shown || *shown <= 0) return Refuse(dlg, edit, kMsgBadVisibleSize);
      *target = FromShownHundredths(*shown);
      if (*target > kMaxVisibleSize) return Refuse(dlg, edit, kMsgVisibleSizeTooLarge);
    }
    ctl.size = size;
    return true;
  }
  const bool hasHeight = HasHeight(work.Type());
  const ParsedNumber width = ParseNumber(dlg.Edit(kWidth).Text());
  if (!width || *width <= 0) return Refuse(dlg, kWidth, kMsgBadVisibleSize);
  const ParsedNumber height = hasHeight ? ParseNumber(dlg.Edit(kHeight).Text()) : ParsedNumber{};
  if (hasHeight && (!height || *height <= 0)) return Refuse(dlg, kHeight, kMsgBadVisibleSize);
  // Counts of characters and lines have no limit of their own; the limit applies to the area they
  // need in the chosen value font. The same count can therefore pass in a small font and be
  // refused in a large one.
  const FormSize approx = ApproxSize(dlg, work);
  if (approx.width > kMaxVisibleSize) return Refuse(dlg, kWidth, kMsgVisibleSizeTooLarge);
  if (hasHeight && approx.height > kMaxVisibleSize) {
    return Refuse(dlg, kHeight, kMsgVisibleSizeTooLarge);
  }
  ctl.size = {*width, hasHeight ? *height : 1};
  return true;
}

void SaveSettings(const Dialog& dlg, AttrWork& work) {
  LytCtl& ctl = work.Ctl();
  if (work.Has(kHasLabelAbove)) {
    // A field whose label follows the master takes over the master's label position along with it,
    // rather than the state of the check box.
    ctl.labelAbove = !work.IsMaster() && ctl.masterLabel ? work.form.body.master().labelAbove
                                                         : dlg.Checked(kLabelAbove);
  }
  if (work.Has(kHasImageStyle)) {
    // Only the two sizing flags are replaced; other bits of the style are kept.
    ctl.imageStyle = (ctl.imageStyle & ~(kFldActualSize | kFldKeepShape)) |
                     dlg.Combo(kImageStyle).SelectedData();
  }
  if (work.Has(kHasAlignment)) {
    ctl.alignment = static_cast<Alignment>(dlg.Combo(kAlignment).SelectedData());
    ctl.companion = work.IsMaster() ? Alignment::kLabelStart : Alignment::kMaster;
  }
}

// Sizes that follow from the fonts, of the field or of every field that follows the master.
void UpdateDependentSizes(AttrWork& work) {
  const FldTable& fields = work.Fields();
  LytBody& body = work.form.body;
  // For the master, this visits the fields that follow it in label or value; for a single field,
  // just that field. Radio buttons are passed over on their own, and their group's turn calls
  // CopyGroupAttrs.
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    const FldDesc& desc = fields[field];
    if (!desc.InUse() || desc.Is(FldType::kRadioButton)) continue;
    if (work.IsMaster() ? !(body[field].masterLabel || body[field].masterValue)
                        : field != work.field) {
      continue;
    }
    if (desc.Is(FldType::kRadioGroup)) CopyGroupAttrs(fields, body, field);
    // These types have a size the user chose, which a change of font must not overwrite. The
    // others are measured afresh.
    const bool keepsSize =
        IsTextLikeType(desc.type) || desc.Is(FldType::kConnection) || desc.Is(FldType::kImage);
    if (!keepsSize) InitCtlSize(fields, body, field, screenFormMetrics);
  }
}

// Stores into a copy, so that a refused value leaves the dialog's state as it was.
void SaveAttribDlg(const Dialog& dlg, const AttrWork& work, DetailForm& form) {
  AttrWork saved = work;
  if (!SaveButtonsPerRow(dlg, saved) || !SaveFonts(dlg, saved) || !SaveSizeEdits(dlg, saved)) {
    return;
  }
  SaveSettings(dlg, saved);
  // Sizes must be final before KeepAnchorOnAlign, which calculates rectangles from them.
  UpdateDependentSizes(saved);
  const FldTable& fields = saved.Fields();
  // Covers the whole form rather than the edited field, because a new alignment of the master can
  // also change the one in effect for fields that follow it.
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    if (IsOnForm(fields, saved.form.body, field)) {
      KeepAnchorOnAlign(fields, work.form.body, saved.form.body, field);
    }
  }
  form = saved.form;
  dlg.End(ui::kDialogAccepted);
}

void SETATTRIBDLG(Dialog& dlg, AttrWork& work, DetailForm& form) {
  // The controls are filled before any handler is attached, so filling them cannot detach the
  // field from the master.
  InitAttribDlg(dlg, work);
  if (!work.IsMaster()) {
    LytCtl& ctl = work.form.body[work.field];
    // Touching any label control ends the field's use of the master's label attributes. The
    // controls keep what they show, so the field starts from the master's values plus the user's
    // change.
    const auto detachLabel = [&] {
      ctl.masterLabel = false;
      ShowMasterUse(dlg, work);
    };
    const auto detachValue = [&] {
      ctl.masterValue = false;
      ShowMasterUse(dlg, work);
    };
    dlg.On({kLabelFace, kLabelSize, kLabelColor, kLabelBold, kLabelItalic, kLabelUnderline,
            kLabelAbove},
           detachLabel);
    dlg.On(kResetLabel, [&] {
      ctl.masterLabel = true;
      ShowLabelAttrs(dlg, work);
      ShowMasterUse(dlg, work);
      dlg.Focus(kLabelFace);
    });
    if (work.Has(kHasValueFont)) {
      // Colour and underline do not enter the size estimate, so they detach without measuring
      // again, unlike the controls below.
      dlg.On({kValueColor, kValueUnderline}, detachValue);
      // The handlers outlive this procedure, and so must what they call.
      dlg.On({kValueFace, kValueSize, kValueBold, kValueItalic}, [&dlg, &work, detachValue] {
        detachValue();
        ShowApproxSize(dlg, work);
      });
      dlg.On(kResetValue, [&] {
        ctl.masterValue = true;
        ShowValueAttrs(dlg, work);
        ShowMasterUse(dlg, work);
        ShowApproxSize(dlg, work);
        dlg.Focus(kValueFace);
      });
    }
  }
  if (work.Has(kHasApproxSize)) {
    dlg.OnLeave(kWidth, [&] { ShowApproxSize(dlg, work); });
    dlg.OnLeave(kHeight, [&] { ShowApproxSize(dlg, work); });
  }
  if (work.Has(kHasAlignment)) dlg.On(kAlignment, [&] { ShowMasterAlign(dlg, work); });
  dlg.On(kOk, [&] { SaveAttribDlg(dlg, work, form); });
}

}  // namespace

// Keeps a field visually in place when its alignment changes, since the same x and y then refer to
// another point of it. `after` must already hold the new sizes, so that the two rectangles differ
// by alignment alone.
void KeepAnchorOnAlign(const FldTable& fields, const LytBody& before, LytBody& after,
                       FldNum field) {
  if (before.AlignmentOf(field) == after.AlignmentOf(field)) return;
  LytBody aligned = after;
  aligned[field].alignment = before.AlignmentOf(field);
  const FormRect was = CalcFldRect(fields, aligned, field, screenFormMetrics).value;
  const FormRect is = CalcFldRect(fields, after, field, screenFormMetrics).value;
  const FormMetrics& metrics = screenFormMetrics;
  // The rectangles are in pixels and the position in tenths, so the shift is made in pixels. If
  // the left edge was at 100 and would now be at 60, x grows by 40 pixels and the edge is back at
  // 100.
  after[field].x = metrics.ToTenths(metrics.ToPixels(after[field].x) + was.x - is.x);
  after[field].y = metrics.ToTenths(metrics.ToPixels(after[field].y) + was.y - is.y);
}

// Gives true when the dialog was not cancelled, even if no value differs. `form` is changed only
// by an accepted save; for a type without attributes a message is shown and the result is false.
bool SetFldAttrs(ClassNum category, DetailForm& form, FldNum field) {
  const DialogTemplate* layout =
      field == kNone ? &kMasterDialog : TemplateFor(GetClassFlds(category)[field].type);
  if (layout == nullptr) {
    ShowPimMsg(kMsgNoAttrsForType);
    return false;
  }
  AttrWork work{.category = category, .field = field, .options = OptionsOf(*layout), .form = form};
  return DISPLAYDLGPARAM(*layout, SETATTRIBDLG, work, form) != ui::kDialogCancelled;
}

}  // namespace vantrell
