/*
 * Runs the window of a Gantt view on top of ColorViewWnd, which gets the messages that are not
 * handled here. ShowTable takes the date range from the table and lays the window out. Layout
 * derives the units and both scroll extents from that range and the size of the pane, and Paint
 * combines them with the scroll positions into a scene. Positions on the sideways bar mean
 * something only together with the current units and lead, so whatever changes these must lay out
 * again.
 */
#include "views/gantt/gantt_wnd.h"

#include "engine/items/obj_names.h"
#include "platform/os/match.h"
#include "platform/os/scope_exit.h"
#include "resources/commands.h"
#include "resources/messages/calendar.h"
#include "shell/child_windows.h"
#include "shell/scrolling.h"
#include "views/color/color_view_wnd.h"
#include "views/dialogs/date_layout.h"
#include "views/gantt/gantt_paint.h"
#include "views/hooks.h"

namespace vantrell {
namespace {

constexpr ui::Axis kRows = ui::Axis::kVertical;
constexpr ui::Axis kUnits = ui::Axis::kHorizontal;

// In characters.
constexpr int kLeastLabelWidth = 31;
// The least room for the chart: a narrower window is laid out this wide and scrolls over it.
constexpr int kLeastChartWidth = 15;
constexpr int kAutoScaleMargin = 2;
constexpr int kNaturalWidth = 112;

constexpr int kNaturalRows = 16;
// Added to a scale it gives the command, and taken from a command it gives the scale, so the
// commands must be numbered in the order of the scales.
constexpr int kScaleCmdBase = kCmdScaleDay - static_cast<int>(GanttScale::kDay);

class GanttWnd : public ColorViewWnd {
 public:
  using ColorViewWnd::ColorViewWnd;

  bool Proc(const ChildMsg& message) override {
    // The result of this Match is dropped, so the messages it looks at still go on to the base
    // class. The second Match decides whether a message is finished here.
    Match(
        message, [&](const PIM_BUILDCHILD&) { TakeNaturalSize(); },
        [&](const ui::Resized&) { LayoutGanttWnd(); },
        [&](const PIM_QUERYSTATE& query) {
          query.state.timeScale = kScaleCmdBase + static_cast<int>(view().Gantt().scale);
        });
    return Match(
               message, [&](const PIM_COMMAND& command) { return RunCommand(command.id); },
               [&](const ui::Paint& paint) { Paint(paint.canvas); },
               [&](const ui::Scrolled&) { pane().Invalidate(); },
               [&](const ui::KeyDown& key) { return GanttKeyDown(key); },
               [&](const ui::MouseDown& mouse) { SelectRowAt(mouse.at); },
               [&](const ui::DoubleClick& mouse) { OnDoubleClick(mouse); }) ||
           ColorViewWnd::Proc(message);
  }

 private:
  const ColorCoding& colors() const override { return table_.colors; }
  Message FldsMissingMsg() const override { return kMsgGanttFldsMissing; }
  bool EditLayout() override { return ShowGanttLayoutDlg(view()); }
  std::string ClipText() const override { return GetObjDispName(category(), CurItem()) + "\r\n"; }
  void BuildTable() override { table_ = BuildGanttBarTable(view(), items_.order); }
  void UpdateTable(ObjNum item, int row) override { UpdGanttObj(table_, view(), item, row); }

  void Arrange() override {
    // Unless the window is following an item, a new arrangement starts from the beginning of the
    // time range.
    if (!IsFollowingItem()) ScrollViewArea(pane(), kUnits, 0);
    ColorViewWnd::Arrange();
  }

  void ShowTable() override {
    // Must come before the layout, which builds the units from this range.
    range_ = GetGanttRange(table_);
    LayoutGanttWnd();
  }

  void Select(int row) override {
    curIdx_ = row;
    if (row != kNone) ScrollIntoView(pane(), kRows, row, row + 1);
    pane().Invalidate();
  }

  void TakeNaturalSize() const {
    ResizeChild(child_, {kNaturalWidth * metrics_.charWidth,
                         metrics_.areaTop + kNaturalRows * metrics_.lineHeight});
  }

