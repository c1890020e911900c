/*
 * Runs the window of a Calendar view. Keys, menu commands and the button strip all lead to
 * RunCommand, which changes the date, the mode, the time scale or an item. BuildTable reads the
 * items into table_, and ShowTable spreads that table over the days on show; painting and hit
 * tests then work from the result. A step to another date therefore needs ShowTable but no new
 * table. In day mode the rows are drawn in a child pane, the grid, whose scroll position is the
 * top row while curRow_ holds the focus.
 */
#include "views/calendar/calendar_wnd.h"

#include "detail/item_commands.h"
#include "detail/item_windows.h"
#include "engine/settings/prefs.h"
#include "engine/values/date.h"
#include "platform/os/match.h"
#include "platform/ui/application.h"
#include "resources/commands.h"
#include "resources/messages/calendar.h"
#include "resources/messages/common.h"
#include "resources/strings/calendar.h"
#include "shell/child_windows.h"
#include "shell/messages.h"
#include "shell/scrolling.h"
#include "views/calendar/cal_dates.h"
#include "views/calendar/cal_paint.h"
#include "views/calendar/cal_row_commands.h"
#include "views/calendar/nav_strip.h"
#include "views/color/color_view_wnd.h"
#include "views/dialogs/date_layout.h"
#include "views/hooks.h"

namespace vantrell {
namespace {

constexpr ui::Axis kRows = ui::Axis::kVertical;
using enum ui::Axis;

// The scale commands follow the order of kCalTimeScales, so a place in the array is also the
// offset from the first command. RunCommand turns this round. The scale must be in the array, or
// the offset would be the array's size.
CommandId GetCalScaleCmd(int minutes) {
  const auto place = std::ranges::find(kCalTimeScales, minutes) - kCalTimeScales.begin();
  return kCmdScale5Minutes + static_cast<int>(place);
}

// The command that a key stands for, or 0.
CommandId CalKeyCmd(const ui::KeyDown& key) {
  const bool ctrl = key.Has(ui::kCtrl);
  const bool shift = key.Has(ui::kShift);
  switch (key.key) {
    // Without Ctrl the page keys stand for no command, and OnKey passes them on to scroll the
    // grid.
    case ui::Key::kPageUp: return ctrl ? kCmdPreviousYear : 0;
    case ui::Key::kPageDown: return ctrl ? kCmdNextYear : 0;
    case ui::Key::kLeft:
      // Ctrl is tested before Shift, so Ctrl+Shift+Left steps by a month.
      return ctrl ? kCmdPreviousMonth : shift ? kCmdPreviousItemDay : kCmdPreviousDay;
    case ui::Key::kRight: return ctrl ? kCmdNextMonth : shift ? kCmdNextItemDay : kCmdNextDay;
    case ui::Key::kDelete: return kCmdDeleteItem;
    default: return 0;
  }
}

class CalendarWnd : public ColorViewWnd {
 public:
  // The strip's buttons send PIM_COMMAND to this very window, so a button press takes the same way
  // through Proc as any other command.
  explicit CalendarWnd(ChildSlot& child)
      : ColorViewWnd(child),
        grid_(ui::Pane::Create(child.client)),
        strip_(child.client, [this](CommandId id) { SendToChild(child_, PIM_COMMAND{id}); }) {
    grid_.SetId(kCalGridId);
    grid_.OnEvent([this](const ui::Event& event) { return GridProc(event); });
  }

  bool Proc(const ChildMsg& message) override {
    // What is handled here does not reach the base class. A command or key for which the handler
    // answers false does.
    if (Match(
            message, [&](const PIM_COMMAND& command) { return RunCommand(command.id); },
            [&](const ui::Paint& paint) { Paint(paint.canvas); },
            [&](const ui::KeyDown& key) { return OnKey(key); },
            [&](const PIM_CHOOSEITEM& choose) { choose.item = ChosenItem(); },
            [&](const ui::MouseDown& mouse) { OnClick(mouse.at); },
            [&](const ui::DoubleClick& mouse) { OnClick(mouse.at); })) {
      return true;
    }
    // To these messages the window only adds something after the base class has dealt with them,
    // so the result of the second Match is dropped and the base class's answer stands.
    const bool handled = ColorViewWnd::Proc(message);
    Match(
        message, [&](const PIM_BUILDCHILD&) { Build(); },
        [&](const ui::Resized&) { PlaceControls(); }, [&](const ui::Scrolled&) { PlaceControls(); },
        [&](const PIM_ACTIVATE&) { grid_.Invalidate(); },
        [&](const PIM_QUERYSTATE& query) { FillState(query.state); },
        [&](const PIM_NEWDAY&) { strip_.ShowToday(); },
        [&](const PIM_INTLCHANGED&) {
          strip_.ShowToday();
          ShowTable();  // The week may begin on another day.
        });
    return handled;
  }

