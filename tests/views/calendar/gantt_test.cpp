/*
 * Tests the Gantt chart from its table of bars up to the shapes and texts it paints. Items are
 * added with dates counted from a fixed today, OpenGantt opens the chart and sets its layout
 * through the dialog, and the tests then act by keys, mouse, menu and resizing. Most results are
 * read back from what the pane painted, so Settle has to follow a resize before the texts are
 * looked at.
 */
#include <cctype>
#include <map>
#include <set>

#include "platform/ui/drawn_shape.h"
#include "resources/dialogs/calendar.h"
#include "shell/main_window.h"
#include "shell/palette.h"
#include "shell/scrolling.h"
#include "tests/views/calendar/schedule_test.h"
#include "views/gantt/gantt_bars.h"

namespace vantrell {
namespace {

using namespace testing;
using ui::Key;

class GanttTest : public ScheduleTest {
 protected:
  // The days count from today, and from may be later than to, which one test uses on purpose.
  ObjNum AddSpan(const std::string& name, int from, int to, const std::string& kind = "Meeting") {
    return Add(name, {{"Date", InDays(from)}, {"End Date", InDays(to)}, {"Kind", kind}});
  }

  ChildSlot& OpenGantt() {
    ChildSlot& child = Open(ViewType::kGantt, events);
    user.Menu("Options", "Layout...", [](UserDialog dlg) {
      dlg.Pick(res::date_layout::kField, "(none)");
      // The first OK is refused with a box while the field is (none). The dialog stays open, so
      // the same script can go on to a valid choice.
      dlg.Click("OK", InfoBox(214));
      dlg.Pick(res::date_layout::kField, "Date");
      dlg.Pick(res::date_layout::kSecondField, "(none)");
      dlg.Click("OK");
    });
    return child;
  }
};

TEST_F(GanttTest, CompletesAndOrdersTheDatesOfABar) {
  const DayNum today = GetToday();
  const std::vector items{Add("Undated", {}), Add("Due", {{"End Date", InDays(9)}}),
                          AddSpan("Backwards", 5, 2)};
  const ViewRec& view = OpenGantt().view;
  // The table is built straight from the list, so the bars keep the order of items. A lone end
  // date serves as the start too, and dates the wrong way round, 5 and 2, are swapped.
  const GanttTable table = BuildGanttBarTable(view, items);
  EXPECT_THAT(table.bars,
              ElementsAre(FieldsAre(_, kNoDate, kNoDate, 0), FieldsAre(_, today + 9, today + 9, 0),
                          FieldsAre(_, today + 2, today + 5, 0)));
  // The undated item does not count towards the range. When no item has a date, the range falls
  // back to the week from today.
  EXPECT_THAT(GetGanttRange(table), FieldsAre(today + 2, today + 9));
  EXPECT_THAT(GetGanttRange(BuildGanttBarTable(view, std::span(items).first(1))),
              FieldsAre(today, today + 7));
}

TEST_F(GanttTest, SelectsAndFollowsItems) {
  const ObjNum build = AddSpan("Build", 3, 9);
  AddSpan("Plan", 0, 3);
  AddSpan("Paint", 9, 12);
  OpenGantt();
  // Rows are ordered by start date, so Plan on day 0 comes first although Build was added before
  // it.
  EXPECT_EQ(Selected(), "Plan");
  user.Type("p");
  EXPECT_EQ(Selected(), "Paint");
  // The p moves on from Paint and wraps round to Plan. No name starts with x, so that key must
  // leave the selection alone.
  user.Type("px");
  EXPECT_EQ(Selected(), "Plan");
  // Clicks near the right edge of the row, far from the name, to show that the whole row selects.
  user.Click(Pane(), {Pane().ClientRect().right - 5, At("Build").y});
  EXPECT_EQ(Selected(), "Build");

  // Day 300 from 11 March 2026 is 5 January 2027, so Build moves below Paint and the chart has to
  // reach into 2027.
  EditObj(events, build, {{"Date", InDays(300)}, {"End Date", InDays(400)}});
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, events, build});
  EXPECT_GT(At("Build").y, At("Paint").y);
  EXPECT_THAT(Texts(), Contains("2027"));
  user.Press(Key::kDelete, 0, Box("'Build'", "Yes"));
  // With Build gone the selection passes to the row that is left nearby, and the chart returns to
  // the dates of March 2026.
  EXPECT_EQ(Selected(), "Paint");
  EXPECT_THAT(Texts(), Contains("Mar 2026"));
  user.DoubleClick(Pane(), At("Paint"));
  EXPECT_EQ(ActiveChild()->kind, ChildKind::kItemDetail);
}

