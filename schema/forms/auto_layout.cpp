#include "schema/forms/auto_layout.h"

#include "engine/schema/fields.h"

namespace vantrell {
namespace {

// Initial sizes in characters and lines.
constexpr int kTextChars = 30;
constexpr int kLongTextLines = 3;
constexpr int kValueChars = 15;
constexpr int kConnectionChars = 29;
constexpr FormSize kImageChars{30, 12};
constexpr int kMarkChars = 4;  // Room for the mark of a check box or radio button.

// Check boxes and radio groups, in dialog units.
constexpr int kButtonHeight = 12;
constexpr int kRadioMaxWidth = 70;
constexpr int kRadioColumn = 75;
constexpr int kRadioRow = 14;
constexpr int kGroupIndent = 6;
constexpr int kGroupTitle = 11;

constexpr int kFirstButtonsPerRow = 3;

// What a new field keeps clear around the others, in pixels.
constexpr int kClearanceX = 2;
constexpr int kClearanceY = 4;

int ButtonsPerRow(const LytCtl& group) {
  return std::clamp(group.buttonsPerRow, 1, kMaxRadioButtons);
}

// From a radio group's corner to its first button, in tenths of a millimetre.
FormSize GroupInset(const FormFontMetrics& font, const FormMetrics& metrics) {
  const FormFontMetrics fixed = metrics.FixedFont();
  return {metrics.ToTenths(fixed.Across(kGroupIndent)),
          metrics.ToTenths(std::max(fixed.Down(kGroupTitle), font.lineHeight))};
}

int MarkedTextWidth(const FontSpec& font, const FldDesc& desc, const FormMetrics& metrics) {
  return metrics.textWidth(font, desc.name) + kMarkChars * metrics.fixedCharWidth;
}

void InitGroupSize(const FldTable& fields, LytBody& body, FldNum group,
                   const FormMetrics& metrics) {
  const FontSpec spec = LabelFontOf(body, group);
  const FormFontMetrics font = metrics.measureFont(spec);
  const std::vector<FldNum> buttons = ListRadioBtns(fields, group);
  for (const FldNum button : buttons) {
    const int width =
        std::min(MarkedTextWidth(spec, fields[button], metrics), font.Across(kRadioMaxWidth));
    body[button].size = {metrics.ToTenths(width), metrics.ToTenths(font.Down(kButtonHeight))};
  }
  const int count = std::ssize(buttons);
  const int perRow = ButtonsPerRow(body[group]);
  const int rows = std::max(count - 1, 0) / perRow + 1;
  const FormSize inset = GroupInset(font, metrics);
  body[group].size = {
      inset.width + metrics.ToTenths(font.Across(std::min(perRow, count) * kRadioColumn)),
      inset.height + metrics.ToTenths(font.Down(rows * kRadioRow))};
}

FormSize InitialSize(const FldDesc& desc, const LytBody& body, FldNum field,
                     const FormMetrics& metrics) {
  if (!desc.InUse()) return {};
  switch (desc.type) {
    case FldType::kName: return {kMaxObjName, 1};
    case FldType::kText:
      return {std::min(desc.maxLength, kTextChars),
              desc.maxLength > kMaxShortText ? kLongTextLines : 1};
    case FldType::kConnection: return {kConnectionChars, 1};
    case FldType::kImage: {
      const FormFontMetrics font = metrics.measureFont(body.ValueAttrs(field).valueFont);
      return {metrics.ToTenths(kImageChars.width * font.charWidth),
              metrics.ToTenths(kImageChars.height * font.lineHeight)};
    }
    case FldType::kCheckBox: {
      const FontSpec font = LabelFontOf(body, field);
      const int height =
          std::max(metrics.FixedFont().Down(kButtonHeight), metrics.measureFont(font).lineHeight);
      return {metrics.ToTenths(MarkedTextWidth(font, desc, metrics)), metrics.ToTenths(height)};
    }
    case FldType::kExcelCell: return kExcelCellBoxSize;
    case FldType::kDataFile: return kDataFileBoxSize;
    default: return IsTextLikeType(desc.type) ? FormSize{kValueChars, 1} : body[field].size;
  }
}

void CopyFontsAndColors(const LytCtl& from, LytCtl& to) {
  to.labelFont = from.labelFont;
  to.labelColor = from.labelColor;
  to.valueFont = from.valueFont;
  to.valueColor = from.valueColor;
}

void SetDefaultFonts(LytCtl& ctl, int face) {
  ctl.labelFont = {face, GetDefaultFontSize(), kFontBold};
  ctl.valueFont = {face, GetDefaultFontSize()};
  ctl.labelColor = ctl.valueColor = kFormBlack;
}

// Default attributes for a field that is no radio button; those follow their group.
void InitCtlRecord(const FldTable& fields, LytBody& body, FldNum field, int face) {
  const FldDesc& desc = fields[field];
  LytCtl& ctl = body[field] = {.labelAbove = true};
  if (IsFixedBox(desc.type)) {
    SetDefaultFonts(ctl, face);
  } else {
    CopyFontsAndColors(body.master(), ctl);
    ctl.masterLabel = true;
  }
  if (HasSeparateLabel(desc.type)) {
    ctl.masterValue = true;
    ctl.alignment = ctl.companion = Alignment::kMaster;
  }
  // An item window goes by the form's style, so the field's own would otherwise never show.
  if (desc.type == FldType::kImage) ctl.imageStyle = desc.flags & (kFldActualSize | kFldKeepShape);
  if (desc.type == FldType::kRadioGroup) {
    ctl.buttonsPerRow = kFirstButtonsPerRow;
    CopyGroupAttrs(fields, body, field);
  }
  SetFldShown(fields, body, field, true);
}

FormRect BoxOf(const FldTable& fields, const LytBody& body, FldNum field,
               const FormMetrics& metrics) {
  return GetFldUnionRect(CalcFldRect(fields, body, field, metrics));
}

// Anchors a field so that its box starts at the left margin, whatever its alignment.
void PlaceAtMargin(const FldTable& fields, LytBody& body, FldNum field, int top,
                   const FormMetrics& metrics) {
  LytCtl& ctl = body[field];
  ctl.x = 0;
  ctl.x = metrics.ToTenths(metrics.Margin() - BoxOf(fields, body, field, metrics).x);
  ctl.y = metrics.ToTenths(top);
}

// Places each of the fields in turn in the highest gap that the others leave.
void PlaceNewFlds(const FldTable& fields, LytBody& body, const std::vector<FldNum>& added,
                  const FormMetrics& metrics) {
  std::vector<FormRect> obstacles;
  const auto keepClear = [&](FldNum field) {
    const FormRect box = BoxOf(fields, body, field, metrics);
    obstacles.push_back({box.x - kClearanceX, box.y - kClearanceY, box.width + 2 * kClearanceX,
                         box.height + 2 * kClearanceY});
  };
  for (const FldNum field : BoxedFlds(fields, body)) {
    if (std::ranges::count(added, field) == 0) keepClear(field);
  }
  for (const FldNum field : added) {
    const FormRect box = BoxOf(fields, body, field, metrics);
    FormRect place{metrics.Margin(), metrics.Gap(), box.width, box.height};
    const auto inTheWay = [&](const FormRect& obstacle) { return obstacle.Intersects(place); };
    for (auto met = std::ranges::find_if(obstacles, inTheWay); met != obstacles.end();
         met = std::ranges::find_if(obstacles, inTheWay)) {
      place.y = met->bottom() + metrics.Gap();
    }
    PlaceAtMargin(fields, body, field, place.y, metrics);
    keepClear(field);
  }
  PlaceRadioButtons(fields, body, metrics);
}

// A button that was added to a group, or renamed, changes the size of the group.
void AdaptRadioButton(const FldTable& fields, LytBody& body, FldNum button, bool added,
                      const FormMetrics& metrics) {
  const FldNum group = fields[button].group;
  if (added) {
    body[button] = {.labelAbove = true};
    CopyGroupAttrs(fields, body, group);
  }
  InitCtlSize(fields, body, group, metrics);
}

}  // namespace

DetailForm InitFormLayout(ClassNum category, const FldTable& fields, int face,
                          const FormMetrics& metrics) {
  DetailForm form;
  LytCtl& master = form.body.master();
  master = {.shown = true, .alignment = Alignment::kFieldStart, .labelAbove = true};
  SetDefaultFonts(master, face);
  form.header.labelFont = master.labelFont;
  form.header.valueFont = master.valueFont;
  form.header.filter.category = category;
  form.body[kCancelButtonFld].shown = true;
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    if (fields[field].InUse() && !fields[field].Is(FldType::kRadioButton)) {
      InitCtlRecord(fields, form.body, field, face);
    }
  }
  AutoLayoutForm(fields, form.body, metrics);
  RelayoutForm(fields, form, metrics);
  return form;
}

