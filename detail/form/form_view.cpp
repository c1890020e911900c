/*
 * Shows a form as a button pane above a field pane, in which a sheet carrying the controls slides
 * about. SetForm works out the rectangles and the extent, makes the controls and ends in
 * FitToParent, which sizes both panes and sets the scroll bars. Labels are not controls but are
 * painted on the sheet. The scrolling methods change the field pane's scroll state and then call
 * ScrollObjPane, the one place that moves the sheet to match.
 */
#include "detail/form/form_view.h"

#include <algorithm>

#include "detail/controls/pane_scroll.h"
#include "detail/form/sel_frame.h"
#include "engine/schema/fields.h"
#include "platform/ui/canvas.h"
#include "resources/strings/item_window.h"
#include "shell/fonts.h"
#include "shell/scrolling.h"

namespace vantrell {
namespace {

using ui::Rect;

constexpr int kRecurringBoxChars = 18;  // From the left edge of Cancel.
constexpr int kCheckMarkWidth = 24;
constexpr int kButtonPaneRule = 2;  // Pixels high, along the button pane's foot.

FormFontMetrics ButtonFont() {
  return screenFormMetrics.measureFont(kFormButtonFont);
}

int ButtonPaneHeight() {
  // Two and three quarter lines of text. Multiplying first keeps the fraction: a line height of 16
  // gives 176 / 4 = 44, where 11 / 4 by itself would round down to 2.
  return ButtonFont().lineHeight * 11 / 4;
}

// What the automatic layout leaves at the left; it is left on the other sides too.
ui::Size Margin() {
  return {2 * screenFormMetrics.fixedCharWidth, screenFormMetrics.fixedLineHeight};
}

Rect RecurringBoxRect(const FormRects& rects) {
  const FormRect& cancel = rects[kCancelButtonFld].value;
  const int width = screenFormMetrics.textWidth(kFormButtonFont, kStrRecurringItem);
  // With Cancel at x 100 and characters 7 wide, the box starts at 100 + 18 * 7 = 226.
  return Rect::At(cancel.x + kRecurringBoxChars * ButtonFont().charWidth, cancel.y,
                  width + kCheckMarkWidth, cancel.height);
}

ui::Size SheetExtent(const FldTable& fields, const LytBody& body, const FormRects& rects) {
  const FormSize boxes = CalcPaneExtent(fields, body, rects);
  return {boxes.width + Margin().width, boxes.height + Margin().height};
}

}  // namespace

FldSet PlacedFlds(const FldTable& fields, const LytBody& body) {
  FldSet placed;
  for (const FldNum field : ListFlds(fields)) placed[field] = IsOnForm(fields, body, field);
  return placed;
}

ui::Size FormClientSize(const FldTable& fields, const DetailForm& form) {
  const FormRects rects = CalcFormRects(fields, form.body, screenFormMetrics);
  const ui::Size sheet = SheetExtent(fields, form.body, rects);
  // The window must also be wide enough for the last control of the button pane. Save's x is added
  // to this below, so the gap at the right equals the one at the left.
  const int buttons = FindRecurDateFld(fields) != kNone ? RecurringBoxRect(rects).right
                                                        : rects[kCancelButtonFld].value.right();
  // A form that is taller than the work area gets a scroll bar, which must not call for another.
  return {std::max(sheet.width + screenFormMetrics.scrollBarWidth,
                   buttons + rects[kSaveButtonFld].value.x),
          ButtonPaneHeight() + sheet.height};
}

FormView::FormView(const ui::Pane& parent, ObjDraft& draft, const FldEvents& events)
    : draft_(draft),
      events_(events),
      parent_(parent),
      buttonPane_(ui::Pane::Create(parent)),
      fieldPane_(ui::Pane::Create(parent)) {
  // Both handlers hold this, so they would go on pointing at the old object if a view were copied.
  buttonPane_.OnEvent([this](const ui::Event& event) {
    return Match(event, [&](const ui::Paint& paint) {
      Rect line = buttonPane_.ClientRect();
      line.top = line.bottom - kButtonPaneRule;
      paint.canvas.Fill(line, ui::SystemColor(ui::Role::kText));
    });
  });
  fieldPane_.OnEvent([this](const ui::Event& event) {
    return Match(
        event, [&](const ui::Resized&) { SetObjPaneScrollBars(); },
        [&](const ui::Scrolled&) { ScrollObjPane(); });
  });
}

void FormView::SetForm(const DetailForm& form, ui::Size room) {
  sheet_.Destroy();
  controls_.clear();
  form_ = form;
  rects_ = CalcFormRects(draft_.Fields(), form_.body, screenFormMetrics);
  extent_ = SheetExtent(draft_.Fields(), form_.body, rects_);
  extent_ = {extent_.width + room.width, extent_.height + room.height};
  fillsPane_ = room != ui::Size{};
  // The buttons are made once, from the first form's rectangles, and stay for later forms; rects_
  // has to be filled by now.
  if (!save_) CreateObjWndButtons();
  recurringBox_.SetColors(ui::TextColorOn(FormBackground(form_.header)), std::nullopt);
  CreateObjWndFldCtls();
  // An empty extent drops the scroll position of the previous form, so the new one starts at its
  // top; FitToParent then sets the real extent.
  SetPaneScrollBars(fieldPane_, {});
  FitToParent();
}

void FormView::CreateObjWndButtons() {
  const auto create = [&](ui::ControlId id, const Rect& at, ui::Button::Style style,
                          std::string_view text) {
    const ui::Button button = ui::Button::Create(buttonPane_, at, style, text);
    button.SetId(id);
    button.SetFont(MakeLogFont(kFormButtonFont));
    return button;
  };
  const auto push = [&](FldNum id, std::string_view text) {
    return create(id, ToUiRect(rects_[id].value), ui::Button::kPush, text);
  };
  save_ = push(kSaveButtonFld, kStrSaveButton);
  cancel_ = push(kCancelButtonFld, draft_.Fields()[kCancelButtonFld].name);
  if (FindRecurDateFld(draft_.Fields()) == kNone) return;
  recurringBox_ =
      create(kRecurringBoxId, RecurringBoxRect(rects_), ui::Button::kCheck, kStrRecurringItem);
}

void FormView::CreateObjWndFldCtls() {
  sheet_ = ui::Pane::Create(fieldPane_, Rect::At({}, extent_));
  sheet_.OnEvent([this](const ui::Event& event) { return CONTROLWNDPROC(event); });
  for (const ui::Pane& pane : {buttonPane_, fieldPane_, sheet_}) {
    pane.SetColors(std::nullopt, FormBackground(form_.header));
  }
  order_ = BoxedFlds(draft_.Fields(), form_.body);
  // Fields with equal tab positions keep the order BoxedFlds gave them. The controls are created
  // in this order too.
  std::ranges::stable_sort(order_, {}, [&](FldNum field) { return form_.body[field].tabPosition; });
  for (const FldNum field : order_) {
    controls_[field] = CreateFldControl({draft_, form_, rects_, events_, sheet_, field});
  }
}

bool FormView::CONTROLWNDPROC(const ui::Event& event) const {
  return Match(event, [&](const ui::Paint& paint) { PaintLabels(paint.canvas, paint.area); });
}

void FormView::PaintLabels(ui::Canvas& canvas, const Rect& area) const {
  for (const FldNum field : order_) {
    const FldDesc& desc = draft_.Fields()[field];
    const Rect label = ToUiRect(rects_[field].label);
    if (!HasSeparateLabel(desc.type) || desc.Has(kFldHidden) || !label.Meets(area)) continue;
    canvas.SetFont(MakeLogFont(LabelFontOf(form_.body, field)));
    canvas.SetTextColor(FormLabelColor(form_, field));
    canvas.Text(label.TopLeft(), FldLabelText(desc));
  }
  if (framed_ == kNone) return;
  const Rect label = ToUiRect(rects_[framed_].label);
  // Tested with the widened rectangle, since the frame reaches beyond the label and may need
  // painting where the label does not.
  if (SelFrameRect(label).Meets(area)) DrawSelFrame(canvas, label, FormBackground(form_.header));
}

void FormView::FitToParent() const {
  const Rect client = parent_.ClientRect();
  const int split = ButtonPaneHeight();
  buttonPane_.Move({0, 0, client.right, split});
  // In a parent lower than the button pane, the field pane gets no height instead of a negative
  // one.
  fieldPane_.Move({0, split, client.right, std::max(client.bottom, split)});
  SetObjPaneScrollBars();
}

void FormView::SetObjPaneScrollBars() const {
  SetPaneScrollBars(fieldPane_, extent_);
  ScrollObjPane();
}

void FormView::ScrollObjPane() const {
  const ui::Size pane = fieldPane_.ClientRect().Extent();
  // With room, the sheet grows to the pane in each direction: an extent of 300 by 200 in a pane of
  // 400 by 150 gives 400 by 200.
  const ui::Size size = fillsPane_ ? ui::Size{std::max(extent_.width, pane.width),
                                              std::max(extent_.height, pane.height)}
                                   : extent_;
  sheet_.Move(Rect::At(ScrolledOrigin(fieldPane_), size));
}

FldControl* FormView::Control(FldNum field) const {
  const auto found = controls_.find(field);
  return found != controls_.end() ? found->second.get() : nullptr;
}

void FormView::FrameFld(FldNum field) {
  // One repaint of the sheet both removes the old frame and draws the new one; framing the same
  // field again costs nothing.
  if (std::exchange(framed_, field) != field) sheet_.Invalidate();
}

void FormView::ScrollFldIntoView(FldNum field) const {
  if (Control(field) == nullptr) return;
  // Negative insets widen the box by the margin, so a field comes into view with some space around
  // it.
  const Rect box =
      ToUiRect(GetFldUnionRect(rects_[field])).Inset(-Margin().width, -Margin().height);
  ScrollIntoView(fieldPane_, ui::Axis::kHorizontal, box.left, box.right);
  ScrollIntoView(fieldPane_, ui::Axis::kVertical, box.top, box.bottom);
  ScrollObjPane();
}

bool FormView::ScrollByKey(const ui::KeyDown& key) const {
  if (key.key != ui::Key::kPageUp && key.key != ui::Key::kPageDown) return false;
  const auto scrolls = [&](ui::Axis axis) { return fieldPane_.Scroll(axis).maximum > 0; };
  if (!scrolls(ui::Axis::kHorizontal) && !scrolls(ui::Axis::kVertical)) return false;
  KeyToScroll(fieldPane_, key);
  ScrollObjPane();
  return true;
}

ui::Point FormView::ScrollByLines(ui::Axis axis, int lines) const {
  ui::ScrollState state = fieldPane_.Scroll(axis);
  const int from = state.position;
  // Stops at either end, and the result counts only the real movement: from 10, ten lines of 16
  // would reach 170, but with a maximum of 100 the sheet moves 90. A negative maximum counts as 0,
  // as clamp needs ordered bounds.
  state.position = std::clamp(from + lines * state.line, 0, std::max(state.maximum, 0));
  fieldPane_.SetScroll(axis, state);
  ScrollObjPane();
  const int moved = state.position - from;
  return axis == ui::Axis::kHorizontal ? ui::Point{moved, 0} : ui::Point{0, moved};
}

Rect FormView::ShownPart() const {
  const ui::Point origin = ScrolledOrigin(fieldPane_);
  // The origin is where the sheet lies in the pane, so its negation is the pane's corner on the
  // sheet: a sheet at y -40 is in view from y 40.
  return Rect::At({-origin.x, -origin.y}, fieldPane_.ClientRect().Extent());
}

}  // namespace vantrell