 private:
  CalViewLyt Layout() const { return view().Calendar(); }
  bool InDayMode() const { return Layout().mode == CalMode::kDay; }
  // Worked out afresh on each call from the client size and the scroll positions, so there is no
  // stored geometry to go stale.
  CalGeometry Geometry() const {
    return CalGeometry(pane().ClientRect().Extent(),
                       {pane().Scroll(kHorizontal).position, pane().Scroll(kVertical).position});
  }
  CalScene Scene() const {
    return {view(), table_.colors, spread_, Geometry(), date_, firstWeekday_};
  }
  int FirstRow() const { return grid_.Scroll(kRows).position; }
  // Row 3 at a scale of 60 minutes gives 180, which is 03:00.
  MinOfDay FocusTime() const { return curRow_ * Layout().timeScale; }
  // Outside day mode the spread has no rows, so the bounds check gives an empty list and the item
  // commands find nothing to act on. The result is a copy, which survives a new spread_ made while
  // a dialog is open.
  std::vector<ObjNum> FocusItems() const {
    return curRow_ < std::ssize(spread_.rowItems) ? spread_.rowItems[curRow_]
                                                  : std::vector<ObjNum>{};
  }

  const ColorCoding& colors() const override { return table_.colors; }
  Message FldsMissingMsg() const override { return kMsgCalFldsMissing; }
  bool EditLayout() override { return ShowCalLayoutDlg(view()); }
  void Select(int) override {}  // The selection follows the focus row, not the items.
  // The last item of the row when there are several. Commands that open an item go through
  // ChosenItem instead.
  ObjNum CurItem() const override { return FocusItems().empty() ? kNone : FocusItems().back(); }

  void BuildTable() override {
    table_ = BuildCalItemTable(view(), items_.order);
    // Posted, so that the message appears after the rebuild and not in the middle of it. The
    // incomplete table is still used.
    if (!table_.complete) ui::Post(child_.frame, [] { ShowPimMsg(kMsgDetailNotFound); });
  }

  // Brings one entry up to date. The spread still shows the old state until ShowTable runs.
  void UpdateTable(ObjNum item, int index) override { UpdCalItem(table_, view(), item, index); }

  // Derives what is on show from the table, the layout and the date, so it must run after a change
  // to one of them. The first weekday is read once here and kept, so that the spread, the painting
  // and the hit tests agree on where a week begins.
  void ShowTable() override {
    firstWeekday_ = Prefs.firstWeekday;
    spread_ = SpreadCalItems(table_, Layout(), date_, firstWeekday_);
    strip_.ShowMode(Layout().mode);
    grid_.Show(InDayMode());
    grid_.Invalidate();
    pane().Invalidate();
  }

  void Build() {
    // The base class has handled the message before this, and there is nothing to size if the
    // child is no longer open.
    if (!child_.IsOpen()) return;
    ResizeChild(child_, Geometry().OpeningSize(legend().Extent()));
    PlaceControls();
    GoToStartTime();
  }

  // A window smaller than the calendar scrolls over it; each bar that appears takes room from the
  // other axis, hence the second round.
  void PlaceControls() const {
    for (const ui::Axis axis : {kVertical, kHorizontal, kVertical}) {
      // Read anew in each round, because a bar set in the round before changes the client area.
      // Say 290 pixels are needed and 300 are there: no vertical bar. If a horizontal bar then
      // takes 17, only 283 are left, and the third pass adds the vertical bar.
      const CalGeometry geometry = Geometry();
      const ui::Size client = pane().ClientRect().Extent();
      if (axis == kVertical) {
        SetScrollExtent(pane(), axis, geometry.LeastSize().height, client.height,
                        geometry.lineHeight());
      } else {
        SetScrollExtent(pane(), axis, geometry.LeastSize().width, client.width,
                        geometry.charWidth());
      }
    }
    const CalGeometry geometry = Geometry();
    grid_.Move(geometry.GridPane());
    strip_.Place(geometry);
    legend().Place();
    pane().Invalidate();
  }

  // The three item flags follow the focus row, so they are off for an empty row and in week and
  // month mode.
  void FillState(ChildState& state) const {
    state.canEditItem = state.canCopyItem = state.canDeleteItem = CurItem() != kNone;
    state.timeScale = GetCalScaleCmd(Layout().timeScale);
    state.displayMode = CalModeCmd(Layout().mode);
  }

  void Paint(ui::Canvas& canvas) const {
    // A paint can come before the first ShowTable, when there is no spread yet.
    if (spread_.colors.empty()) return;
    PaintCalWnd(canvas, Scene());
    NavStrip::PaintLabels(canvas, Geometry());
  }

