/*
 * Computes pixel rectangles from the anchors, sizes and attributes of a stored form, then derives
 * the window's size and the tab positions from them. For each field, CalcFldRect() gets a size by
 * type, sets the value against its anchor and lets PlaceLabel() make room for the label. The
 * functions that take FormRects trust them to match the fields and body passed along, so the
 * rectangles must be calculated again after a change. BuildTabOrder() needs no rectangles, as it
 * goes by the positions that AssignTabPositions() stored.
 */
#include "schema/forms/form_layout.h"

#include "engine/schema/fields.h"
#include "resources/strings/forms.h"

namespace vantrell {
namespace {

constexpr int kLabelGapBeside = 5;  // Pixels.
constexpr int kLabelGapAbove = 4;
constexpr int kBaselineDrop = 5;  // Lines a bare text up with the text inside an edit.

constexpr int kNarrowScreen = 800;

// Of a connection control, in tenths of a millimetre.
constexpr int kConnectionButtonsWidth = 180;
constexpr int kConnectionPadding = 20;
constexpr int kConnectionMinHeight = 80;
constexpr int kConnectionListMinHeight = 125;

// Of the button pane, in dialog units.
constexpr int kSaveButtonLeft = 8;
constexpr int kCancelButtonLeft = 80;
constexpr int kButtonTop = 4;
constexpr int kButtonPaneHeight = 22;
constexpr int kButtonPaneWidth = 130;
constexpr int kCharsBeforeRecurringText = 42;

bool IsComputed(const FldDesc& desc) {
  return desc.type == FldType::kCalculation || desc.type == FldType::kSequence;
}

int CharsWidth(int chars, const FormFontMetrics& font, const FormMetrics& metrics) {
  const int width = chars * font.charWidth;
  // Narrow screens get a fifth more width: 10 characters of 8 pixels take 96 instead of 80. The
  // multiplication must come first, since 12 / 10 alone is 1 in integers.
  return metrics.screenWidth < kNarrowScreen ? width * 12 / 10 : width;
}

FormSize EditSize(const FldDesc& desc, FormSize visible, const FormFontMetrics& font,
                  const FormMetrics& metrics) {
  // Computed values go without the edit margin. With the default metrics and a font of 8 by 16, 20
  // characters on one line take 168 by 24 pixels in an editable field and 162 by 18 in a computed
  // one.
  const int rim = 2 * (metrics.border + (IsComputed(desc) ? 0 : metrics.editMargin));
  const int scrollBar = visible.height > 1 ? metrics.scrollBarWidth : 0;
  return {CharsWidth(visible.width, font, metrics) + rim + scrollBar,
          visible.height * font.lineHeight + rim};
}

FormSize ConnectionSize(FormSize visible, const FormFontMetrics& font, const FormMetrics& metrics) {
  // The minimum depends on whether there is more than one line. At 96 dpi with lines of 16 pixels,
  // one line comes to 16 + 8 = 24 and is raised to 30; two come to 40 and are raised to 47.
  const int least = visible.height > 1 ? kConnectionListMinHeight : kConnectionMinHeight;
  return {CharsWidth(visible.width + 1, font, metrics) + metrics.ToPixels(kConnectionButtonsWidth),
          std::max(visible.height * font.lineHeight + metrics.ToPixels(kConnectionPadding),
                   metrics.ToPixels(least))};
}

FormSize GetValueSize(const FldTable& fields, const LytBody& body, FldNum field,
                      const FormMetrics& metrics) {
  const FldDesc& desc = fields[field];
  FormSize size = body[field].size;
  // Wrapped in a lambda so that the font is measured only for the types whose size counts
  // characters and lines.
  const auto font = [&] { return metrics.measureFont(ValueFontOf(fields, body, field)); };
  if (IsTextLikeType(desc.type)) return EditSize(desc, size, font(), metrics);
  if (desc.type == FldType::kConnection) return ConnectionSize(size, font(), metrics);
  // For the two fixed boxes the stored size is ignored.
  if (desc.type == FldType::kExcelCell) size = kExcelCellBoxSize;
  if (desc.type == FldType::kDataFile) size = kDataFileBoxSize;
  return {metrics.ToPixels(size.width), metrics.ToPixels(size.height)};
}

FormRect ButtonRect(FldNum button, const FormMetrics& metrics) {
  const FormFontMetrics font = metrics.measureFont(kFormButtonFont);
  return {font.Across(button == kSaveButtonFld ? kSaveButtonLeft : kCancelButtonLeft),
          font.Down(kButtonTop), font.Across(kFormButtonSize.width),
          font.Down(kFormButtonSize.height)};
}

// Given a value rectangle that starts at the label's place, moves the two apart.
void PlaceLabel(const FldDesc& desc, bool above, Alignment alignment, FldRect& rect) {
  rect.label.x = rect.value.x;
  rect.label.y = rect.value.y;
  // With the label above, both keep the same left edge and the value moves down by the label's
  // height and the gap.
  if (above) {
    rect.value.y += rect.label.height + kLabelGapAbove;
    return;
  }
  rect.label.y += kBaselineDrop;
  // These values drop as far as the label did, so their tops stay level.
  if (IsTextLikeType(desc.type) && (desc.Has(kFldReadOnly) || IsComputed(desc))) {
    rect.value.y += kBaselineDrop;
  }
  // The alignment decides which of the two stays on the anchor. With x at 100 and a label 40 wide,
  // kLabelStart leaves the label at 100 and moves the value to 145; otherwise the value stays and
  // the label goes to 55.
  if (alignment == Alignment::kLabelStart) {
    rect.value.x += rect.label.width + kLabelGapBeside;
  } else {
    rect.label.x -= rect.label.width + kLabelGapBeside;
  }
}

}  // namespace

bool FormRect::Intersects(const FormRect& other) const {
  // The comparisons are strict, so boxes that merely touch do not intersect, and a box without
  // width or height intersects nothing.
  return std::max(x, other.x) < std::min(right(), other.right()) &&
         std::max(y, other.y) < std::min(bottom(), other.bottom());
}

bool IsOnForm(const FldTable& fields, const LytBody& body, FldNum field) {
  return fields[field].InUse() && body[field].shown;
}

std::vector<FldNum> BoxedFlds(const FldTable& fields, const LytBody& body) {
  std::vector<FldNum> boxed;
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    if (IsOnForm(fields, body, field) && !fields[field].Is(FldType::kRadioButton)) {
      boxed.push_back(field);
    }
  }
  return boxed;
}

