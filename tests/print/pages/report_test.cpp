/*
 * Prints report views to PDF and judges the paper: which words stand on which page, in what order
 * and where. A test builds a layout with Columns, changes single settings, and passes it through
 * Report and Print. Positions are in points, 72 to the inch, counted from the top left. The label
 * tests also cover the shipped sheets and the user's own styles from an ini file.
 */
#include "engine/settings/ini_files.h"
#include "print/report/label_styles.h"
#include "print/setup/printer_choice.h"
#include "tests/print/pages/print_test.h"

namespace vantrell {
namespace {

using ReportPrintTest = PrintTest;

TEST_F(ReportPrintTest, RepeatsHeadingsOnEveryPageAndLosesNoItem) {
  AddPeople(120);
  RptLyt layout = Columns(people, {"Name", "City", "Age"});
  layout.cols[2].align = RptAlign::kRight;
  const std::vector<PrintedPage> pages = Print(Report(people, layout));
  ASSERT_GT(pages.size(), 1u);
  for (size_t n = 0; n < pages.size(); ++n) {
    EXPECT_THAT(pages[n].Text(), HasSubstr(Format("Page %d Name City Age", n + 1)));
    EXPECT_LE(pages[n].words.back().bottom, pages[n].height - 18);
  }
  // Each name has nine characters and a space, except that no space precedes the first: 120 * 10 -
  // 1 = 1199.
  EXPECT_EQ(WordsOf(pages, "Person").size(), 120u * 10 - 1);
  EXPECT_NEAR(pages[0].Word("Oslo").left, pages[0].Word("City").left, 0.1);
  EXPECT_NEAR(pages[0].Word("10").right, pages[0].Word("Age").right, 0.5);
}

TEST_F(ReportPrintTest, TotalsAndWholeAveragesFollowTheLastRow) {
  RptLyt layout = Columns(people, {"Name", "Age", "Fee"});
  layout.cols[1].total = layout.cols[1].average = layout.cols[2].total = true;
  // Ages 1, 2 and 2 give 5, and 5 / 3 is cut to 1, not rounded to 2. The fees 10.50 and 1200 add
  // up past Baker's empty one.
  EXPECT_THAT(Print(Report(people, layout)).at(0).Text(),
              EndsWith("Field Name: Average: Total: Age 1 5 Fee $1,210.50"));
  // The value itself fits a signed 32-bit number, but 5 more passes 2147483647, and the average
  // falls with the total.
  BuildObj(people, "Old", {{"Age", "2147483646"}});
  EXPECT_THAT(Print(Report(people, layout)).at(0).Text(),
              HasSubstr("Age (unavailable) (unavailable)"));

  Expecting({}, [&] {
    const ViewRec view = Report(people, layout);
    // With no items the headings still print, but no totals, though the layout asks for them.
    PrintViewItems(view, {}, DefaultPrtOptions(view));
  });
  EXPECT_THAT(tray->Take().at(0).Text(), EndsWith("Name Age Fee"));
}

TEST_F(ReportPrintTest, ATallRowIsSplitOnlyWhenUnusedLinesAreRemoved) {
  EditObj(people, 1, {{"Notes", Words(360)}});
  for (const bool horizontal : {true, false}) {
    RptLyt layout = Columns(people, {"Name", "Notes", "City"});
    layout.horizontal = horizontal;
    layout.cols[1].height = 200;
    const std::vector<PrintedPage> pages = Print(Report(people, layout));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0].Text(), AllOf(HasSubstr("Adams"), HasSubstr("w001")));
    EXPECT_EQ(WordsOf(pages, "w"), Words(360));
    // Baker's city starts beside the notes in a horizontal report, but below them in a vertical
    // one, hence on the second page.
    EXPECT_THAT(pages[horizontal ? 0 : 1].Text(), HasSubstr("Bern"));

    layout.removeUnusedLines = false;
    // Now each row keeps room for 40 lines of notes, even where there are none, and moves to the
    // next page whole. Two such rows do not fit together, so three people take three pages.
    layout.cols[1].height = 40;
    EXPECT_EQ(Print(Report(people, layout)).size(), 3u);
  }
}

TEST_F(ReportPrintTest, AVerticalReportSharesOneLabelColumn) {
  RptLyt layout = Columns(people, {"Name", "City", "Works for Firms"});
  layout.horizontal = false;
  layout.columns = 2;
  layout.cols[0].reverseName = true;
  const PrintedPage page = Print(Report(people, layout)).at(0);
  // Two people share each band, so the labels print once for the pair and again for Brown. Baker's
  // missing employer leaves no text.
  EXPECT_THAT(page.Text(), EndsWith("Name Ann Adams Bob Baker City Oslo Bern Works for Acme "
                                    "Name Cy Brown City Rome Works for"));
  EXPECT_GT(page.Word("Ann").left, page.Word("for").right);
}

