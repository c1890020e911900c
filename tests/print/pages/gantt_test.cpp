/*
 * Prints Gantt charts of a small task class and checks the proposed range, page breaks, legend,
 * exact drawing positions and error boxes. Dates are given as day offsets from one fixed Monday,
 * and Chart builds a view whose bars are coloured by State. Most tests look at the words on the
 * captured pages, while the geometry test records the drawing calls and compares them with
 * positions worked out from the printer's own font metrics.
 */
#include <map>
#include <set>

#include "engine/values/date.h"
#include "engine/values/date_text.h"
#include "tests/print/pages/print_test.h"
#include "tests/support/file_faults.h"
#include "views/store/color_store.h"

namespace vantrell {
namespace {

using namespace res::print_options;

class GanttPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    tasks = BuildClass("Tasks", {{"Start Date", FldType::kDate},
                                 {"End Date", FldType::kDate},
                                 RadioGroup("State", {"Planned", "Running", "Finished"})});
    Plan("Design", 0, 20, "Finished");
    Plan("Launch", 60, 60, "Planned");
    // This task starts first and ends last, so it alone sets the range the dialog proposes.
    Plan("Support", -40, 200, "Running");
  }

  // Negative offsets give earlier days: Day(-40) is January 21, 2026.
  static DayNum Day(int offset) { return MakeDayNum(3, 2, 2026) + offset; }

  void Plan(const std::string& name, int start, int end, const std::string& state) {
    BuildObj(tasks, name,
             {{"Start Date", FormatDate(Day(start))},
              {"End Date", FormatDate(Day(end))},
              {"State", state}});
  }

  // The template is stored before the layout is made, because the layout refers to it by what
  // FindColorTmpl returns. The two user fields are Start Date and End Date, in the order SetUp
  // lists them.
  ViewRec Chart() const {
    ColorTmpl colors = NewColorTmpl(tasks, FindFldByName(tasks, "State"));
    colors.name = "States";
    EXPECT_EQ(AddColorTmpl(colors), ColorSave::kSaved);
    ViewRec view = NewView(ViewType::kGantt, tasks);
    view.SetLayout(GanttLyt{kFirstUserFld, kFirstUserFld + 1, FindColorTmpl("States")});
    return view;
  }

  ClassNum tasks = kNone;
};

TEST_F(GanttPrintTest, TheDialogProposesTheRangeOfTheBars) {
  const ViewRec view = Chart();
  const Script print = [](UserDialog dlg) {
    EXPECT_EQ(dlg.Text(kFrom) + dlg.Text(kTo), FormatDate(Day(-40)) + FormatDate(Day(200)));
    EXPECT_TRUE(dlg.Checked(kLegend));
    dlg.Type(kFrom, FormatDate(Day(0)));
    dlg.Type(kTo, FormatDate(Day(70)));
    dlg.Click("OK");
  };
  Expecting({print}, [&] { PrintViewCmd(view, LoadViewItems(view)); });
  // Rows go by start day, -40, 0 and 60, not by the order in which the tasks were made.
  EXPECT_THAT(tray->Take().at(0).Text(),
              EndsWith("Support Design Launch State Planned Running Finished"));
}

TEST_F(GanttPrintTest, EveryPageHasTheHeaderAndTheLegendMayTakeOneOfItsOwn) {
  WriteMargins({.margins = Margins{25, 25, 25, 25}, .includeTitle = false});
  // With the three from SetUp there are 118 rows. They leave no room for the legend on the second
  // page, so it moves to a third, which still has the header.
  for (int n = 0; n < 115; ++n)
    Plan(Format("Task%03d", n), n, n + 9, n % 3 ? "Running" : "Finished");
  const std::vector<PrintedPage> pages =
      Print(Chart(), [](PrintOpts& opts) { opts.fromDay = Day(0), opts.toDay = Day(120); });
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_THAT(pages[1].Text(), AllOf(HasSubstr("Page 2 Tasks"), EndsWith("Task114")));
  EXPECT_THAT(pages[2].Text(), EndsWith("Page 3 State Planned Running Finished"));
}

