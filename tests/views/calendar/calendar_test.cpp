#include "resources/dialogs/calendar.h"
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "engine/schema/calendar_map.h"
#include "engine/values/time_of_day.h"
#include "platform/os/format.h"
#include "platform/os/scope_exit.h"
#include "platform/ui/application.h"
#include "resources/commands.h"
#include "resources/dialogs/preferences.h"
#include "resources/strings/calendar.h"
#include "shell/main_window.h"
#include "shell/palette.h"
#include "shell/scrolling.h"
#include "tests/views/calendar/schedule_test.h"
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
  // The window is laid out in the average character width and the line height of this font.
  const int cw = ui::ScreenMetrics().averageWidth;
  const int lh = ui::ScreenMetrics().lineHeight;

  ChildSlot& OpenCalendar() { return Open(ViewType::kCalendar, events); }
  ui::Window Grid() { return Window().Control(kCalGridId); }
  std::vector<std::string> Rows() { return user.PaintedTexts(Grid()); }
  std::string Title() { return Texts().front(); }

  // The nth text of the window that reads so; the small month comes first.
  ui::Rect Painted(const std::string& text, int nth = 0) {
    for (const PaintedText& painted : user.Painted(Pane())) {
      if (painted.text == text && nth-- == 0) return painted.box;
    }
    ADD_FAILURE() << "No " << text;
    return {};
  }

  // The day bar, and in week mode the column of each day, from 6:00 to 24:00.
  ui::Rect Column(int day) const {
    const int top = 30 * lh / 8;
    return {4 * cw + 38 * cw * day / 4, top, 6 * cw + 38 * cw * day / 4, top + 18 * lh + 1};
  }

  static std::vector<ui::Rect> Boxes(const std::vector<ui::DrawnShape>& shapes,
                                     ui::DrawnShape::Kind kind) {
    std::vector<ui::Rect> boxes;
    for (const ui::DrawnShape& shape : shapes) {
      if (shape.kind == kind) boxes.push_back(shape.box);
    }
    return boxes;
  }

  // Whether the ticks of the hours 6 to 24 stand at the column's left, a line apart, each hour
  // ending at its tick and centred on it.
  void ExpectHourTicks(const ui::Rect& column) {
    const std::vector<ui::Rect> fills = Boxes(user.PaintedShapes(Pane()), ui::DrawnShape::kFill);
    const std::vector<PaintedText> texts = user.Painted(Pane());
    const int tick = column.left - cw / 3;
    for (int i = 0; i <= 18; ++i) {
      const int y = column.top + i * lh;
      EXPECT_THAT(fills, Contains(ui::Rect{tick, y, column.left, y + 1}));
      const std::string hour = Format("%2d", i <= 6 ? 6 + i : i - 6);
      EXPECT_TRUE(std::ranges::any_of(texts,
                                      [&](const PaintedText& text) {
                                        return text.text == hour && text.box.right == tick &&
                                               std::abs(text.box.Center().y - y) <= 1;
                                      }))
          << hour << " at " << y;
    }
  }

  std::string CopiedRow() {
    user.Menu("Edit", "Copy");
    return ui::ClipboardText().text;
  }
};

// Pointing at a button of the strip shows its help; a menu opened over it keeps its own.
TEST_F(CalendarTest, AMenuOpenedOverTheStripKeepsItsOwnHelp) {
  OpenCalendar();
  const ui::Window year = Window().Control(kCmdPreviousYear);
  user.Hover(year, {5, 5});
  EXPECT_EQ(user.StatusText(), kCmdPreviousYear.help);
  user.Press(ui::CharKey('F'), ui::kAlt);
  user.MouseTakenByMenu(year, {5, 5});
  EXPECT_EQ(user.StatusText(), kCmdOpenDatabase.help);
  user.Press(Key::kEscape);
  user.Press(Key::kEscape);
}

