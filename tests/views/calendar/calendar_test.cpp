#include "resources/dialogs/calendar.h"
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "engine/schema/calendar_map.h"
#include "engine/values/time_of_day.h"
#include "platform/os/scope_exit.h"
#include "resources/commands.h"
#include "resources/dialogs/preferences.h"
#include "resources/strings/calendar.h"
#include "shell/main_window.h"
#include "shell/scrolling.h"
#include "tests/views/calendar/schedule_test.h"
#include "views/calendar/cal_geometry.h"
#include "views/calendar/calendar_wnd.h"
#include "views/color/legend_wnd.h"
#include "views/hooks.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using namespace testing;
using ui::Key;

class CalendarTest : public ScheduleTest {
 protected:
  ChildSlot& OpenCalendar() { return Open(ViewType::kCalendar, events); }
  ui::Window Grid() { return Window().Control(kCalGridId); }
  std::vector<std::string> Rows() { return user.PaintedTexts(Grid()); }
  std::string Title() { return Texts().front(); }
  static CalGeometry Geometry() { return CalGeometry(Pane().ClientRect().Extent()); }

  std::string CopiedRow() {
    user.Menu("Edit", "Copy");
    return ui::ClipboardText().text;
  }
};

TEST_F(CalendarTest, MovesThroughDatesAndModes) {
  AddAt("Dentist", 40, "9:00AM");
  OpenCalendar();
  EXPECT_EQ(Title(), "Wednesday, March 11, 2026");
  EXPECT_EQ(Rows().front(), "9:00AM");
  user.Press(Key::kLeft);
  user.Press(Key::kRight, ui::kCtrl);
  Window().Click(kCmdPreviousYear.id);
  EXPECT_EQ(Title(), "Thursday, April 10, 2025");
  user.Click(Pane(), Geometry().MiniCell(0).Center());
  user.Click(Window().Control(kCmdNextDay), {5, 5}, 0, ui::MouseButton::kRight);
  EXPECT_EQ(Title(), "Monday, April 20, 2026");
  EXPECT_EQ(Selected(), "Dentist");

  Window().Click("Week");
  EXPECT_EQ(Title(), "Week of April 19, 2026");
  EXPECT_TRUE(user.MenuChecked("Options", "Display Mode > Weekly"));
  user.Click(Pane(), At("Fri 24"));
  EXPECT_EQ(Title(), "Friday, April 24, 2026");
  user.Menu("Options", "Display Mode > Monthly");
  user.Click(Pane(), Geometry().MonthCell(7, 5).Center());
  EXPECT_EQ(Title(), "Sunday, April 5, 2026");
  Window().Click("Month");
  Window().Click(kCmdToday.id);
  EXPECT_EQ(Title(), "Wednesday, March 11, 2026");
}

TEST_F(CalendarTest, AnOpenCalendarFollowsTheWeekStartAtOnce) {
  OpenCalendar();
  Window().Click("Week");
  EXPECT_EQ(Title(), "Week of March 8, 2026");
  user.Menu("Tools", "Preferences > Calendar...", [](UserDialog dlg) {
    dlg.Pick(res::calendar_prefs::kWeekStart, "Monday");
    dlg.Click("Save");
  });
  EXPECT_EQ(Title(), "Week of March 9, 2026");
}

TEST_F(CalendarTest, KeepsTheTimeWhenTheScaleChangesAndSavesItsSettings) {
  using res::cal_start_time::kTime;
  AddAt("Standup", 0, "9:30AM");
  const ChildSlot& child = OpenCalendar();
  user.Press(Key::kDown);
  user.Menu("Options", "Time Scale > 15 Minutes");
  EXPECT_EQ(CopiedRow(), "9:30AM - Standup\r\n");
  user.Menu("Options", "Time Scale > 60 Minutes");
  for (int n = 0; n < 20; ++n) user.Press(Key::kDown);
  EXPECT_EQ(CopiedRow(), "11:00PM - (unscheduled)\r\n");
  user.Menu("Options", "Start Time...", [&](UserDialog dlg) {
    dlg.Type(kTime, "soon");
    dlg.Click("OK", InfoBox(212));
    dlg.Type(kTime, "5:01AM");
    dlg.Click("OK", Box("is 5:00AM."));
    dlg.Type(kTime, "3:00AM\n");
  });
  EXPECT_EQ(child.changed & ~kChangedNewView, kChangedTimeScale | kChangedStartTime);
  user.Menu("Views", "Save View...", SavesAs("Diary"));
  Restart();
  OpenView(FindViewByName("Diary"));
  Settle();
  EXPECT_THAT(Rows(), IsSupersetOf({"3:00AM", "Standup", "9:00PM"}));
}