  bool RunCommand(CommandId id) {
    // Relies on the scale commands having consecutive numbers: the first command plus 2 picks
    // kCalTimeScales[2].
    if (id >= kCmdScale5Minutes && id <= kCmdScale60Minutes) {
      SetCalTimeScale(kCalTimeScales[id - kCmdScale5Minutes]);
      return true;
    }
    switch (id) {
      case kCmdPrint: viewHooks.printCalView(view(), items_, date_); break;
      case kCmdStartTime: EditCalStartTime(); break;
      case kCmdDaily: SetMode(CalMode::kDay); break;
      case kCmdWeekly: SetMode(CalMode::kWeek); break;
      case kCmdMonthly: SetMode(CalMode::kMonth); break;
      // Today and the steps to a day with items switch to day mode; the plain steps by day, month
      // and year keep the mode.
      case kCmdToday: OpenDay(GetToday()); break;
      case kCmdPreviousDay:
      case kCmdNextDay: SetDate(StepCalDate(date_, DateStep::kDay, id == kCmdNextDay)); break;
      case kCmdPreviousMonth:
      case kCmdNextMonth: SetDate(StepCalDate(date_, DateStep::kMonth, id == kCmdNextMonth)); break;
      case kCmdPreviousYear:
      case kCmdNextYear: SetDate(StepCalDate(date_, DateStep::kYear, id == kCmdNextYear)); break;
      case kCmdPreviousItemDay:
      case kCmdNextItemDay: OpenDay(FindItemDay(table_, date_, id == kCmdNextItemDay)); break;
      default: return RunItemCommand(id);
    }
    return true;
  }

  bool RunItemCommand(CommandId id) {
    switch (id) {
      case kCmdAddItem: AddCalItemAtRow(view(), date_, FocusTime()); break;
      case kCmdEditItem: WithChosenItem(OpenObjDetailWnd); break;
      case kCmdCopyItem: WithChosenItem(OpenObjCopyWnd); break;
      case kCmdClear:
      case kCmdDeleteItem: WithChosenItem(DeleteObjConfirm); break;
      case kCmdCut:
      case kCmdCopy:
        ui::SetClipboardText(CalRowText(FocusTime(), {category(), CurItem()}));
        if (id == kCmdCut) WithChosenItem(DeleteObjConfirm);
        break;
      // Counts as handled, so the command does not go on to the base class.
      case kCmdDeleteAllItems: break;  // Most of them are out of sight.
      default: return false;
    }
    return true;
  }

  // One of the items of the focus row, kNone when it has none or the user cancels.
  ObjNum ChosenItem() const {
    if (CurItem() == kNone) return kNone;
    const ObjNum item = ChooseCalItem(category(), FocusItems());
    // While the user chooses, messages can still close the child or remove the item, so both are
    // checked again before the item is used.
    return child_.IsOpen() && items_.set.Has(item) ? item : kNone;
  }

  // An empty row brings a message, but a cancelled choice ends silently.
  void WithChosenItem(const std::function<void(ObjRef)>& act) const {
    if (CurItem() == kNone) return ShowPimMsg(kMsgSelectCalItem);
    if (const ObjNum item = ChosenItem(); item != kNone) act({category(), item});
  }

  void OpenFocusRow() { RunItemCommand(CurItem() == kNone ? kCmdAddItem : kCmdEditItem); }

  template <typename Value>
  void ChangeLayout(Value CalViewLyt::*setting, Value value, ViewChange change) {
    // The layout is changed in a copy and written back whole. std::exchange returns the old value,
    // so the change flag is set only for a real change: choosing week mode in week mode leaves
    // child_.changed alone.
    CalViewLyt layout = Layout();
    if (std::exchange(layout.*setting, value) != value) child_.changed |= change;
    view().SetLayout(layout);
    ShowTable();
  }

  void SetMode(CalMode mode) { ChangeLayout(&CalViewLyt::mode, mode, kChangedDisplayMode); }

  void SetDate(DayNum day) {
    // kNoDate stands for no day, as when a click misses the small month, and keeps the present
    // date.
    if (day != kNoDate) date_ = day;
    ShowTable();
  }

  void OpenDay(DayNum day) {
    SetDate(day);
    SetMode(CalMode::kDay);
  }

  // The focus and the top of the grid stay at their times.
  void SetCalTimeScale(int minutes) {
    // Both times must be taken before the layout changes, since rows count in units of the scale.
    // Row 114 at 5 minutes is minute 570, or 09:30; at 60 minutes the division gives row 9, which
    // begins at 09:00. Until ShowRows runs, curRow_ still counts in the old scale.
    const MinOfDay focus = FocusTime();
    const MinOfDay top = FirstRow() * Layout().timeScale;
    ChangeLayout(&CalViewLyt::timeScale, minutes, kChangedTimeScale);
    ShowRows(FirstCalRow(top, minutes), focus / minutes);
  }