TEST_F(CalendarTest, MovesThroughDatesAndModes) {
  AddAt("Dentist", 40, "9:00AM");
  OpenCalendar();
  EXPECT_EQ(Title(), "Wednesday, March 11, 2026");
  EXPECT_EQ(Rows().front(), "9:00AM");
  user.Press(Key::kLeft);
  user.Press(Key::kRight, ui::kCtrl);
  Window().Click(kCmdPreviousYear.id);
  EXPECT_EQ(Title(), "Thursday, April 10, 2025");
  // The 1st of April 2025 is a Tuesday: two columns to its left lies an empty cell.
  user.Click(Pane(), Painted("1").Center() - ui::Point{2 * 3 * cw, 0});
  user.Click(Window().Control(kCmdNextDay), {5, 5}, 0, ui::MouseButton::kRight);
  EXPECT_EQ(Title(), "Monday, April 20, 2026");
  EXPECT_EQ(Selected(), "Dentist");

  Window().Click("Week");
  EXPECT_EQ(Title(), "Week of April 19, 2026");
  EXPECT_TRUE(user.MenuChecked("Options", "Display Mode > Weekly"));
  user.Click(Pane(), Painted("F", 1).Center() + ui::Point{0, lh});
  EXPECT_EQ(Title(), "Friday, April 24, 2026");
  user.Menu("Options", "Display Mode > Monthly");
  user.Click(Pane(), Painted("5", 1).Center() + ui::Point{2 * cw, 0});
  EXPECT_EQ(Title(), "Sunday, April 5, 2026");
  Window().Click("Month");
  Window().Click(kCmdToday.id);
  EXPECT_EQ(Title(), "Wednesday, March 11, 2026");
}