TEST_F(ReportPrintTest, AConnectionColumnMarksTheItemsThatItLeavesOut) {
  for (const char* name : {"Cole", "Dunn", "Epps"})
    BuildObj(people, name, {{"Works for Firms", "Acme"}});
  // The mark takes a line of its own: 3 lines hold two names and '(more)', 4 lines hold all four
  // names, and a single line has no room for the mark.
  for (const auto& [instances, text] : {std::pair{1, "Acme Adams, Ann"},
                                        {3, "Acme Adams, Ann Cole (more)"},
                                        {4, "Acme Adams, Ann Cole Dunn Epps"}}) {
    RptLyt layout = Columns(firms, {"Name", "Employs People"});
    layout.instances = layout.cols[1].height = instances;
    EXPECT_THAT(Print(Report(firms, layout)).at(0).Text(), EndsWith(text));
  }
}

TEST_F(ReportPrintTest, AsksBeforeCuttingAWideReport) {
  RptLyt layout = Columns(people, {"Name", "City"});
  layout.cols[0].width = kMaxRptColWidth;
  const auto withDetails = [](PrintOpts& opts) { opts.printAs = PrintAs::kViewAndDetails; };
  Send(Report(people, layout), withDetails, {Box("too wide", "No")});
  EXPECT_TRUE(tray->TakeAll().empty());
  Send(Report(people, layout), {}, {Box("too wide", "Yes")});
  EXPECT_THAT(tray->Take().at(0).Text(), AllOf(HasSubstr("Adams"), Not(HasSubstr("Oslo"))));
}

TEST_F(ReportPrintTest, LabelsBeginAtTheStartingLabelAndAreNeverContinued) {
  AddPeople(30);
  EditObj(people, 0, {{"Notes", Words(100)}});
  const ViewRec view = Report(people, Columns(people, {"Name", "City", "Notes"}));
  const auto startingAt = [](int label) {
    return [=](PrintOpts& opts) { opts.labelStyle = 1, opts.startLabel = label; };
  };
  // Three labels lie across, so label 5 is the second of row two. That leaves 26 labels on a sheet
  // of 30, for Adams, Baker, Brown and Person000 to Person022. Label 31 is past the sheet and
  // begins at the first place again.
  const std::vector<PrintedPage> pages = Print(view, startingAt(5));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_THAT(pages[0].Text(), StartsWith("Adams, Ann Baker, Bob Oslo Bern w001"));
  EXPECT_NEAR(pages[0].Word("Adams,").left, (0.31 + 2.75) * 72, 0.5);
  EXPECT_NEAR(pages[0].Word("Adams,").top, 1.6 * 72, 1.5);
  EXPECT_THAT(WordsOf(pages, "w"), Not(HasSubstr("w030")));
  EXPECT_NEAR(pages[1].Word("Person023").left, 0.31 * 72, 0.5);
  EXPECT_NEAR(Print(view, startingAt(31)).at(0).Word("Adams,").top, 0.6 * 72, 1.5);
}

TEST_F(ReportPrintTest, EveryShippedLabelStyleFillsItsSheet) {
  ASSERT_EQ(ListLabelStyles().size(), 10u);
  for (const auto& [number, name] : ListLabelStyles()) {
    // The name begins with its paper, which must be set before the printer is opened, as the
    // printable area depends on it.
    os::WinIni("PDF").SetText("paper", name.substr(0, name.find(':')));
    const std::optional<dev::Printer> printer = CreatePtrDC();
    const LabelSheet sheet = LoadLabelStyle(number, *printer).value();
    EXPECT_THAT(name, HasSubstr(Format("(%d per sheet)", sheet.Count())));
    const ui::Rect last = sheet.first.Moved((sheet.across - 1) * sheet.pitch.width,
                                            (sheet.rows - 1) * sheet.pitch.height);
    EXPECT_EQ(last.Intersection(printer->printable()), last) << name;
  }
}

TEST_F(ReportPrintTest, TheUsersLabelStylesAreChecked) {
  const os::Profile styles = Ini(IniFile::kUserLabels, "Label Styles");
  styles.SetInt("MaxStyles", 2);
  styles.SetInt("Units", 2);
  styles.SetText("Style1", "no comma");
  styles.SetText("Style 2", "Mine,1,2,1,0.1,2.54,2.54,3,2.54");
  EXPECT_EQ(ListLabelStyles().size(), 1u);
  // Style 1 is dropped, yet style 2 keeps its number. Its 2.54 becomes exactly one inch, so the
  // units are centimetres, and the top edge lies at 0.1 + 2.54 = 2.64 cm, just over an inch.
  const LabelSheet sheet = LoadLabelStyle(2, *CreatePtrDC()).value();
  EXPECT_EQ(sheet.first.Width(), dev::kPrinterDpi);
  EXPECT_GT(sheet.first.top, dev::kPrinterDpi);  // The first row cannot be reached.

  // Each spoils one value of a good style: a zero pitch, no rows, a letter, a number too few, a
  // top margin of 40 cm.
  for (const char* bad : {"A,1,2,1,1,2,2,3,0", "A,1,0,1,1,2,2,3,3", "A,1,2,1,x,2,2,3,3",
                          "A,1,2,1,1,2,2,3", "A,1,2,1,40,2,2,3,3"}) {
    styles.SetText("Style 2", bad);
    Send(NewView(ViewType::kReport, people), [](PrintOpts& opts) { opts.labelStyle = 2; },
         {InfoBox(448)});
  }
}

}  // namespace
}  // namespace vantrell