TEST_F(CalendarTest, AddsAnItemAtAnEmptyRowAndAsksWhichOfSeveral) {
  AddAt("Zoo", 0, "9:00AM");
  AddAt("Bank", 0, "9:15AM");
  ChildSlot& calendar = OpenCalendar();
  Expecting({[&](UserDialog dlg) {
              EXPECT_THAT(dlg.Entries(res::cal_select_item::kList), ElementsAre("Bank", "Zoo"));
              dlg.DoubleClick(res::cal_select_item::kList, "Zoo");
            }},
            [&] { user.DoubleClick(Grid(), user.Find(Grid(), "(multiple)")); });
  ASSERT_EQ(ActiveChild()->kind, ChildKind::kItemDetail);
  EXPECT_EQ(Selected(), "Zoo");
  CloseChildWnd(*ActiveChild());

  user.DoubleClick(Grid(), user.Find(Grid(), "2:30PM"));
  ASSERT_EQ(ActiveChild()->kind, ChildKind::kAddItem);
  user.Type("Tea");
  Window().Click("Save");
  ActivateChildWnd(calendar);
  EXPECT_EQ(CopiedRow(), "2:30PM - Tea\r\n");
}

// An agent of the Agents menu works on one item: of several in the row, the one that the user
// picks.
TEST_F(CalendarTest, AMenuAgentTakesTheItemThatTheUserPicks) {
  Rule rule;
  rule.record.name = "Remind";
  rule.record.active = true;
  rule.record.trigger.category = events;
  rule.record.trigger.data = MenuPickTrig{.text = "Remind"};
  StatusBarMessageAct show;
  ASSERT_TRUE(SetRuleStr(show.message, rule.strings, "About (%Name%)"));
  rule.record.actions[0] = {.source = ActSource::kTrigger, .data = show};
  const RuleStoreResult added = AddRule(rule);
  ASSERT_TRUE(added.ok());
  AddAt("Zoo", 0, "9:00AM");
  AddAt("Bank", 0, "9:15AM");
  OpenCalendar();
  user.Click(Grid(), user.Find(Grid(), "2:30PM"));
  Expecting({InfoBox(211)}, [&] { RunRuleMenuPick(added.agent); });

  user.Click(Grid(), user.Find(Grid(), "(multiple)"));
  Expecting({[](UserDialog dlg) { dlg.DoubleClick(res::cal_select_item::kList, "Zoo"); }},
            [&] { RunRuleMenuPick(added.agent); });
  EXPECT_EQ(user.StatusText(), "About Zoo");
  Expecting({Clicks("Cancel")}, [&] { RunRuleMenuPick(added.agent); });
  EXPECT_EQ(ReadAgentLog().size(), 1);  // Cancel fires nothing.
}

TEST_F(CalendarTest, DeletesOnlyWhatIsInSight) {
  const ObjNum lunch = AddAt("Lunch", 0, "9:00AM");
  OpenCalendar();
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kDeleted, people, lunch});
  Window().Click("Week");
  user.Press(Key::kDelete, 0, InfoBox(211));
  user.Menu("Edit", "Cut", InfoBox(211));
  user.Press(Key::kEnter);
  user.Press(Key::kDelete, 0, Box("'Lunch'", "Yes"));
  EXPECT_THAT(Rows(), Not(Contains("Lunch")));
  EXPECT_EQ(Selected(), "");
}