  // Counts whole rows only, and at least one, so that paging still moves in a very low window.
  int RowsThatFit() const {
    return std::max((pane().ClientRect().bottom - metrics_.areaTop) / metrics_.lineHeight, 1);
  }

  int LeastWidth() const { return (kLeastLabelWidth + kLeastChartWidth) * metrics_.charWidth; }
  int LaidOutWidth() const { return std::max(pane().ClientRect().right, LeastWidth()); }
  int ChartRoom() const { return LaidOutWidth() - kLeastLabelWidth * metrics_.charWidth; }
  // units_ starts out with a width of 1, so this does not divide by zero before the first layout.
  int VisibleUnits() const { return ChartRoom() / units_.width(); }

  // The sideways bar counts units. In a window narrower than its least width, the first of them
  // move the whole window, until its right edge meets the chart's; the rest move the time.
  int Shortfall() const { return std::max(LeastWidth() - pane().ClientRect().right, 0); }
  // Rounded up, so that the lead covers the whole shortfall. With characters 8 wide and a pane of
  // 300, 68 of the 368 pixels are missing, which takes 3 day units of 24. Positions 1 to 3 then
  // shift the window by 24, 48 and 68 while the chart stays at unit 0, and position 4 begins it at
  // unit 1.
  int LeadUnits() const { return (Shortfall() + units_.width() - 1) / units_.width(); }
  int FirstUnit() const { return std::max(pane().Scroll(kUnits).position - LeadUnits(), 0); }
  int ShiftedBy() const {
    return std::min(pane().Scroll(kUnits).position * units_.width(), Shortfall());
  }

  GanttScale EffectiveScale() const {
    if (view().Gantt().scale != GanttScale::kAuto) return view().Gantt().scale;
    return GanttAutoScale(metrics_.charWidth, ChartRoom() - kAutoScaleMargin * metrics_.charWidth,
                          range_);
  }

  // Twice, because each scroll bar takes room and may so call for the other. A chart scrolled in
  // time keeps its first unit when the window narrows or widens past its least width.
  void LayoutGanttWnd() {
    // Setting the scroll extents can resize the pane, and a Resized message leads back here; the
    // flag stops such a nested call. Without a date range there are no units to lay out.
    if (layingOut_ || range_.from == kNoDate) return;
    const ScopedValue layingOut(layingOut_, true);
    // The first unit in time, taken with the old lead before the passes below replace the units
    // and extents.
    const int first = pane().Scroll(kUnits).position - lead_;
    for (int pass = 0; pass < 2; ++pass) {
      SetScrollExtent(pane(), kRows, items_.Count(), RowsThatFit(), 1);
      // Made anew in each pass, since the automatic scale depends on the width that the scroll
      // bars leave. The lead and the visible units below depend on the new unit width.
      units_ = GanttUnits(EffectiveScale(), metrics_.charWidth, range_);
      // The whole lead, even where the chart has fewer units than room for them.
      const int extent = LeadUnits() + std::max(units_.count(), VisibleUnits());
      SetScrollExtent(pane(), kUnits, extent, VisibleUnits(), 1);
    }
    // With an old lead of 3 and a position of 8 the chart began at unit 5; if the lead drops to 0,
    // the position becomes 5.
    if (first > 0 && LeadUnits() != lead_) ScrollViewArea(pane(), kUnits, LeadUnits() + first);
    lead_ = LeadUnits();
    pane().Invalidate();
  }

  // Whole units fill the chart, and the names take the rest.
  void Paint(ui::Canvas& canvas) const {
    const ui::Size client{LaidOutWidth(), pane().ClientRect().bottom};
    const int first = FirstUnit();
    // With characters 8 wide and a pane of 600, the chart has room for 352 pixels, or 14 day units
    // of 24. It takes 336, and the 16 left over widen the names.
    const int width = VisibleUnits() * units_.width();
    const GanttAxis axis{client.width - width, width, units_.ToDay(first),
                         units_.ToDay(first + VisibleUnits())};
    const DayRange reach{units_.ToDay(first - 1), units_.ToDay(first + VisibleUnits() + 1)};
    const ui::Canvas::Clip shifted(canvas, pane().ClientRect(), {-ShiftedBy(), 0});
    PaintGanttWnd(canvas, {view(), table_, metrics_, client, units_.scale(), axis, reach,
                           pane().Scroll(kRows).position, IsActive() ? curIdx_ : kNone});
  }

