#include <cctype>

#include "resources/dialogs/calendar.h"
#include "shell/main_window.h"
#include "shell/scrolling.h"
#include "tests/views/calendar/schedule_test.h"
#include "views/gantt/gantt_bars.h"

namespace vantrell {
namespace {

using namespace testing;
using ui::Key;

class GanttTest : public ScheduleTest {
 protected:
  ObjNum AddSpan(const std::string& name, int from, int to, const std::string& kind = "Meeting") {
    return Add(name, {{"Date", InDays(from)}, {"End Date", InDays(to)}, {"Kind", kind}});
  }

  ChildSlot& OpenGantt() {
    ChildSlot& child = Open(ViewType::kGantt, events);
    user.Menu("Options", "Layout...", [](UserDialog dlg) {
      dlg.Pick(res::date_layout::kField, "(none)");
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
  const GanttTable table = BuildGanttBarTable(view, items);
  EXPECT_THAT(table.bars,
              ElementsAre(FieldsAre(_, kNoDate, kNoDate, 0), FieldsAre(_, today + 9, today + 9, 0),
                          FieldsAre(_, today + 2, today + 5, 0)));
  EXPECT_THAT(GetGanttRange(table), FieldsAre(today + 2, today + 9));
  EXPECT_THAT(GetGanttRange(BuildGanttBarTable(view, std::span(items).first(1))),
              FieldsAre(today, today + 7));
}

TEST_F(GanttTest, SelectsAndFollowsItems) {
  const ObjNum build = AddSpan("Build", 3, 9);
  AddSpan("Plan", 0, 3);
  AddSpan("Paint", 9, 12);
  OpenGantt();
  EXPECT_EQ(Selected(), "Plan");
  user.Type("p");
  EXPECT_EQ(Selected(), "Paint");
  user.Type("px");
  EXPECT_EQ(Selected(), "Plan");
  user.Click(Pane(), {Pane().ClientRect().right - 5, At("Build").y});
  EXPECT_EQ(Selected(), "Build");

  EditObj(events, build, {{"Date", InDays(300)}, {"End Date", InDays(400)}});
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, events, build});
  EXPECT_GT(At("Build").y, At("Paint").y);
  EXPECT_THAT(Texts(), Contains("2027"));
  user.Press(Key::kDelete, 0, Box("'Build'", "Yes"));
  EXPECT_EQ(Selected(), "Paint");
  EXPECT_THAT(Texts(), Contains("Mar 2026"));
  user.DoubleClick(Pane(), At("Paint"));
  EXPECT_EQ(ActiveChild()->kind, ChildKind::kItemDetail);
}

TEST_F(GanttTest, PaintsEveryScaleAtAnyWidth) {
  const std::array kinds{"Meeting", "Call", "Travel", "Social"};
  for (int n = 0; n < 24; ++n) {
    AddSpan(n % 5 == 1 ? "Negotiate the lease of the warehouse" : "Stage " + std::to_string(n),
            n * 4, n * 4 + n * 7 % 6 * 5, kinds[n % 4]);
  }
  ChildSlot& child = OpenGantt();
  ColorBy("Kind");
  user.Menu("Options", "Show Legend");
  const ui::Size size = Pane().Bounds().Extent();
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
    ResizeChild(child, size);
  }
  user.Press(Key::kEnd);
  EXPECT_THAT(Texts(), Contains("Stage 23"));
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
    ASSERT_NE(shown, texts.end()) << size.width << PrintToString(texts);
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
  const auto shown = [&](const std::string& text) {
    return Pane().ClientRect().Contains(At(text));
  };
  EXPECT_TRUE(shown("Plan"));
  EXPECT_FALSE(shown("10"));
  user.Press(Key::kEnd, ui::kCtrl);
  EXPECT_FALSE(shown("Plan"));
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
    if (text.size() <= 2 && std::isdigit(text[0]) && shown(text)) days.push_back(text);
  }
  ASSERT_THAT(days, Not(IsEmpty()));
  for (const ui::Size size : {ui::Size{600, 200}, ui::Size{150, 200}}) {
    ResizeChild(child, size);
    Settle();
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