TEST_F(CalendarTest, AsksForMissingFields) {
  using namespace res::date_layout;
  ViewRec view = OpenCalendar().view;
  view.name = "Broken";
  view.SetLayout(CalViewLyt{.startTimeFld = kFldSlots - 1});
  const ViewNum slot = AddViewRec(view);
  Expecting({InfoBox(208), Clicks("Cancel")}, [&] { EXPECT_EQ(OpenView(slot), nullptr); });
  const Script picksEndDate = [](UserDialog dlg) {
    dlg.Pick(kField, "End Date");
    dlg.Click("OK", InfoBox(209));
  };
  Expecting({InfoBox(208), picksEndDate}, [&] { OpenView(slot); });
  EXPECT_EQ(ActiveChild()->view.Calendar().dateFld, FindFldByName(events, "End Date"));
  EXPECT_EQ(ActiveChild()->view.Calendar().startTimeFld, FindFldByName(events, "Start Time"));
  EXPECT_EQ(ActiveChild()->changed, kChangedLayout);
}

TEST_F(CalendarTest, SavesTheTimeConflictLayout) {
  OpenCalendar();
  user.Menu("Category", "Time Conflict...", [](UserDialog dlg) {
    dlg.Check(res::date_layout::kConflicts);
    dlg.Click("Save");
  });
  EXPECT_TRUE(ReadCalLyt(events)->inForce && ReadCalLyt(events)->checksConflicts);
  Open(ViewType::kReport, people);
  user.Menu("Category", "Time Conflict...", [](UserDialog dlg) {
    dlg.Click("Save", InfoBox(204));
    dlg.Click("Cancel");
  });
}

TEST_F(CalendarTest, PaintsABusyMonth) {
  const std::array names{"Quarterly review of the sales team", "Call Ann", "Train to Leeds",
                         "Dinner at Moss's"};
  const std::array kinds{"Meeting", "Call", "Travel", "Social"};
  for (int n = 0; n < 110; ++n) {
    const int hour = 7 + n * 5 % 13;
    const auto time = [](int hours) { return FormatTime(hours * 60); };
    AddAt(names[n * 7 % 9 % 4], n * 11 % 29 - 9, time(hour), time(hour + 1 + n % 3),
          kinds[n * 7 % 9 % 4]);
  }
  const ScopedValue hooks(viewHooks, ViewHooks{});
  viewHooks.itemHasRuleAlarm = [](ObjRef ref) { return ref.item % 2 == 0; };
  OpenCalendar();
  ColorBy("Kind");
  user.Menu("Options", "Show Legend");
  for (const std::string mode : {"Week", "Month", "Day"}) {
    Window().Click(mode);
    Screenshot(PimMainWnd, "calendar-" + mode);
    EXPECT_THAT(Title(), HasSubstr("March"));
  }
  EXPECT_THAT(Rows(), Contains(names[0]));
}

// Scrolled to its far corner, a small window shows the foot of the side panel, where the legend
// lies clear of the buttons.
TEST_F(CalendarTest, ASmallWindowScrollsAndKeepsTheLegendBelowTheButtons) {
  ChildSlot& child = OpenCalendar();
  ColorBy("Kind");
  user.Menu("Options", "Show Legend");
  ResizeChild(child, {240, 160});
  Settle();
  for (const ui::Axis axis : {ui::Axis::kHorizontal, ui::Axis::kVertical}) {
    const int last = Pane().Scroll(axis).maximum;
    ASSERT_GT(last, 0);
    ScrollViewArea(Pane(), axis, last);
    SendToChild(child, ui::Scrolled{axis, last});
  }
  const ui::Rect legend = Window().Control(kLegendId).Bounds();
  EXPECT_GE(legend.top, Window().Control(kCmdWeekly.id).Bounds().bottom);
  EXPECT_EQ(Pane().ClientRect().Intersection(legend), legend);
  // What is painted moves with the buttons.
  const ui::Rect nextDay = Window().Control(kCmdNextDay.id).Bounds();
  EXPECT_TRUE(nextDay.Contains({nextDay.left, At("Day").y}));
}

}  // namespace
}  // namespace vantrell