TEST_F(GanttTest, PaintsEveryScaleAtAnyWidth) {
  const std::array kinds{"Meeting", "Call", "Travel", "Social"};
  for (int n = 0; n < 24; ++n) {
    // The length works out as n % 6 * 5, from 0 to 25 days, because 7 leaves 1 when divided by 6.
    // The last bar starts on day 92 and ends on day 117. Each fifth name is a long one, but never
    // the first or the last, which the checks below look for.
    AddSpan(n % 5 == 1 ? "Negotiate the lease of the warehouse" : "Stage " + std::to_string(n),
            n * 4, n * 4 + n * 7 % 6 * 5, kinds[n % 4]);
  }
  ChildSlot& child = OpenGantt();
  ColorBy("Kind");
  user.Menu("Options", "Show Legend");
  const ui::Size size = Pane().Bounds().Extent();
  // Year expects 2030 although the last bar ends in July 2026: the chart fills its width with
  // units beyond the dates.
  const std::pair<std::string, std::string> labels[]{{"Day", "11"},     {"Week", "Apr"},
                                                     {"Month", "2026"}, {"Quarter", "2Q"},
                                                     {"Year", "2030"},  {"Auto", "Apr"}};
  for (const auto& [scale, label] : labels) {
    user.Menu("Options", "Time Scale > " + scale);
    EXPECT_TRUE(user.MenuChecked("Options", "Time Scale > " + scale));
    EXPECT_THAT(Texts(), Contains(label)) << scale;
    Screenshot(child.frame, "gantt-" + scale);
    ResizeChild(child, {150, 120});
    Settle();
    EXPECT_THAT(Texts(), Contains("Stage 0")) << scale;
    // Back to the full size, so that the next scale is checked at the same width as this one.
    ResizeChild(child, size);
  }
  user.Press(Key::kEnd);
  EXPECT_THAT(Texts(), Contains("Stage 23"));
}