void SetFldShown(const FldTable& fields, LytBody& body, FldNum field, bool shown) {
  body[field].shown = shown;
  if (!fields[field].Is(FldType::kRadioGroup)) return;
  for (const FldNum button : ListRadioBtns(fields, field)) body[button].shown = shown;
}

void CopyGroupAttrs(const FldTable& fields, LytBody& body, FldNum group) {
  for (const FldNum button : ListRadioBtns(fields, group)) {
    LytCtl& ctl = body[button];
    CopyFontsAndColors(body[group], ctl);
    ctl.masterLabel = body[group].masterLabel;
    ctl.masterValue = body[group].masterValue;
    ctl.alignment = body[group].alignment;
    ctl.companion = body[group].companion;
  }
}

void InitCtlSize(const FldTable& fields, LytBody& body, FldNum field, const FormMetrics& metrics) {
  if (fields[field].Is(FldType::kRadioGroup)) {
    InitGroupSize(fields, body, field, metrics);
  } else {
    body[field].size = InitialSize(fields[field], body, field, metrics);
  }
}

void PlaceRadioButtons(const FldTable& fields, LytBody& body, const FormMetrics& metrics) {
  for (FldNum button = kFirstUserFld; button < kFldSlots; ++button) {
    const FldDesc& desc = fields[button];
    if (!desc.Is(FldType::kRadioButton) || !body[button].shown) continue;
    const LytCtl& group = body[desc.group];
    const FormFontMetrics font = metrics.measureFont(LabelFontOf(body, desc.group));
    const FormSize inset = GroupInset(font, metrics);
    const auto [row, column] = std::div(desc.position, ButtonsPerRow(group));
    body[button].x = group.x + inset.width + metrics.ToTenths(font.Across(kRadioColumn)) * column;
    body[button].y = group.y + inset.height + metrics.ToTenths(font.Down(kRadioRow)) * row;
  }
}