// The window is laid out in characters and lines of its font, at fixed places: a larger window
// leaves the rest empty.
TEST_F(CalendarTest, DrawsTheDayWhereItsCharactersFall) {
  const ScopedValue hooks(viewHooks, ViewHooks{});
  viewHooks.itemHasRuleAlarm = [](ObjRef) { return true; };
  AddAt("Dentist", 0, "9:00AM", "10:00AM");
  AddAt("Call Ann", 0, "9:30AM", "", "Call");
  AddAt("Train", 0, "9:30AM", "", "Travel");
  ChildSlot& child = OpenCalendar();
  ColorBy("Kind");
  const int rowHeight = lh + 1;

  // The title, twice the font's size unless its characters come out wider than two, centred
  // across 85 characters.
  const PaintedText title = user.Painted(Pane()).front();
  EXPECT_EQ(title.text, "Wednesday, March 11, 2026");
  const int twice = 2 * ui::UiFont().size;
  const bool wide = ui::ScreenMetrics({.size = twice}).averageWidth > 2 * cw;
  EXPECT_NEAR(ui::ScreenMetrics(title.font).height, lh * (wide ? 160 : 200) / 100, 1);
  EXPECT_EQ(title.font, ui::Font{.size = title.font.size});
  EXPECT_NEAR(title.box.left + title.box.right, 85 * cw, 1);
  EXPECT_NEAR(title.box.top + title.box.bottom, 2 * lh / 8 + 18 * lh / 8, 1);

  // The day bar from 6:00 to 24:00, with 9:00 to 10:00 blue and the 9:30 row striped.
  const ui::Rect bar = Column(0);
  const std::vector<ui::DrawnShape> shapes = user.PaintedShapes(Pane());
  EXPECT_THAT(Boxes(shapes, ui::DrawnShape::kOutline), Contains(bar));
  ExpectHourTicks(bar);
  const auto rowOfBar = [&](int row) { return bar.top + row * bar.Height() / 36; };
  EXPECT_THAT(shapes,
              Contains(AllOf(Field(&ui::DrawnShape::box,
                                   ui::Rect{bar.left + 1, rowOfBar(6), bar.right - 1, rowOfBar(7)}),
                             Field(&ui::DrawnShape::color, kPalette[3]))));

  // The grid, and its scroll bar at 64 characters.
  ASSERT_EQ(Grid().Bounds(),
            (ui::Rect{8 * cw, 3 * lh, 64 * cw + ui::ScrollBarWidth(), 22 * lh + 20}));
  ASSERT_EQ(Grid().ClientRect().Width(), 56 * cw);
  const std::vector<ui::DrawnShape> grid = user.PaintedShapes(Grid());
  const std::vector<ui::Rect> fills = Boxes(grid, ui::DrawnShape::kFill);
  for (int i = 0; i <= 19; ++i) {
    EXPECT_THAT(fills, Contains(ui::Rect{0, i * rowHeight, 56 * cw, i * rowHeight + 1}));
  }
  for (const int x : {0, 9, 11, 14}) {
    EXPECT_THAT(fills, Contains(ui::Rect{x * cw, 0, x * cw + 1, 19 * rowHeight + 1}));
  }
  // Row 1, 9:30, starts three items: three stripes, a mark of their alarms and no name.
  const int top = rowHeight + 1;
  const int stripe = (2 * cw - 1) / 3;
  for (const auto& [n, left, right, color] : {std::tuple{0, 9 * cw + 1, 9 * cw + 1 + stripe, 3},
                                              {1, 9 * cw + 1 + stripe, 9 * cw + 1 + 2 * stripe, 14},
                                              {2, 9 * cw + 1 + 2 * stripe, 11 * cw, 4}}) {
    EXPECT_THAT(grid,
                Contains(AllOf(Field(&ui::DrawnShape::box, ui::Rect{left, top, right, top + lh}),
                               Field(&ui::DrawnShape::color, kPalette[color]))))
        << "stripe " << n;
  }
  const std::vector<ui::Rect> icons = Boxes(grid, ui::DrawnShape::kIcon);
  ASSERT_FALSE(icons.empty());
  EXPECT_NEAR(icons.back().Center().x, (11 * cw + 1 + 14 * cw) / 2, 1);
  EXPECT_NEAR(icons.back().Center().y, top + lh / 2, 1);

  const std::vector<PaintedText> rows = user.Painted(Grid());
  const auto text = [&](const std::string& shown) {
    return *std::ranges::find(rows, shown, &PaintedText::text);
  };
  EXPECT_EQ(text("9:00AM").box.right, 9 * cw - cw / 2);
  EXPECT_EQ(text("9:30AM").box.top, top);
  EXPECT_EQ(text("(multiple)").box.TopLeft(), (ui::Point{14 * cw + 2, top}));
  // The focus row is highlighted from the name column to the grid's right edge.
  EXPECT_THAT(
      grid, Contains(AllOf(Field(&ui::DrawnShape::box, ui::Rect{14 * cw + 1, 1, 56 * cw, 1 + lh}),
                           Field(&ui::DrawnShape::color, ui::SystemColor(ui::Role::kHighlight)))));
  EXPECT_EQ(text("Dentist").color, ui::SystemColor(ui::Role::kHighlightText));
  EXPECT_EQ(text("Dentist").font, ui::Font{});

  // The small month: numbers in columns 3 characters apart, a one-digit day a character further
  // right, the weekday letters half a character in, and a frame round the displayed day.
  const ui::Rect eleven = Painted("11");
  EXPECT_EQ(Painted("12").left - eleven.left, 3 * cw);
  EXPECT_EQ(Painted("9").left - Painted("16").left, cw);
  EXPECT_EQ(Painted("16").top - Painted("9").top, lh);
  EXPECT_EQ(Painted("W").left, eleven.left + cw / 2);
  EXPECT_EQ(eleven.top - Painted("W").top, 2 * lh);
  // It and the strip are centred right of the rows and their scroll bar.
  const int f = 64 * cw + ui::ScrollBarWidth();
  const int width = Pane().ClientRect().Width();
  const ui::Rect caption = Painted("March 2026");
  EXPECT_EQ(caption.top, 26 * lh / 8);
  EXPECT_EQ(Painted("15").left, std::max((f + width - 20 * cw) / 2 - 2, f + 4));
  EXPECT_NEAR(caption.left + caption.right, 2 * (Painted("15").left + 10 * cw), 1);
  EXPECT_THAT(Boxes(shapes, ui::DrawnShape::kOutline),
              Contains(ui::Rect::At(eleven.left - cw / 2, eleven.top, 3 * cw, lh)));

  // The strip: three rows of arrows, Today, and the three modes sharing its width.
  const auto button = [&](const Command& command) { return Window().Control(command.id).Bounds(); };
  const int b = std::max(lh, 13);
  const int c = f + std::max((width - 23 * cw - f) / 2, 2);
  const int d = 100 * lh / 8;
  for (const auto& [row, backward, forward] : {std::tuple{0, kCmdPreviousYear, kCmdNextYear},
                                               {1, kCmdPreviousMonth, kCmdNextMonth},
                                               {2, kCmdPreviousDay, kCmdNextDay}}) {
    const int y = d + 6 + row * (b + 8);
    EXPECT_EQ(button(backward), ui::Rect::At(c + 6, y, b + 4, b + 4));
    EXPECT_EQ(button(forward), (ui::Rect{c + 23 * cw - 6 - b - 4, y, c + 23 * cw - 6, y + b + 4}));
  }
  EXPECT_EQ(button(kCmdToday), ui::Rect::At(c + 6, d + 18 + 3 * (b + 4), 23 * cw - 12, b + 4));
  const int modes = d + 22 + 4 * (b + 4);
  for (const auto& [j, mode] : {std::pair{0, kCmdDaily}, {1, kCmdWeekly}, {2, kCmdMonthly}}) {
    EXPECT_EQ(button(mode), (ui::Rect{c + 6 + (23 * cw - 12) * j / 3, modes,
                                      c + 4 + (23 * cw - 12) * (j + 1) / 3, modes + b + 4}));
  }

  // The strip's face, in a raised frame: an outline without corners on its right and bottom
  // edges themselves, shadows two pixels wide inside it there, lit lines along the top and left.
  const ui::Rect strip{c, d, c + 23 * cw, d + 5 * b + 48};
  using enum ui::Role;
  for (const auto& [line, role] :
       {std::pair{strip, kFace},
        {{c + 1, d, strip.right, d + 1}, kDarkShadow},
        {{c + 1, strip.bottom, strip.right, strip.bottom + 1}, kDarkShadow},
        {{c, d + 1, c + 1, strip.bottom}, kDarkShadow},
        {{strip.right, d + 1, strip.right + 1, strip.bottom}, kDarkShadow},
        {{c + 1, strip.bottom - 2, strip.right, strip.bottom}, kShadow},
        {{strip.right - 2, d + 1, strip.right, strip.bottom}, kShadow},
        {{c + 1, d + 1, strip.right - 2, d + 2}, kLight},
        {{c + 1, d + 1, c + 2, strip.bottom - 2}, kLight}}) {
    EXPECT_THAT(shapes, Contains(AllOf(Field(&ui::DrawnShape::kind, ui::DrawnShape::kFill),
                                       Field(&ui::DrawnShape::box, line),
                                       Field(&ui::DrawnShape::color, ui::SystemColor(role)))))
        << line.left << "," << line.top;
  }

  // A wider window moves the small month and the strip by half the difference; the title and
  // the rows stay.
  const ui::Rect today = button(kCmdToday);
  ResizeChild(child, {width + 300, Pane().ClientRect().Height() + 200});
  Settle();
  ASSERT_EQ(Pane().ClientRect().Width(), width + 300);
  EXPECT_EQ(button(kCmdToday), today.Moved(150, 0));
  EXPECT_EQ(Painted("11"), eleven.Moved(150, 0));
  EXPECT_EQ(Grid().Bounds().TopLeft(), (ui::Point{8 * cw, 3 * lh}));
  EXPECT_EQ(user.Painted(Pane()).front().box, title.box);
}