  void EditCalStartTime() {
    if (!ShowCalStartTimeDlg(view())) return;
    child_.changed |= kChangedStartTime;
    GoToStartTime();
  }

  void GoToStartTime() {
    // The focus goes to the top row shown, which is earlier than the start time if the grid would
    // otherwise pass midnight.
    const int row = FirstCalRow(Layout().startTime, Layout().timeScale);
    ShowRows(row, row);
  }

  void ShowRows(int first, int focus) {
    curRow_ = focus;
    // At 60 minutes a day has 24 rows, of which 19 are shown, so the position goes up to 5 and the
    // last row in sight is row 23.
    grid_.SetScroll(kRows, {first, CalRowCount(Layout().timeScale) - kCalGridRows, kCalGridRows});
    grid_.Invalidate();
  }

  void SelectCalRow(int row) {
    // The clamp lets callers pass a row beyond either end: Up on row 0 passes -1 and stays on row
    // 0.
    curRow_ = std::clamp(row, 0, CalRowCount(Layout().timeScale) - 1);
    ScrollIntoView(grid_, kRows, curRow_, curRow_ + 1);
    grid_.Invalidate();
  }

  bool OnKey(const ui::KeyDown& key) {
    // Combinations with Alt are left to the base class.
    if (key.Has(ui::kAlt)) return false;
    if (const CommandId id = CalKeyCmd(key)) return RunCommand(id);
    switch (key.key) {
      case ui::Key::kEnter:
      case ui::Key::kSpace: InDayMode() ? OpenFocusRow() : SetMode(CalMode::kDay); return true;
      case ui::Key::kUp:
      case ui::Key::kDown:
        // In week and month mode the arrows do nothing, yet still count as handled.
        if (InDayMode()) SelectCalRow(curRow_ + (key.key == ui::Key::kUp ? -1 : 1));
        return true;
      default: return InDayMode() && KeyToScroll(grid_, key);
    }
  }

  void OnClick(ui::Point at) {
    // The geometry and the month are taken before SetDate, so that the click is read against what
    // was on screen when it came. A day of the small month changes the date and keeps the mode; a
    // day of the week or month display opens in day mode.
    const CalGeometry geometry = Geometry();
    const MonthGrid month = CalcMonthGrid(date_, firstWeekday_);
    SetDate(geometry.MiniDayAt(at, month));
    if (InDayMode()) return;
    const DayNum day = Layout().mode == CalMode::kWeek ? geometry.WeekDayAt(at, spread_.firstDay)
                                                       : geometry.MonthDayAt(at, month);
    if (day == kNoDate) return;
    OpenDay(day);
    gridJustShown_ = true;
  }

  bool GridProc(const ui::Event& event) {
    return Match(
        event,
        [&](const ui::Paint& paint) {
          DrawDayGrid(paint.canvas, Scene(), {FirstRow(), curRow_, IsActive()});
        },
        [&](const ui::Scrolled&) { grid_.Invalidate(); },
        [&](const ui::MouseDown& mouse) { OnGridClick(mouse); },
        [&](const ui::DoubleClick& mouse) {
          // Must be worked out before OnGridClick, which clears gridJustShown_. The row is
          // selected next, so that OpenFocusRow acts on the row under the mouse.
          const bool opens = !gridJustShown_ && mouse.button == ui::MouseButton::kLeft;
          OnGridClick(mouse);
          if (opens) OpenFocusRow();
        });
  }

  void OnGridClick(const ui::MouseEvent& mouse) {
    gridJustShown_ = false;
    // The rows begin one pixel down. With rows of 16 pixels, y = 16 is still place 0 and y = 17 is
    // place 1. Division rounds toward zero, so a small negative y would also give place 0; hence
    // the separate test of y.
    const int place = (mouse.at.y - 1) / Geometry().RowHeight();
    if (mouse.at.y >= 0 && place < kCalGridRows) SelectCalRow(FirstRow() + place);
  }

  ui::Pane grid_;  // The rows of day mode; its scroll position is the first row shown.
  NavStrip strip_;
  // Not limited to the days on show: FindItemDay searches it for the next day with items.
  CalTable table_;
  CalSpread spread_;
  DayNum date_ = GetToday();
  int firstWeekday_ = 0;
  // Counts in rows of the present time scale and is kept while another mode is shown.
  int curRow_ = 0;
  // A double click on a day of the week or the month ends in the grid, and must not add an item.
  bool gridJustShown_ = false;
};

}  // namespace

bool CALENDARWNDPROC(ChildSlot& child, const ChildMsg& message) {
  return ViewWndProc<CalendarWnd>(child, message);
}

}  // namespace vantrell