void AutoLayoutForm(const FldTable& fields, LytBody& body, const FormMetrics& metrics) {
  for (const FldNum button : {kSaveButtonFld, kCancelButtonFld}) {
    const FormRect place = BoxOf(fields, body, button, metrics);
    body[button].x = place.x;
    body[button].y = place.y;
    body[button].size = kFormButtonSize;
    body[button].tabPosition = button;
  }
  int top = metrics.Gap();
  for (const FldNum field : BoxedFlds(fields, body)) {
    InitCtlSize(fields, body, field, metrics);
    PlaceAtMargin(fields, body, field, top, metrics);
    top += metrics.Gap() + BoxOf(fields, body, field, metrics).height;
  }
  PlaceRadioButtons(fields, body, metrics);
}

void RelayoutForm(const FldTable& fields, DetailForm& form, const FormMetrics& metrics) {
  const FormRects rects = CalcFormRects(fields, form.body, metrics);
  AssignTabPositions(fields, form.body, rects);
  form.header.size = CalcFormExtent(fields, form.body, rects, metrics);
}

void AddFldToForm(const FldTable& fields, DetailForm& form, FldNum field, int face,
                  const FormMetrics& metrics) {
  InitCtlRecord(fields, form.body, field, face);
  InitCtlSize(fields, form.body, field, metrics);
  PlaceNewFlds(fields, form.body, {field}, metrics);
  RelayoutForm(fields, form, metrics);
}

bool MustBeShown(const FldDesc& desc) {
  return desc.Is(FldType::kName) ||
         (desc.InUse() && desc.Has(kFldMandatory) && !desc.Has(kFldHasAttrText));
}

void AdaptFormToFlds(const FldTable& fields, const FldChanges& changes, DetailForm& form, int face,
                     const FormMetrics& metrics) {
  LytBody& body = form.body;
  std::vector<FldNum> added;
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    const FldDesc& desc = fields[field];
    if (desc.Is(FldType::kRadioButton)) continue;
    if (!desc.InUse() || MustBeShown(desc)) body[field].shown = desc.InUse();
    const bool isNew = desc.InUse() && (changes[field] & kFldAdded) != 0;
    if (isNew) {
      InitCtlRecord(fields, body, field, face);
      added.push_back(field);
    }
    if (isNew || (changes[field] == kFldChanged && !HasSeparateLabel(desc.type))) {
      InitCtlSize(fields, body, field, metrics);
    }
  }
  for (FldNum button = kFirstUserFld; button < kFldSlots; ++button) {
    if (!fields[button].Is(FldType::kRadioButton)) continue;
    if (changes[button] != 0) {
      AdaptRadioButton(fields, body, button, (changes[button] & kFldAdded) != 0, metrics);
    }
    body[button].shown = body[fields[button].group].shown;
  }
  PlaceNewFlds(fields, body, added, metrics);
  RelayoutForm(fields, form, metrics);
}

}  // namespace vantrell