// Seven bars, a weekday letter over each and the hours at their left.
TEST_F(CalendarTest, DrawsTheWeekAsSevenBars) {
  AddAt("Walk", -3, "6:00AM", "9:00AM");
  OpenCalendar();
  Window().Click("Week");
  EXPECT_FALSE(Grid().IsShown());
  const std::vector<ui::DrawnShape> shapes = user.PaintedShapes(Pane());
  const std::vector<PaintedText> texts = user.Painted(Pane());
  for (int day = 0; day < 7; ++day) {
    const ui::Rect column = Column(day);
    EXPECT_THAT(Boxes(shapes, ui::DrawnShape::kOutline), Contains(column));
    EXPECT_THAT(texts, Contains(AllOf(
                           Field(&PaintedText::text, std::string(1, "SMTWTFS"[day])),
                           Field(&PaintedText::box, Field(&ui::Rect::left, column.left + cw / 2)),
                           Field(&PaintedText::box, Field(&ui::Rect::top, column.top - lh)))));
    ExpectHourTicks(column);
  }
  // Sunday's first three hours: the first row is a pixel lower than its place.
  const ui::Rect sunday = Column(0);
  EXPECT_THAT(shapes, Contains(Field(&ui::DrawnShape::box,
                                     ui::Rect{sunday.left + 1, sunday.top + 1, sunday.right - 1,
                                              sunday.top + sunday.Height() / 36})));
  EXPECT_THAT(shapes,
              Contains(Field(&ui::DrawnShape::box,
                             ui::Rect{sunday.left + 1, sunday.top + 5 * sunday.Height() / 36,
                                      sunday.right - 1, sunday.top + sunday.Height() / 6})));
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
  for (const std::string mode : {"Week", "Day", "Month"}) {
    Window().Click(mode);
    Screenshot(PimMainWnd, "calendar-" + mode);
    EXPECT_THAT(Title(), HasSubstr("March"));
  }

  // Each day a bar two characters wide and a whole multiple of 18 pixels high, its number
  // before it; the weekday letters a line above the first week. March 2026 begins on a Sunday.
  const int height = std::max((18 * lh + 1 - 5 * lh / 4) / 108, 1) * 18;
  const auto bar = [&](int day) {
    const int top = Column(0).top + lh / 4 + (day - 1) / 7 * (height + lh / 4);
    const ui::Rect column = Column((day - 1) % 7);
    return ui::Rect{column.left, top, column.right, top + height};
  };
  const std::vector<ui::DrawnShape> shapes = user.PaintedShapes(Pane());
  const std::vector<ui::Rect> outlines = Boxes(shapes, ui::DrawnShape::kOutline);
  for (int day = 1; day <= 31; ++day) {
    EXPECT_THAT(outlines, Contains(bar(day))) << day;
    const ui::Rect number = Painted(std::to_string(day), 1);
    EXPECT_EQ(number.right, bar(day).left) << day;
    EXPECT_NEAR(number.Center().y, bar(day).Center().y, 1) << day;
  }
  const std::string letters = "SMTWTFS";  // The small month has them first.
  for (int column = 0; column < 7; ++column) {
    const char letter = letters[column];
    const auto earlier = std::ranges::count(letters, letter) +
                         std::count(letters.begin(), letters.begin() + column, letter);
    EXPECT_EQ(Painted(std::string(1, letter), static_cast<int>(earlier)).TopLeft(),
              (ui::Point{bar(column + 1).left + cw / 2, bar(1).top - lh}));
  }
  // The hours from 6:00 to 22:00 are sixteen slices from the top, inside the frame.
  const int slice = height / 16;
  int slices = 0;
  for (const ui::DrawnShape& shape : shapes) {
    for (int day = 1; day <= 31; ++day) {
      const ui::Rect frame = bar(day);
      if (shape.kind != ui::DrawnShape::kFill || frame.Intersection(shape.box) != shape.box) {
        continue;
      }
      ++slices;
      const int top = shape.box.top - frame.top;
      EXPECT_TRUE(top == 1 || (top % slice == 0 && top > 0)) << day << " at " << top;
      EXPECT_GE(shape.box.left, frame.left + 1);
      EXPECT_LE(shape.box.right, frame.right - 1);
      EXPECT_LE(shape.box.bottom, frame.top + 16 * slice - 1);
    }
  }
  EXPECT_GT(slices, 31);
}

