#include "detail/form/arrange_dlg.h"

#include <algorithm>

#include "detail/draft/obj_draft.h"
#include "detail/form/attr_dlg.h"
#include "detail/form/form_view.h"
#include "detail/form/sel_frame.h"
#include "engine/items/obj_bfr.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/main_window.h"
#include "resources/dialogs/arrange.h"
#include "resources/strings/forms.h"
#include "schema/forms/auto_layout.h"
#include "shell/child_kinds.h"
#include "shell/child_windows.h"
#include "shell/dialogs.h"

namespace vantrell {
namespace {

using ui::Point;
using ui::Rect;

constexpr int kPushGap = 4;  // Between a field and one that Rearrange pushed aside.
constexpr int kKeyStep = 1;
constexpr int kCtrlKeyStep = 20;
constexpr int kRoomUnits = 80;
constexpr int kDragScrollPeriod = 100;

enum class Grid { kFine, kMedium, kCoarse };

ui::Size GridSize(Grid grid) {
  const int steps = grid == Grid::kFine ? 1 : grid == Grid::kMedium ? 2 : 4;
  return {screenFormMetrics.fixedCharWidth * steps / kUnitsPerChar,
          screenFormMetrics.fixedLineHeight * steps / kUnitsPerLine};
}

// Half-way goes down.
int Snap(int value, int step) {
  return step > 1 ? step * ((step / 2 + value - 1) / step) : value;
}

Rect BoxOf(const FormRects& rects, FldNum field) {
  return ToUiRect(GetFldUnionRect(rects[field]));
}

// The field's anchor, and a radio group's buttons with it, moves by pixels.
void MoveAnchor(const FldTable& fields, LytBody& body, FldNum field, int dx, int dy,
                const FormMetrics& metrics) {
  const auto shift = [&](LytCtl& ctl) {
    ctl.x = metrics.ToTenths(metrics.ToPixels(ctl.x) + dx);
    ctl.y = metrics.ToTenths(metrics.ToPixels(ctl.y) + dy);
  };
  shift(body[field]);
  if (!fields[field].Is(FldType::kRadioGroup)) return;
  for (const FldNum button : ListRadioBtns(fields, field)) shift(body[button]);
}

// Where Rearrange puts `moved` so that it no longer covers `kept`.
Point PushAside(const Rect& kept, const Rect& moved) {
  const Point centre = kept.Center();
  const bool rightOfCentre = moved.left >= centre.x;
  const bool below =
      rightOfCentre ? moved.top >= centre.y : moved.top >= centre.y || kept.Width() > kept.Height();
  if (!below) return {kept.right - moved.left + kPushGap, kept.top - moved.top};
  return {kept.left - moved.left, kept.bottom - moved.top + kPushGap};
}

struct Drag {
  FldNum field = kNone;
  bool byKey = false;
  Point from;  // Where it was picked up, on the sheet.
  Point at;
};

struct ArrangeCtx {
  ClassNum category = kNone;
  DetailForm form;
  ObjDraft draft;
  FldEvents events;
  ui::Frame frame;  // Like an Add Item window, inside the dialog.
  std::optional<FormView> view;
  ui::Pane overlay;  // Over the field controls, which must take no input here.
  FldNum selected = kNone;
  bool changed = false;
  Drag drag;
  ui::Timer dragScroll;  // While a dragged field is outside the pane.
  Grid grid = Grid::kMedium;