// A name at a character in, its bar two dots below the row's top and four above its foot; a bar
// that passes an end of the printed days ends in an arrow; a one-day bar is a triangle.
TEST_F(GanttPrintTest, PutsTheRowsAndBarsWhereTheFontSays) {
  WriteMargins({.margins = Margins{50, 50, 50, 50}});
  // This bar passes the end of the printed days and Support passes their start, so both arrows are
  // covered.
  Plan("Beyond", 100, 400, "Running");
  const ViewRec view = Chart();
  // Whole quarters, which the page's scale keeps: days and weeks are too fine for so many days.
  const DayNum from = MakeDayNum(4, 1, 2026);
  const DayNum to = MakeDayNum(12, 31, 2026);
  const User::Drawn drawn = user.DrawnBy([&] {
    const std::vector<PrintedPage> pages =
        Print(view, [&](PrintOpts& opts) { opts.fromDay = from, opts.toDay = to; });
    ASSERT_EQ(pages.size(), 1u);
  });
  // emplace keeps the first box if the same text is drawn again.
  std::map<std::string, ui::Rect> names;
  for (const PaintedText& text : drawn.texts) names.emplace(text.text, text.box);

  // Opens the default printer with the view's default font to get the metrics, so the expected
  // positions hold for whatever font it has.
  std::optional<dev::Printer> printer = dev::Printer::Open(dev::DefaultPrinter());
  ASSERT_TRUE(printer);
  printer->canvas().SetFont(MakePrtFont(DefaultPrtOptions(view).font));
  const ui::FontMetrics font = printer->canvas().Metrics();
  const int cw = font.averageWidth;
  const int lh = font.lineHeight;
  const ui::Rect area = GetPrtArea(*printer);
  const int chartLeft = area.left + 27 * cw;
  const int labelTop = area.top + 3 * lh;
  // The two divisions round down separately and must not be merged: with lh at 20 they give 26 + 6
  // = 32, while 5 * lh / 3 would give 33.
  const int firstRow = labelTop + 4 * lh / 3 + lh / 3;
  // The first day falls on chartLeft and the last on the right edge. Day 100 is 70 days after
  // April 1 in a span of 274, so it lies 70/274 of the way across. Multiplying first, in 64 bits,
  // keeps the fraction and avoids overflow.
  const auto x = [&](int offset) {
    return chartLeft +
           static_cast<int>(int64_t{Day(offset) - from} * (area.right - chartLeft) / (to - from));
  };

  // A set drops duplicates, so two names on one row would leave too few entries. Design still
  // takes a row although it has no bar here.
  std::set<int> rows;
  for (const std::string name : {"Design", "Launch", "Support", "Beyond"}) {
    ASSERT_TRUE(names.contains(name)) << name;
    EXPECT_EQ(names[name].left, area.left + cw) << name;
    rows.insert(names[name].top);
  }
  EXPECT_THAT(rows, ElementsAre(firstRow, firstRow + lh, firstRow + 2 * lh, firstRow + 3 * lh));
  const auto top = [&](const std::string& name) { return names[name].top + 2; };
  const auto foot = [&](const std::string& name) { return names[name].top + lh - 4; };
  const auto middle = [&](const std::string& name) { return names[name].top + (lh - 2) / 2; };
  // Design ends before the printed days.
  const std::vector<ui::Rect> bars{
      {chartLeft, top("Support"), x(200), foot("Support")},
      {x(100), top("Beyond"), area.right - cw, foot("Beyond")},
  };
  // Launch's triangle points down at its day. Support's arrow reaches half a character left of the
  // chart, while Beyond's bar stops a character short of the edge to make room for its arrow.
  const std::vector<std::vector<ui::Point>> triangles{
      {{x(60) - cw / 2, top("Launch")}, {x(60) + cw / 2, top("Launch")}, {x(60), foot("Launch")}},
      {{chartLeft, top("Support")},
       {chartLeft - cw / 2, middle("Support")},
       {chartLeft, foot("Support")}},
      {{area.right - cw, top("Beyond")},
       {area.right - cw / 2, middle("Beyond")},
       {area.right - cw, foot("Beyond")}},
  };
  std::vector<ui::Rect> barsDrawn;
  std::vector<std::vector<ui::Point>> trianglesDrawn;
  int swatches = 0;
  for (const ui::DrawnShape& shape : drawn.shapes) {
    if (shape.kind == ui::DrawnShape::kPolygon) trianglesDrawn.push_back(shape.points);
    // Vertical lines other than the chart's left edge are ticks. With lh at 20 they end 31 dots
    // below labelTop, one above the first row.
    if (shape.kind == ui::DrawnShape::kLine && shape.box.left == shape.box.right &&
        shape.box.left != chartLeft) {
      EXPECT_EQ(shape.box.bottom, labelTop + 4 * lh / 3 + lh / 4) << "a tick at " << shape.box.left;
    }
    // A bar is lh - 6 high, being two dots in at the top and four at the foot. Legend swatches
    // have the same height, so only their place, two to four characters in, tells them apart.
    if (shape.kind != ui::DrawnShape::kFill || shape.box.Height() != lh - 6) continue;
    if (shape.box.left == area.left + 2 * cw && shape.box.right == area.left + 4 * cw) {
      ++swatches;
    } else {
      barsDrawn.push_back(shape.box);
    }
  }
  EXPECT_THAT(barsDrawn, testing::UnorderedElementsAreArray(bars));
  EXPECT_THAT(trianglesDrawn, testing::UnorderedElementsAreArray(triangles));
  // One swatch for each of the three states.
  EXPECT_EQ(swatches, 3);
}

TEST_F(GanttPrintTest, ALongNameIsCutWithoutAMark) {
  // Wide capitals make the name longer than its column, so the end has to go.
  Plan("WAREHOUSE MOVE WEMBLEY TO WIMBLEDON", 0, 9, "Planned");
  EXPECT_THAT(
      Print(Chart()).at(0).Text(),
      AllOf(HasSubstr("WAREHOUSE MOVE"), Not(HasSubstr("WIMBLEDON")), Not(HasSubstr("..."))));
}

TEST_F(GanttPrintTest, TellsOfANarrowPageAndOfASpoolingError) {
  const ViewRec view = Chart();
  Send(view, [](PrintOpts& opts) { opts.font.size = 360; }, {InfoBox(431)});
  // Created after the view and its colour template are stored, so that only the print meets the
  // fault.
  const FullDisk full(".print-*");
  Send(view, {}, {InfoBox(443)});
}

}  // namespace
}  // namespace vantrell