std::string FldLabelText(const FldDesc& desc) {
  return GetFldDispName(desc) + (desc.Has(kFldReadOnly) ? ":" : "");
}

FontSpec LabelFontOf(const LytBody& body, FldNum field) {
  return body.LabelAttrs(field).labelFont;
}

FontSpec ValueFontOf(const FldTable& fields, const LytBody& body, FldNum field) {
  const FldType type = fields[field].type;
  if (field < kNameFld || IsFixedBox(type) || type == FldType::kImage) return kFormButtonFont;
  // A control that draws its own label has its name inside the value box, so the label font counts
  // there.
  return DrawsOwnLabel(type) ? LabelFontOf(body, field) : body.ValueAttrs(field).valueFont;
}

FldRect CalcFldRect(const FldTable& fields, const LytBody& body, FldNum field,
                    const FormMetrics& metrics) {
  if (field < kNameFld) return {.value = ButtonRect(field, metrics)};
  const FormSize size = GetValueSize(fields, body, field, metrics);
  const Alignment alignment = body.AlignmentOf(field);
  FldRect rect{.value = {metrics.ToPixels(body[field].x), metrics.ToPixels(body[field].y),
                         size.width, size.height}};
  // The anchor is the right edge here: at 300 pixels, a value 120 wide starts at 180. This has to
  // come before PlaceLabel(), which works from the value's left edge.
  if (alignment == Alignment::kFieldEnd) rect.value.x -= size.width;
  if (HasSeparateLabel(fields[field].type)) {
    const FontSpec font = LabelFontOf(body, field);
    rect.label.width = metrics.textWidth(font, FldLabelText(fields[field]));
    rect.label.height = metrics.measureFont(font).lineHeight;
    PlaceLabel(fields[field], body.LabelAttrs(field).labelAbove, alignment, rect);
  }
  return rect;
}