  bool RunCommand(CommandId id) {
    if (id == kCmdPrint) {
      viewHooks.printGanttView(view(), items_);
    } else if (id >= kCmdScaleDay && id <= kCmdScaleAuto) {
      SetGanttScale(static_cast<GanttScale>(id - kScaleCmdBase));
    } else {
      return false;
    }
    return true;
  }

  void SetGanttScale(GanttScale scale) {
    GanttLyt layout = view().Gantt();
    const GanttScale before = std::exchange(layout.scale, scale);
    view().SetLayout(layout);
    // Choosing the automatic scale again still applies the change, whereas choosing the same fixed
    // scale again stops at the next line.
    if (scale == GanttScale::kAuto) return ApplyChange(kChangedTimeScale);
    if (scale == before) return;
    child_.changed |= kChangedTimeScale;
    // The old position counts units of the old scale. Going back to 0 before the layout also keeps
    // the layout from restoring a first unit that no longer applies.
    ScrollViewArea(pane(), kUnits, 0);
    LayoutGanttWnd();
  }

  bool GanttKeyDown(const ui::KeyDown& key) {
    if (key.Has(ui::kAlt)) return false;
    if (key.Has(ui::kCtrl)) return KeyToScroll(pane(), key);
    // One row less than fits, so that a row of the old page stays in view.
    const int page = std::max(RowsThatFit() - 1, 1);
    switch (key.key) {
      case ui::Key::kUp: MoveSelection(-1); break;
      case ui::Key::kDown: MoveSelection(1); break;
      case ui::Key::kPageUp: MoveSelection(-page); break;
      case ui::Key::kPageDown: MoveSelection(page); break;
      // Moving by the full count overshoots, and MoveSelection clamps it to the first or last row.
      case ui::Key::kHome: MoveSelection(-items_.Count()); break;
      case ui::Key::kEnd: MoveSelection(items_.Count()); break;
      // Left to the base class; otherwise it would reach TypeAhead as a typed character.
      case ui::Key::kSpace: return false;
      default:
        if (key.typed == 0) return KeyToScroll(pane(), key);
        TypeAhead(key.typed);
    }
    return true;
  }

  void MoveSelection(int rows) {
    // With no items the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (items_.Count() > 0) Select(std::clamp(curIdx_ + rows, 0, items_.Count() - 1));
  }

  int RowAt(ui::Point at) const {
    const int row = pane().Scroll(kRows).position + (at.y - metrics_.areaTop) / metrics_.lineHeight;
    // The test against areaTop is needed because division rounds toward zero: with a line height
    // of 16, a point 12 pixels above the rows would otherwise count as the first visible row.
    return at.y >= metrics_.areaTop && row < items_.Count() ? row : kNone;
  }

  void SelectRowAt(ui::Point at) {
    if (RowAt(at) != kNone) Select(RowAt(at));
  }

  void OnDoubleClick(const ui::MouseEvent& mouse) const {
    // Comparing the rows keeps a double click in the header or below the last row from opening the
    // selected item.
    if (mouse.button == ui::MouseButton::kLeft && RowAt(mouse.at) == curIdx_) OpenCurItem();
  }

  const GanttMetrics metrics_;
  GanttTable table_;
  DayRange range_;
  GanttUnits units_;
  int lead_ = 0;  // LeadUnits() when last laid out.
  bool layingOut_ = false;
};

}  // namespace

bool GANTTCHARTWNDPROC(ChildSlot& child, const ChildMsg& message) {
  return ViewWndProc<GanttWnd>(child, message);
}

}  // namespace vantrell