// Rows a line high under a header 8/3 of a line high; plain bars from a pixel below a row's top to
// two above its foot; no grid; the highlight over the name cell only. Scrolled by three days, one
// bar starts before the chart and one runs past its right edge.
TEST_F(GanttTest, DrawsRowsBarsAndTheHighlightWhereTheyBelong) {
  AddSpan("Plan", 0, 3);
  AddSpan("Due", 5, 5);
  AddSpan("Long", 1, 300);
  ChildSlot& child = OpenGantt();
  user.Menu("Options", "Time Scale > Day");
  // The bar's position and the message carry the same value: the first moves the scroll bar, the
  // second tells the window about it.
  ScrollViewArea(Pane(), ui::Axis::kHorizontal, 3);
  SendToChild(child, ui::Scrolled{ui::Axis::kHorizontal, 3});
  user.Click(Pane(), At("Due"));

  const ui::FontMetrics font = ui::ScreenMetrics();
  const int cw = font.averageWidth;
  const int lh = font.lineHeight;
  const int areaTop = 8 * lh / 3;
  const ui::Rect client = Pane().ClientRect();
  const int unit = 3 * cw;
  // The names get at least 31 characters, and the chart takes as many whole units as fit in the
  // rest. With 8-pixel characters and a client 600 wide, 352 / 24 gives 14 units, so the chart
  // starts at 600 - 336 = 264.
  const int chartLeft = client.right - (client.right - 31 * cw) / unit * unit;
  // The chart begins a day before the earliest date, and scrolling by three units moves that to
  // the day after tomorrow.
  const DayNum first = GetToday() - 1 + 3;
  const auto x = [&](int days) { return chartLeft + (GetToday() + days - first) * unit; };

  std::map<std::string, int> tops;
  for (const PaintedText& text : user.Painted(Pane())) {
    if (text.text == "Events") {
      EXPECT_EQ(text.box.TopLeft(), (ui::Point{cw, lh}));
    }
    if (text.text != "Plan" && text.text != "Due" && text.text != "Long") continue;
    // The tops are kept because the expected bars, triangle and highlight below are all measured
    // from them.
    tops[text.text] = text.box.top;
    EXPECT_EQ(text.box.left, cw) << text.text;
    EXPECT_EQ(text.color,
              ui::SystemColor(text.text == "Due" ? ui::Role::kHighlightText : ui::Role::kText));
  }
  // A set sorts the tops and merges equal ones, so this also shows that no two items share a row.
  std::set<int> rows;
  for (const auto& [name, top] : tops) rows.insert(top);
  EXPECT_THAT(rows, ElementsAre(areaTop, areaTop + lh, areaTop + 2 * lh));

  const ui::Color bar = kPalette[3];
  const ui::Color text = ui::SystemColor(ui::Role::kText);
  const auto barBox = [&](const std::string& name, int left, int right) {
    return ui::Rect{left, tops[name] + 1, right, tops[name] + lh - 2};
  };
  // Due starts and ends on the same day, so it has no length and is drawn as a triangle pointing
  // down at that day.
  const std::vector<ui::Point> triangle{{x(5) - cw / 2, tops["Due"] + 1},
                                        {x(5) + cw / 2, tops["Due"] + 1},
                                        {x(5), tops["Due"] + lh - 2}};
  // Both bars are cut one pixel outside the chart: Plan began two units before the first day
  // shown, and Long ends far beyond the last.
  const std::vector<ui::Rect> bars{barBox("Plan", chartLeft - 1, x(3)),
                                   barBox("Long", chartLeft - 1, client.right + 1)};
  const ui::Rect highlight{cw, tops["Due"], chartLeft - 1, tops["Due"] + lh};
  const int tickEnd = lh + 4 * lh / 3 + lh / 4;
  std::vector<ui::Rect> barsDrawn;
  int highlights = 0;
  int triangles = 0;
  bool headerRule = false;
  for (const ui::DrawnShape& shape : user.PaintedShapes(Pane())) {
    const bool inRows = shape.box.bottom > areaTop;
    if (shape.kind == ui::DrawnShape::kLine) {
      EXPECT_EQ(shape.color, text);
      if (shape.box.top == areaTop - 1 && shape.box.bottom == areaTop - 1) {
        headerRule = shape.box.left == 0 && shape.box.right == client.right;
      } else if (shape.box.left != chartLeft - 1) {
        EXPECT_EQ(shape.box.bottom, tickEnd) << "a tick or grid line at " << shape.box.left;
      }
    } else if (shape.kind == ui::DrawnShape::kPolygon) {
      // Polygons are tested before colors because the triangle has the same color as the bars and
      // would otherwise be counted among them.
      EXPECT_EQ(shape.points, triangle);
      EXPECT_EQ(shape.color, bar);
      ++triangles;
    } else if (shape.color == bar) {
      EXPECT_EQ(shape.kind, ui::DrawnShape::kFill);
      barsDrawn.push_back(shape.box);
    } else if (shape.color == ui::SystemColor(ui::Role::kHighlight)) {
      EXPECT_EQ(shape.box, highlight);
      ++highlights;
    } else {
      // Only the background, of the whole window.
      EXPECT_EQ(shape.color, ui::SystemColor(ui::Role::kWindow));
      // A fill in the header may have its own box, but one that reaches the rows must be the
      // background of the whole client area.
      if (inRows) {
        EXPECT_EQ(shape.box, client);
      }
    }
  }
  EXPECT_TRUE(headerRule);
  EXPECT_EQ(triangles, 1);
  EXPECT_EQ(highlights, 1);
  EXPECT_THAT(barsDrawn, UnorderedElementsAreArray(bars));
}