// The legend lists the template's values in the 8-point interface font, laid out in characters
// of the interface font; it sits in the bottom right corner of the window, over what is there.
TEST_F(CalendarTest, TheLegendSitsInTheCornerAndListsTheColours) {
  OpenCalendar();
  ColorBy("Kind");
  user.Menu("Options", "Show Legend");
  user.Menu("Views", "Save View...", SavesAs("Diary"));
  CloseChildWnd(*ActiveChild());
  // Opened with it, the window has room for it below the strip.
  ChildSlot& child = *OpenView(FindViewByName("Diary"));
  Settle();
  const ui::Window legend = Window().Control(kLegendId);
  const ui::Rect client = Pane().ClientRect();
  const auto corner = [](const ui::Rect& rect) { return ui::Point{rect.right, rect.bottom}; };
  EXPECT_EQ(corner(legend.Bounds()), corner(client));
  EXPECT_GT(legend.Bounds().top, Window().Control(kCmdWeekly.id).Bounds().bottom + lh / 2);

  const int th = ui::ScreenMetrics(kLegendFont).height;
  const std::vector<std::string> kinds{"Meeting", "Call", "Travel", "Social"};
  int width = ui::ScreenTextWidth("Kind", kLegendFont) + cw;
  for (const std::string& kind : kinds) {
    width = std::max(width, ui::ScreenTextWidth(kind, kLegendFont) + 3 * cw);
  }
  width = std::max(width, kLegendCaptionHeight + 2 + 8 * cw);
  const ui::Point inside{kLegendBorder, kLegendBorder + kLegendCaptionHeight};
  EXPECT_EQ(legend.Bounds().Extent(),
            (ui::Size{width + 2 * inside.x, 3 * th / 2 + 4 * th + inside.y + 1}));

  const std::vector<PaintedText> texts = user.Painted(legend);
  const auto text = [&](const std::string& shown) {
    return *std::ranges::find(texts, shown, &PaintedText::text);
  };
  EXPECT_EQ(text("Kind").font, kLegendFont);
  EXPECT_EQ(text("Kind").box.top, inside.y);
  EXPECT_NEAR(text("Kind").box.Center().x, inside.x + width / 2, 1);
  const std::vector<ui::DrawnShape> shapes = user.PaintedShapes(legend);
  EXPECT_THAT(shapes, Contains(Field(&ui::DrawnShape::box,
                                     ui::Rect::At(inside.x, inside.y + 5 * th / 4, width, 1))));
  for (int n = 0; n < 4; ++n) {
    const int top = inside.y + 3 * th / 2 + n * th;
    EXPECT_EQ(text(kinds[n]).box.TopLeft(), (ui::Point{inside.x + 2 * cw, top}));
    EXPECT_EQ(text(kinds[n]).font, kLegendFont);
    const ui::Rect swatch{inside.x + cw / 2, top + 2, inside.x + 3 * cw / 2, top + th - 1};
    EXPECT_THAT(shapes, Contains(AllOf(
                            Field(&ui::DrawnShape::kind, ui::DrawnShape::kFill),
                            Field(&ui::DrawnShape::box, swatch),
                            Field(&ui::DrawnShape::color, kPalette[std::array{3, 14, 4, 2}[n]]))))
        << kinds[n];
    EXPECT_THAT(shapes,
                Contains(AllOf(Field(&ui::DrawnShape::kind, ui::DrawnShape::kOutline),
                               Field(&ui::DrawnShape::box, swatch),
                               Field(&ui::DrawnShape::color, ui::SystemColor(ui::Role::kText)))));
  }
  for (const ui::DrawnShape& shape : shapes) EXPECT_EQ(shape.corner, ui::Size{});

  // A window smaller than the calendar scrolls over it; the legend keeps to the corner of what
  // is in sight, and what is painted moves with the buttons.
  ResizeChild(child, {240, 160});
  Settle();
  for (const ui::Axis axis : {ui::Axis::kHorizontal, ui::Axis::kVertical}) {
    const int last = Pane().Scroll(axis).maximum;
    ASSERT_GT(last, 0);
    ScrollViewArea(Pane(), axis, last);
    SendToChild(child, ui::Scrolled{axis, last});
  }
  EXPECT_EQ(corner(legend.Bounds()), corner(Pane().ClientRect()));
  const ui::Rect nextDay = Window().Control(kCmdNextDay.id).Bounds();
  EXPECT_TRUE(nextDay.Contains({nextDay.left, At("Day").y}));
  ResizeChild(child, {60, 40});
  Settle();
  EXPECT_EQ(legend.Bounds().TopLeft(), (ui::Point{-1, -1}));
}

}  // namespace
}  // namespace vantrell