FormRects CalcFormRects(const FldTable& fields, const LytBody& body, const FormMetrics& metrics) {
  // Fields that are not on the form keep all-zero rectangles.
  FormRects rects{};
  for (FldNum field = 0; field < kFldSlots; ++field) {
    if (field < kNameFld || IsOnForm(fields, body, field)) {
      rects[field] = CalcFldRect(fields, body, field, metrics);
    }
  }
  return rects;
}

FormRect GetFldUnionRect(const FldRect& rect) {
  // A zero label must stay out of the union, or it would stretch the box to the pane's origin.
  if (rect.label == FormRect{}) return rect.value;
  const int left = std::min(rect.label.x, rect.value.x);
  const int top = std::min(rect.label.y, rect.value.y);
  return {left, top, std::max(rect.label.right(), rect.value.right()) - left,
          std::max(rect.label.bottom(), rect.value.bottom()) - top};
}

FormSize CalcPaneExtent(const FldTable& fields, const LytBody& body, const FormRects& rects) {
  FormSize extent;
  for (const FldNum field : BoxedFlds(fields, body)) {
    const FormRect box = GetFldUnionRect(rects[field]);
    extent = {std::max(extent.width, box.right()), std::max(extent.height, box.bottom())};
  }
  return extent;
}

FormSize CalcFormExtent(const FldTable& fields, const LytBody& body, const FormRects& rects,
                        const FormMetrics& metrics) {
  const FormSize pane = CalcPaneExtent(fields, body, rects);
  const FormFontMetrics font = metrics.measureFont(kFormButtonFont);
  const int frames = 4 * metrics.frame;
  // The category's whole table is searched, so a recurring date field counts even if this form
  // does not show it.
  const bool recurring = std::ranges::any_of(fields, [](const FldDesc& desc) {
    return desc.Is(FldType::kDate) && desc.Has(kFldRecurring);
  });
  // Counted in characters and turned into dialog units below, to match kButtonPaneWidth.
  const int recurringChars = kCharsBeforeRecurringText + std::ssize(kStrRecurringItemBox.text);
  const int buttons = recurring ? recurringChars * kUnitsPerChar : kButtonPaneWidth;

  const int width = std::max(metrics.Margin() + frames + pane.width, font.Across(frames + buttons));
  const int height =
      metrics.Gap() + metrics.captionHeight + frames + pane.height + font.Down(kButtonPaneHeight);
  return {metrics.ToTenths(width), metrics.ToTenths(height)};
}

void AssignTabPositions(const FldTable& fields, LytBody& body, const FormRects& rects) {
  std::vector<FldNum> order = BoxedFlds(fields, body);
  // Rows go by the exact top of the value: a field at y 40 and x 300 comes before one at y 41 and
  // x 10. Fields at the same place keep the order of their numbers.
  std::ranges::stable_sort(order, {}, [&](FldNum field) {
    return std::pair(rects[field].value.y, rects[field].value.x);
  });
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    // Clearing every position first takes old numbers away from fields that have left the form.
    body[field].tabPosition = kNoTabPosition;
  }
  int position = kNameFld;
  for (const FldNum field : order) {
    body[field].tabPosition = position++;
    if (!fields[field].Is(FldType::kRadioGroup)) continue;
    // BoxedFlds() leaves radio buttons out, so they get their numbers here, straight after their
    // group. Hidden buttons use up no number.
    for (const FldNum button : ListRadioBtns(fields, field)) {
      if (body[button].shown) body[button].tabPosition = position++;
    }
  }
}

std::vector<FldNum> BuildTabOrder(const FldTable& fields, const LytBody& body) {
  std::array<FldNum, kFldSlots> byPosition;
  byPosition.fill(kNone);
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    const int position = body[field].tabPosition;
    // The stored position is checked before it serves as an index. If two fields claim the same
    // one, the higher field number wins.
    if (IsOnForm(fields, body, field) && IsFldNum(position)) byPosition[position] = field;
  }
  const auto first = byPosition.begin() + kNameFld;
  // A gap ends the list: with positions 2, 3 and 5 taken, only the first two fields are returned.
  return {first, std::find(first, byPosition.end(), kNone)};
}

}  // namespace vantrell