// However wide the label column is, a name too long for it is cut short, with no mark.
// Names have at most 35 characters, so capitals show it.
TEST_F(GanttTest, ALongNameIsCutWithoutAMarkAtAnyWidth) {
  const std::string name = "WAREHOUSE MOVE WEMBLEY TO WIMBLEDON";
  AddSpan(name, 0, 9);
  ChildSlot& child = OpenGantt();
  for (const ui::Size size : {Pane().Bounds().Extent(), ui::Size{150, 200}, ui::Size{1000, 300}}) {
    ResizeChild(child, size);
    Settle();
    const std::vector<std::string> texts = Texts();
    const auto shown = std::ranges::find_if(
        texts, [](const std::string& text) { return text.starts_with("WARE"); });
    // Must stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(shown, texts.end()) << size.width << PrintToString(texts);
    // Requiring a prefix rules out an ellipsis or other mark at the end, and the shorter size
    // shows that something was cut.
    EXPECT_THAT(name, StartsWith(*shown)) << size.width;
    EXPECT_LT(shown->size(), name.size()) << size.width;
  }
}

// A window narrower than the names is laid out wider and scrolls over the names to some days of
// the chart, which go on scrolling through time.
TEST_F(GanttTest, ANarrowWindowScrollsOverTheNamesToTheChart) {
  AddSpan("Plan", 0, 3);
  AddSpan("Build", 3, 80);
  ChildSlot& child = OpenGantt();
  user.Menu("Options", "Time Scale > Day");
  ResizeChild(child, {150, 200});
  Settle();
  // A text may be painted outside the visible part of the pane, so its position is checked as
  // well.
  const auto shown = [&](const std::string& text) {
    return Pane().ClientRect().Contains(At(text));
  };
  EXPECT_TRUE(shown("Plan"));
  // 10 March is the chart's first day, one before today, and lies to the right of the names.
  EXPECT_FALSE(shown("10"));
  user.Press(Key::kEnd, ui::kCtrl);
  EXPECT_FALSE(shown("Plan"));
  // Build ends 80 days after 11 March, which is 30 May.
  EXPECT_TRUE(shown("30"));
  EXPECT_TRUE(shown("May 2026"));
  user.Press(Key::kLeft);
  EXPECT_FALSE(shown("Plan"));
  EXPECT_TRUE(shown("26"));
  user.Press(Key::kHome, ui::kCtrl);
  EXPECT_TRUE(shown("Plan"));
  // Scrolled in time, it keeps its first days when it widens and narrows again.
  const int middle = Pane().Scroll(ui::Axis::kHorizontal).maximum / 2;
  ScrollViewArea(Pane(), ui::Axis::kHorizontal, middle);
  SendToChild(child, ui::Scrolled{ui::Axis::kHorizontal, middle});
  std::vector<std::string> days;
  for (const std::string& text : Texts()) {
    // Keeps the day numbers in view and leaves out month names and years.
    if (text.size() <= 2 && std::isdigit(text[0]) && shown(text)) days.push_back(text);
  }
  ASSERT_THAT(days, Not(IsEmpty()));
  for (const ui::Size size : {ui::Size{600, 200}, ui::Size{150, 200}}) {
    ResizeChild(child, size);
    Settle();
    // The days seen before must stay in view both after widening to 600 and after narrowing again.
    for (const std::string& day : days) EXPECT_TRUE(shown(day)) << day << " at " << size.width;
  }
  // Fewer units than the chart has room for.
  user.Menu("Options", "Time Scale > Year");
  user.Press(Key::kEnd, ui::kCtrl);
  EXPECT_FALSE(shown("Plan"));
  EXPECT_TRUE(shown("2030"));
}

}  // namespace
}  // namespace vantrell