  const FldTable& Fields() const { return GetClassFlds(category); }
  const FormRects& Rects() const { return view->rects(); }
  const std::vector<FldNum>& Order() const { return view->order(); }
};

void PaintArrangement(const ArrangeCtx& ctx, ui::Canvas& canvas) {
  const ui::Color highlight = ui::SystemColor(ui::Role::kHighlight);
  if (ctx.drag.field == kNone) {
    if (ctx.selected == kNone || !ctx.overlay.HasFocus()) return;
    // As in an item window: a field with a label of its own is framed by its label.
    const FormRect& rect = HasSeparateLabel(ctx.Fields()[ctx.selected].type)
                               ? ctx.Rects()[ctx.selected].label
                               : ctx.Rects()[ctx.selected].value;
    DrawSelFrame(canvas, ToUiRect(rect), FormBackground(ctx.form.header));
    return;
  }
  const Point offset{ctx.drag.at.x - ctx.drag.from.x, ctx.drag.at.y - ctx.drag.from.y};
  const Rect box = BoxOf(ctx.Rects(), ctx.drag.field).Moved(offset.x, offset.y);
  // The lines cross where the field's anchor goes, which its alignment decides.
  const LytCtl& ctl = ctx.form.body[ctx.drag.field];
  const Point anchor =
      Point{screenFormMetrics.ToPixels(ctl.x), screenFormMetrics.ToPixels(ctl.y)} + offset;
  const Rect all = ctx.overlay.ClientRect();
  const ui::Pen guide{highlight, 1, ui::Pen::kDotted};
  canvas.Line({all.left, anchor.y}, {all.right, anchor.y}, guide);
  canvas.Line({anchor.x, all.top}, {anchor.x, all.bottom}, guide);
  canvas.Outline(box, {highlight, 1, ui::Pen::kDashed});
}

void SyncFldCombo(const Dialog& dlg, const ArrangeCtx& ctx) {
  dlg.Combo(res::arrange::kFields).SelectData(ctx.selected);
}

void Select(const Dialog& dlg, ArrangeCtx& ctx, FldNum field) {
  ctx.selected = field;
  ctx.view->ScrollFldIntoView(field);
  SyncFldCombo(dlg, ctx);
  ctx.overlay.Invalidate();
}

void MarkChanged(const Dialog& dlg, ArrangeCtx& ctx) {
  if (std::exchange(ctx.changed, true)) return;
  dlg.Button(kOk).SetText(kStrSaveArrangement);
  dlg.Control(kCancel).Show();
}

bool OverlayProc(const Dialog& dlg, ArrangeCtx& ctx, const ui::Event& event);

// Shows the form as it now is, with the selection kept in view.
void ShowArrangement(const Dialog& dlg, ArrangeCtx& ctx) {
  const bool focused = ctx.overlay.HasFocus();
  // Room to drag a field beyond the others.
  const FormFontMetrics fixed = screenFormMetrics.FixedFont();
  ctx.view->SetForm(ctx.form, {fixed.Across(kRoomUnits), fixed.Down(kRoomUnits)});
  const ui::Pane& sheet = ctx.view->sheet();
  // Tab and clicks bring the focus to the surface over the controls, never into one of them.
  for (const FldNum field : ctx.Order()) {
    for (const ui::Window& stop : ctx.view->Control(field)->TabStops()) stop.SetTabStop(false);
  }
  ctx.overlay = ui::Pane::CreateOverlay(sheet, sheet.ClientRect());
  ctx.overlay.SetId(kArrangeSurfaceId);
  ctx.overlay.SetTabStop(true);
  ctx.overlay.OnEvent([&](const ui::Event& event) { return OverlayProc(dlg, ctx, event); });
  if (focused) ctx.overlay.SetFocus();
  if (ctx.selected != kNone) Select(dlg, ctx, ctx.selected);
}

void Relayout(ArrangeCtx& ctx) {
  RelayoutForm(ctx.Fields(), ctx.form, screenFormMetrics);
}

// The first field, by number, whose box holds the point; kNone if none does.
FldNum FldAt(const ArrangeCtx& ctx, Point at) {
  std::vector<FldNum> fields = ctx.Order();
  std::ranges::sort(fields);
  const auto found = std::ranges::find_if(
      fields, [&](FldNum field) { return BoxOf(ctx.Rects(), field).Contains(at); });
  return found != fields.end() ? *found : kNone;
}

// Even a click that moves nothing counts as a change of the arrangement.
void PickUp(const Dialog& dlg, ArrangeCtx& ctx, FldNum field, Point at, bool byKey) {
  if (field == kNone) return;
  MarkChanged(dlg, ctx);
  ctx.drag = {field, byKey, at, at};
  ctx.selected = field;
  SyncFldCombo(dlg, ctx);
  ctx.overlay.SetFocus();
  ctx.overlay.Invalidate();
}

// Scrolls a line towards a drag point outside the pane; false when it is inside.
bool ScrollTowardsDrag(ArrangeCtx& ctx) {
  const Rect shown = ctx.view->ShownPart();
  const Point at = ctx.drag.at;
  Point moved;
  if (at.x < shown.left || at.x >= shown.right) {
    moved = ctx.view->ScrollByLines(ui::Axis::kHorizontal, at.x < shown.left ? -1 : 1);
  } else if (at.y < shown.top || at.y >= shown.bottom) {
    moved = ctx.view->ScrollByLines(ui::Axis::kVertical, at.y < shown.top ? -1 : 1);
  } else {
    return false;
  }
  // The mouse stays where it is, over another part of the sheet.
  ctx.drag.at = ctx.drag.at + moved;
  ctx.overlay.Invalidate();
  return true;
}

void MoveDrag(ArrangeCtx& ctx, Point at) {
  if (ctx.drag.at == at) return;
  ctx.drag.at = at;
  ctx.overlay.Invalidate();
  if (!ScrollTowardsDrag(ctx)) return ctx.dragScroll.Stop();
  if (ctx.drag.byKey) return;
  ctx.dragScroll.Start(kDragScrollPeriod, [&ctx] {
    if (ctx.drag.field == kNone || !ScrollTowardsDrag(ctx)) ctx.dragScroll.Stop();
  });
}

void Drop(const Dialog& dlg, ArrangeCtx& ctx) {
  ctx.dragScroll.Stop();
  const Drag drag = std::exchange(ctx.drag, {});
  const FldTable& fields = ctx.Fields();
  LytCtl& ctl = ctx.form.body[drag.field];
  const ui::Size grid = GridSize(ctx.grid);
  const Point anchor{screenFormMetrics.ToPixels(ctl.x), screenFormMetrics.ToPixels(ctl.y)};
  Point moved{anchor.x + drag.at.x - drag.from.x, anchor.y + drag.at.y - drag.from.y};
  if (ctx.grid != Grid::kFine) moved = {Snap(moved.x, grid.width), Snap(moved.y, grid.height)};
  // No part of the field may go above or left of the pane.
  const Rect box = BoxOf(ctx.Rects(), drag.field);
  int dx = moved.x - anchor.x;
  int dy = moved.y - anchor.y;
  dx = std::max(dx, -box.left);
  dy = std::max(dy, -box.top);
  if (dx == 0 && dy == 0) return ctx.overlay.Invalidate();
  MoveAnchor(fields, ctx.form.body, drag.field, dx, dy, screenFormMetrics);
  MarkChanged(dlg, ctx);
  Relayout(ctx);
  ShowArrangement(dlg, ctx);
}

bool OverlayProc(const Dialog& dlg, ArrangeCtx& ctx, const ui::Event& event) {
  return Match(
      event, [&](const ui::Paint& paint) { PaintArrangement(ctx, paint.canvas); },
      [&](const ui::MouseDown& down) {
        if (ctx.drag.byKey) Drop(dlg, ctx);
        ctx.overlay.SetFocus();
        if (down.button != ui::MouseButton::kLeft) return;
        PickUp(dlg, ctx, FldAt(ctx, down.at), down.at, false);
      },
      [&](const ui::MouseMove& move) {
        if (ctx.drag.field == kNone) {
          ctx.overlay.SetCursor(FldAt(ctx, move.at) != kNone ? ui::Cursor::kCross
                                                             : ui::Cursor::kArrow);
        } else if (!ctx.drag.byKey) {
          MoveDrag(ctx, move.at);
        }
      },
      [&](const ui::MouseUp& up) {
        if (ctx.drag.field == kNone || ctx.drag.byKey) return;
        MoveDrag(ctx, up.at);
        Drop(dlg, ctx);
      },
      [&](const ui::Wheel& wheel) {
        const Point moved = ctx.view->ScrollByLines(ui::Axis::kVertical, wheel.steps);
        if (ctx.drag.field != kNone) ctx.drag.at = ctx.drag.at + moved;
      },
      [&](const ui::FocusIn& in) {
        if (!in.byMouse && ctx.selected != kNone) ctx.view->ScrollFldIntoView(ctx.selected);
        ctx.overlay.Invalidate();
      },
      [&](const ui::FocusOut&) {
        if (ctx.drag.byKey) Drop(dlg, ctx);
        ctx.overlay.Invalidate();
      });
}

// Tab and Shift+Tab go from field to field in tab order, and then out to the buttons.
void TabToFld(const Dialog& dlg, ArrangeCtx& ctx, bool backwards) {
  const std::vector<FldNum>& order = ctx.Order();
  const auto at = std::ranges::find(order, ctx.selected);
  if (at == order.end()) {
    if (!order.empty()) Select(dlg, ctx, backwards ? order.back() : order.front());
    return;
  }
  if (!backwards && at + 1 == order.end()) return dlg.Focus(res::arrange::kMasterAttrs);
  if (backwards && at == order.begin()) return dlg.Focus(ctx.changed ? kCancel : kOk);
  Select(dlg, ctx, backwards ? *(at - 1) : *(at + 1));
}

void ToggleKeyDrag(const Dialog& dlg, ArrangeCtx& ctx) {
  if (ctx.drag.field != kNone) return Drop(dlg, ctx);
  if (ctx.selected == kNone) return;
  PickUp(dlg, ctx, ctx.selected, BoxOf(ctx.Rects(), ctx.selected).TopLeft(), true);
}

// Scrolls a line up or down under a field that stays where it is in the pane.
void ScrollUnderDrag(ArrangeCtx& ctx, int lines) {
  ctx.drag.at = ctx.drag.at + ctx.view->ScrollByLines(ui::Axis::kVertical, lines);
  ctx.overlay.Invalidate();
}

void MoveByKey(ArrangeCtx& ctx, const ui::KeyDown& key) {
  const int step = key.Has(ui::kCtrl) ? kCtrlKeyStep : kKeyStep;
  const Rect shown = ctx.view->ShownPart();
  const Rect box = BoxOf(ctx.Rects(), ctx.drag.field)
                       .Moved(ctx.drag.at.x - ctx.drag.from.x, ctx.drag.at.y - ctx.drag.from.y);
  Point at = ctx.drag.at;
  switch (key.key) {
    case ui::Key::kLeft: at.x -= step; break;
    case ui::Key::kRight: at.x += step; break;
    case ui::Key::kUp:
      if (box.top - step < shown.top) return ScrollUnderDrag(ctx, -1);
      at.y -= step;
      break;
    case ui::Key::kDown:
      if (box.bottom + step > shown.bottom) return ScrollUnderDrag(ctx, 1);
      at.y += step;
      break;
    default: return;
  }
  MoveDrag(ctx, at);
}

// The keys of the work area; the controls in it never see one.
bool ArrangeKey(const Dialog& dlg, ArrangeCtx& ctx, const ui::KeyDown& key) {
  const ui::Pane& sheet = ctx.view->sheet();
  if (!sheet.HasFocus()) return false;
  if (!ctx.overlay.HasFocus()) ctx.overlay.SetFocus();
  if (key.Has(ui::kAlt)) {
    if (ctx.drag.byKey) Drop(dlg, ctx);
    // Save and Cancel answer to both their letters, whatever their buttons read now.
    if (key.key == ui::CharKey('S') || key.key == ui::CharKey('O')) {
      dlg.End(ctx.changed ? ui::kDialogAccepted : ui::kDialogCancelled);
      return true;
    }
    if (key.key == ui::CharKey('C') || key.key == ui::Key::kF4) {
      dlg.End(ui::kDialogCancelled);
      return true;
    }
    return false;
  }
  switch (key.key) {
    case ui::Key::kTab:
      if (!ctx.drag.byKey) TabToFld(dlg, ctx, key.Has(ui::kShift));
      return true;
    case ui::Key::kSpace: ToggleKeyDrag(dlg, ctx); return true;
    case ui::Key::kLeft:
    case ui::Key::kRight:
    case ui::Key::kUp:
    case ui::Key::kDown:
      if (ctx.drag.byKey) MoveByKey(ctx, key);
      return true;
    case ui::Key::kPageUp:
    case ui::Key::kPageDown: {
      // A field being dragged keeps its place in the pane while the form moves under it.
      const Point before = ctx.view->ShownPart().TopLeft();
      if (ctx.view->ScrollByKey(key) && ctx.drag.field != kNone) {
        ctx.drag.at = ctx.drag.at + (ctx.view->ShownPart().TopLeft() - before);
        ctx.overlay.Invalidate();
      }
      return true;
    }
    case ui::Key::kEnter:
    case ui::Key::kEscape: return ctx.drag.byKey;
    default: return true;
  }
}

void SETSNAPDLG(Dialog& dlg, Grid& grid) {
  using namespace res::snap;
  dlg.CheckIndex({kFine, kMedium, kCoarse}, static_cast<int>(grid));
  dlg.On(kOk, [&] {
    grid = static_cast<Grid>(dlg.CheckedIndex({kFine, kMedium, kCoarse}));
    dlg.End(ui::kDialogAccepted);
  });
}

void FillFldCombo(const Dialog& dlg, const ArrangeCtx& ctx) {
  const ui::Combo combo = dlg.Combo(res::arrange::kFields);
  for (const FldNum field : ctx.Order()) combo.Add(GetFldDispName(ctx.category, field), field);
}

void Rearrange(const Dialog& dlg, ArrangeCtx& ctx) {
  if (!RearrangeFlds(ctx.Fields(), ctx.form.body, screenFormMetrics)) return;
  MarkChanged(dlg, ctx);
  Relayout(ctx);
  ShowArrangement(dlg, ctx);
}

// Other fonts, or a label moved to the left, can push fields out past the pane's top or left
// edge; then all of them move back together, as far as the automatic layout leaves room.
void KeepFldsInPane(const FldTable& fields, LytBody& body) {
  const FormMetrics& metrics = screenFormMetrics;
  const FormRects rects = CalcFormRects(fields, body, metrics);
  const std::vector<FldNum> boxed = BoxedFlds(fields, body);
  Point least{metrics.Margin(), metrics.Gap()};
  for (const FldNum field : boxed) {
    const Rect box = BoxOf(rects, field);
    least = {std::min(least.x, box.left), std::min(least.y, box.top)};
  }
  const int dx = least.x < 0 ? metrics.Margin() - least.x : 0;
  const int dy = least.y < 0 ? metrics.Gap() - least.y : 0;
  if (dx == 0 && dy == 0) return;
  for (const FldNum field : boxed) MoveAnchor(fields, body, field, dx, dy, metrics);
}

void SetAttrs(const Dialog& dlg, ArrangeCtx& ctx, FldNum field) {
  if (!SetFldAttrs(ctx.category, ctx.form, field)) return;
  KeepFldsInPane(ctx.Fields(), ctx.form.body);
  MarkChanged(dlg, ctx);
  Relayout(ctx);
  ShowArrangement(dlg, ctx);
}

void ARRANGEOBJDLG(Dialog& dlg, ArrangeCtx& ctx) {
  using namespace res::arrange;
  const std::string name =
      ctx.form.header.IsDefined() ? ctx.form.header.name : kStrNewFormName.str();
  dlg.SetText(std::string(kDialog.caption) + GetClassEntry(ctx.category).name + " - " + name);
  ctx.draft = NewObjDraft(AllocFldText(ctx.category, LinkForm::kSets),
                          PlacedFlds(ctx.Fields(), ctx.form.body));
  ctx.frame = ui::Frame::CreateFixed(dlg.Area(kWorkArea), ChildKindName(ChildKind::kAddItem));
  ctx.frame.SetIcon(FindChildKind(ChildKind::kAddItem)->icon);
  ctx.view.emplace(ctx.frame.Client(), ctx.draft, ctx.events);
  ShowArrangement(dlg, ctx);
  for (const ui::Button& button :
       {ctx.view->save(), ctx.view->cancel(), ctx.view->recurringBox()}) {
    button.Enable(false);
    button.SetTabStop(false);
  }
  dlg.Control(kCancel).Show(false);
  FillFldCombo(dlg, ctx);
  const std::vector<FldNum>& order = ctx.Order();
  if (!order.empty()) Select(dlg, ctx, order.front());
  dlg.Focus(kMasterAttrs);

  ctx.frame.Client().OnEvent([&](const ui::Event& event) {
    if (!std::holds_alternative<ui::Resized>(event)) return false;
    ctx.view->FitToParent();
    ctx.overlay.Move(ctx.view->sheet().ClientRect());
    return false;
  });
  dlg.OnKeyInside([&](const ui::KeyDown& key) { return ArrangeKey(dlg, ctx, key); });
  // Nearly the whole screen, so that most forms need no scrolling.
  dlg.OnShown([&] {
    const Rect screen = ui::ScreenRect();
    const ui::Size size = screen.Extent();
    // The frame lies outside the dialog's own rectangle.
    const int frame = screenFormMetrics.frame;
    const int caption = screenFormMetrics.captionHeight;
    dlg.Move(Rect::At(
        screen.left + size.width / 80 + frame, screen.top + size.height / 80 + frame + caption,
        size.width * 39 / 40 - 2 * frame, size.height * 39 / 40 - 2 * frame - caption));
    // The frame took the focus as it was shown.
    dlg.Focus(kMasterAttrs);
  });
  dlg.On(kFields, [&] {
    const FldNum field = dlg.Combo(kFields).SelectedData();
    if (field != kNone) Select(dlg, ctx, field);
  });
  dlg.On(kRearrange, [&] { Rearrange(dlg, ctx); });
  dlg.On(kMasterAttrs, [&] { SetAttrs(dlg, ctx, kNone); });
  dlg.On(kFieldAttrs, [&] {
    const ui::Combo fields = dlg.Combo(kFields);
    if (RequireSelection(fields)) SetAttrs(dlg, ctx, fields.SelectedData());
  });
  dlg.On(kAlignment, [&] { DISPLAYDLGPARAM(res::snap::kDialog, SETSNAPDLG, ctx.grid); });
  dlg.On(kOk, [&] { dlg.End(ctx.changed ? ui::kDialogAccepted : ui::kDialogCancelled); });
}

}  // namespace

bool RearrangeFlds(const FldTable& fields, LytBody& body, const FormMetrics& metrics) {
  FormRects rects = CalcFormRects(fields, body, metrics);
  const auto box = [&](FldNum field) { return BoxOf(rects, field); };
  std::vector<FldNum> order = BoxedFlds(fields, body);
  std::ranges::stable_sort(order, {}, [&](FldNum field) { return body[field].tabPosition; });
  bool moved = false;
  for (const FldNum kept : order) {
    for (const FldNum other : order) {
      if (other == kept || !box(kept).Meets(box(other))) continue;
      const Point by = PushAside(box(kept), box(other));
      MoveAnchor(fields, body, other, by.x, by.y, metrics);
      rects = CalcFormRects(fields, body, metrics);
      moved = true;
    }
  }
  return moved;
}

bool RunArrangeDlg(ClassNum category, DetailForm& form) {
  ArrangeCtx ctx{.category = category, .form = form};
  if (DISPLAYDLGPARAM(res::arrange::kDialog, ARRANGEOBJDLG, ctx) == ui::kDialogCancelled)
    return false;
  form = ctx.form;
  return true;
}

}  // namespace vantrell
