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
    Plan("Support", -40, 200, "Running");
  }

  static DayNum Day(int offset) { return MakeDayNum(3, 2, 2026) + offset; }

  void Plan(const std::string& name, int start, int end, const std::string& state) {
    BuildObj(tasks, name,
             {{"Start Date", FormatDate(Day(start))},
              {"End Date", FormatDate(Day(end))},
              {"State", state}});
  }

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
  EXPECT_THAT(tray->Take().at(0).Text(),
              EndsWith("Support Design Launch State Planned Running Finished"));
}

TEST_F(GanttPrintTest, EveryPageHasTheHeaderAndTheLegendMayTakeOneOfItsOwn) {
  WriteMargins({.margins = Margins{25, 25, 25, 25}, .includeTitle = false});
  for (int n = 0; n < 115; ++n)
    Plan(Format("Task%03d", n), n, n + 9, n % 3 ? "Running" : "Finished");
  const std::vector<PrintedPage> pages =
      Print(Chart(), [](PrintOpts& opts) { opts.fromDay = Day(0), opts.toDay = Day(120); });
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_THAT(pages[1].Text(), AllOf(HasSubstr("Page 2 Tasks"), EndsWith("Task114")));
  EXPECT_THAT(pages[2].Text(), EndsWith("Page 3 State Planned Running Finished"));
}

TEST_F(GanttPrintTest, ALongNameIsCutWithoutAMark) {
  Plan("WAREHOUSE MOVE WEMBLEY TO WIMBLEDON", 0, 9, "Planned");
  EXPECT_THAT(
      Print(Chart()).at(0).Text(),
      AllOf(HasSubstr("WAREHOUSE MOVE"), Not(HasSubstr("WIMBLEDON")), Not(HasSubstr("..."))));
}

TEST_F(GanttPrintTest, TellsOfANarrowPageAndOfASpoolingError) {
  const ViewRec view = Chart();
  Send(view, [](PrintOpts& opts) { opts.font.size = 360; }, {InfoBox(431)});
  const FullDisk full(".print-*");
  Send(view, {}, {InfoBox(443)});
}

}  // namespace
}  // namespace vantrell
