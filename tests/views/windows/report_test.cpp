/*
 * Checks the report view in a real window: sorting, keys, scrolling, painting, layout dialogs and
 * reactions to deleted items and fields. The helpers before the fixture work out from font
 * measurements where bands and cells must lie, and the tests compare that with the recorded text
 * boxes and shapes. ChangeLayout alters the view record directly, while other tests go through the
 * dialogs. Fields of People are numbered from City as 3, and Shown() gives the people's initials
 * in row order.
 */
#include "engine/items/obj_delete.h"
#include "engine/schema/link_life.h"
#include "platform/ui/application.h"
#include "resources/dialogs/pickers.h"
#include "resources/dialogs/view_layout.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "tests/views/windows/view_test.h"
#include "views/report/report_metrics.h"
#include "views/report/report_text.h"

namespace vantrell {
namespace {

using namespace testing;
using ui::Key;
using ui::Role;
using ui::SystemColor;

// What a layout's fonts measure on the screen: the line and the unit of a column's width.
struct Measured {
  int line;
  int unit;
};
Measured Measure(const FontSpec& spec) {
  const ui::FontMetrics font = ui::ScreenMetrics(MakeLogFont(spec));
  // The unit lies a quarter of the way from the average to the widest character: with 6 and 14 it
  // is 8.
  return {font.lineHeight, font.averageWidth + (font.maxWidth - font.averageWidth) / 4};
}

int Pixels(RptDistance distance) {
  // Multiplying first keeps small distances from becoming zero: 25 hundredths at 96 dots an inch
  // give 24 pixels.
  return distance.InchHundredths() * ui::kScreenDpi / 100;
}

// One item's cell: its fields side by side, or one under another beside a line of the labels.
ui::Size CellSize(const RptLyt& layout) {
  ui::Size cell;
  for (const RptCol& col : layout.cols) {
    const Measured font = Measure(col.font);
    const int width = Pixels(col.indent) + col.width * font.unit;
    const int height = col.height * font.line;
    // Side by side, widths add up and the tallest field sets the height; spacing goes between
    // fields, so the first adds none. Stacked, the widest field sets the width and heights add up,
    // each at least one label line and a pixel.
    if (layout.horizontal) {
      cell = {cell.width + width + (cell.width > 0 ? Pixels(layout.hSpacing) : 0),
              std::max(cell.height, height)};
    } else {
      cell = {std::max(cell.width, width),
              cell.height + std::max(height, Measure(layout.labelsFont).line + 1)};
    }
  }
  return cell;
}

std::vector<ui::DrawnShape> ShapesOf(std::vector<ui::DrawnShape> shapes, ui::Color color) {
  std::erase_if(shapes, [&](const ui::DrawnShape& shape) { return shape.color != color; });
  return shapes;
}

class ReportTest : public ViewTest {
 protected:
  // The record must be written before the broadcast, since that is what makes the window lay
  // itself out again. Settle lets it finish before anything is measured.
  void ChangeLayout(const std::function<void(RptLyt&)>& change) {
    RptLyt layout = ActiveChild()->view.Report();
    change(layout);
    ActiveChild()->view.SetLayout(layout);
    BroadcastPimMsg(PIM_RELAYOUT{});
    Settle();
  }

  ui::Rect BoxOf(const std::string& text) {
    for (const PaintedText& shown : user.Painted(Pane())) {
      if (shown.text == text) return shown.box;
    }
    // The function returns a value, so it cannot use a fatal assertion; it records a failure and
    // gives an empty box.
    ADD_FAILURE() << text << " is not painted";
    return {};
  }
};

TEST_F(ReportTest, OpensFromNewViewAndSortsByAClickOnALabel) {
  user.Menu("Views", "New View...", [&](UserDialog dlg) {
    dlg.Pick(res::new_view::kCategories, "People");
    dlg.Click("View");
  });
  Screenshot(PimMainWnd, "report");
  EXPECT_THAT(Texts(), IsSupersetOf({"People (All Items)", "Name", "City", "Oslo"}));
  EXPECT_EQ(Shown(), "ABC");
  user.Click(Pane(), At("City"));
  EXPECT_EQ(Shown(), "BAC");
  // With Shift the click sorts City the other way, turning B, A, C into C, A, B. The right click
  // adds Name as second key, as the dialog then shows.
  user.Click(Pane(), At("City"), ui::kShift);
  user.Click(Pane(), At("Name"), 0, ui::MouseButton::kRight);
  EXPECT_EQ(Shown(), "CAB");

  user.Menu("Options", "Sort Order...", [&](UserDialog dlg) {
    using namespace res::sort_fields;
    EXPECT_EQ(dlg.Text(kField + 1), "Name");
    // Brown is the one member and comes first. The empty second key does not end the list: Age in
    // the fourth still puts Moss before Baker, who is 41.
    dlg.Pick(kField, "Member");
    dlg.Pick(kField + 1, "(none)");
    dlg.Pick(kField + 3, "Age");
    dlg.Click("OK");
  });
  EXPECT_EQ(Shown(), "BCA");
}

// A row takes the lines of its tallest column, five for a connection column by default, whatever
// its cells hold; rows lie the layout's spacing apart.
TEST_F(ReportTest, ARowIsAsHighAsItsTallestColumnAndTheSpacing) {
  Open(ViewType::kReport, people);
  for (const auto& [columns, lines] : {std::pair{kMaxRptCols, 5}, {1, 1}}) {
    ChangeLayout([&](RptLyt& layout) {
      // The first pass keeps all columns and the second cuts them to the first one. The order
      // matters, as cut columns do not come back, and without the test resize would add blank
      // ones.
      if (std::ssize(layout.cols) > columns) layout.cols.resize(columns);
    });
    const ReportMetrics metrics = MeasureReport(ActiveChild()->view.Report());
    EXPECT_EQ(metrics.cell.height, lines * metrics.cols[0].font.lineHeight);
    EXPECT_EQ(At("Brown, Bob").y - At("Baker, Ann").y, metrics.cell.height + metrics.gap.height);
  }
}

// The title band is a title line and half a system line high, its rule two pixels in the text
// colour; the headings take a third more than their line, closed by a one-pixel rule. Cells lie
// one system character from the left, less a character for each step scrolled across, which a new
// window takes at once; the highlight is the selected cell. There is no grid and no sort arrow.
TEST_F(ReportTest, DrawsItsBandsAndCellsWhereTheirFontsPutThem) {
  Open(ViewType::kReport, people);
  const RptLyt layout = ActiveChild()->view.Report();
  const ui::FontMetrics system = ui::ScreenMetrics();
  const int cw = system.averageWidth;
  // With a title line of 20, a system line of 16 and a label line of 12, the title rule starts at
  // 20 + 8 - 1 = 27 and the cells at 27 + 2 + 16 + 1 = 46, just under the heading rule at 45.
  const int ruleTop = Measure(layout.titleFont).line + system.lineHeight / 2 - 1;
  const int areaTop = ruleTop + 2 + Measure(layout.labelsFont).line * 4 / 3 + 1;
  const ui::Size cell = CellSize(layout);
  const int right = Pane().ClientRect().right;
  // The expected positions hold only if the report is wider than the window: then a new window
  // starts one step across, which puts the first cell at 0 instead of one character in.
  ASSERT_GT(Pane().Scroll(ui::Axis::kHorizontal).maximum, 0);

  EXPECT_EQ(BoxOf("Baker, Ann").TopLeft(), (ui::Point{0, areaTop}));
  EXPECT_EQ(BoxOf("Brown, Bob").top, areaTop + cell.height + Pixels(layout.vSpacing));
  EXPECT_EQ(BoxOf("City").left,
            Measure(layout.cols[0].font).unit * layout.cols[0].width + Pixels(layout.hSpacing));
  EXPECT_EQ(BoxOf("Name").top, ruleTop + 2);
  EXPECT_LE(BoxOf("Name").bottom, areaTop - 1);

  const std::vector<ui::DrawnShape> shapes = user.PaintedShapes(Pane());
  std::vector<ui::Rect> rules;
  for (const ui::DrawnShape& shape : ShapesOf(shapes, SystemColor(Role::kText))) {
    if (shape.kind == ui::DrawnShape::kFill) rules.push_back(shape.box);
  }
  EXPECT_THAT(rules, ElementsAre(ui::Rect{0, ruleTop, right, ruleTop + 2},
                                 ui::Rect{0, areaTop - 1, right, areaTop}));
  const std::vector<ui::DrawnShape> highlights = ShapesOf(shapes, SystemColor(Role::kHighlight));
  ASSERT_THAT(highlights, SizeIs(1));
  // The cell is wider than the window, so just its visible part can be compared.
  EXPECT_EQ(highlights[0].box, ui::Rect::At({0, areaTop}, cell).Intersection(Pane().ClientRect()));
  for (const ui::DrawnShape& shape : shapes) {
    EXPECT_THAT(shape.kind, AnyOf(ui::DrawnShape::kFill, ui::DrawnShape::kLine));
    EXPECT_THAT(shape.color, AnyOf(SystemColor(Role::kWindow), SystemColor(Role::kText),
                                   SystemColor(Role::kHighlight)));
  }
  const ui::Rect name = BoxOf("Name");
  // A horizontal line has a box without height, here along the bottom of the Name label.
  EXPECT_THAT(ShapesOf(shapes, SystemColor(Role::kText)),
              Contains(Field(&ui::DrawnShape::box,
                             ui::Rect{name.left, name.bottom, name.right, name.bottom})));

  // The window starts at step 1, so Left gives step 0 with the whole margin, and two steps right
  // end one character beyond the edge.
  for (const auto& [key, left] :
       {std::pair{Key::kLeft, cw}, {Key::kRight, 0}, {Key::kRight, -cw}}) {
    user.Press(key);
    EXPECT_EQ(BoxOf("Baker, Ann").left, left);
  }
  // A cell wider than the window, once selected, shows its left part.
  user.Press(Key::kDown);
  EXPECT_EQ(BoxOf("Baker, Ann").left, 0);

  // The headings answer a click over their line, not below it.
  const int labelsLine = Measure(layout.labelsFont).line;
  // The first click is one pixel below the label line and changes nothing; the second hits its
  // last pixel row and sorts.
  user.Click(Pane(), {BoxOf("City").left + 1, ruleTop + 2 + labelsLine});
  EXPECT_EQ(Shown(), "ABC");
  user.Click(Pane(), {BoxOf("City").left + 1, ruleTop + 2 + labelsLine - 1});
  EXPECT_EQ(Shown(), "BAC");
}

// Stacked fields take at least a line of the labels each; the labels stand one system character
// from the edge on the background, with a rule to their right, 21 of their characters wide.
TEST_F(ReportTest, AVerticalReportPutsItsCellsBesideTheLabelColumn) {
  for (const char* name : {"N", "O", "P", "Q"}) BuildObj(people, name);
  Open(ViewType::kReport, people);
  ChangeLayout([](RptLyt& layout) {
    layout.horizontal = false;
    // Seven people, three across, make rows of three, three and one: N stands under Baker.
    layout.columns = 3;
    layout.hSpacing = {30, false};
    layout.cols.resize(4);
  });
  const RptLyt layout = ActiveChild()->view.Report();
  const ui::FontMetrics system = ui::ScreenMetrics();
  // There is no heading band here, so the cells start right under the two-pixel title rule.
  const int areaTop = Measure(layout.titleFont).line + system.lineHeight / 2 + 1;
  const int areaLeft = 21 * Measure(layout.labelsFont).unit;
  const ui::Size cell = CellSize(layout);
  const int scrolled = Pane().Scroll(ui::Axis::kHorizontal).position;

  // At step 0 the cells keep a margin of one character, and at step 1 it is gone. The labels at
  // the left do not scroll.
  const ui::Point left{areaLeft + system.averageWidth * (1 - scrolled), areaTop};
  EXPECT_EQ(BoxOf("Baker, Ann").TopLeft(), left);
  EXPECT_EQ(BoxOf("Brown, Bob").TopLeft(),
            (left + ui::Point{cell.width + Pixels(layout.hSpacing), 0}));
  EXPECT_EQ(BoxOf("N").TopLeft(), (left + ui::Point{0, cell.height + Pixels(layout.vSpacing)}));
  EXPECT_EQ(BoxOf("City").left, system.averageWidth);
  EXPECT_EQ(user.ColorAt(Pane(), {system.averageWidth / 2, areaTop + 2}),
            SystemColor(Role::kWindow));
  const std::vector<ui::DrawnShape> shapes = user.PaintedShapes(Pane());
  EXPECT_THAT(ShapesOf(shapes, SystemColor(Role::kText)),
              Contains(Field(&ui::DrawnShape::box, ui::Rect{areaLeft - 1, areaTop, areaLeft,
                                                            Pane().ClientRect().bottom})));
  EXPECT_THAT(ShapesOf(shapes, SystemColor(Role::kHighlight)),
              ElementsAre(Field(&ui::DrawnShape::box, ui::Rect::At(left, cell))));
}

TEST_F(ReportTest, KeysMoveThroughCellsAcrossAndDown) {
  for (const char* name : {"N", "O", "P", "Q"}) BuildObj(people, name);
  Open(ViewType::kReport, people);
  ChangeLayout([](RptLyt& layout) {
    layout.horizontal = false;
    layout.columns = 3;
    layout.cols.resize(4);
  });
  Screenshot(PimMainWnd, "report-vertical");
  // The rows are Baker, Brown, Moss; N, O, P; and Q. Left from N and Right from P stay put, as
  // moves do not wrap into another row. Down from O stays too, because the last row has no second
  // cell.
  const std::pair<Key, const char*> moves[] = {
      {Key::kDown, "N"},  {Key::kLeft, "N"},  {Key::kRight, "O"},     {Key::kDown, "O"},
      {Key::kRight, "P"}, {Key::kRight, "P"}, {Key::kUp, "Moss, Cy"}, {Key::kEnd, "Q"}};
  for (const auto& [key, name] : moves) {
    user.Press(key);
    EXPECT_EQ(Selected(), name);
  }
  // The first b finds Baker, the second goes on to Brown, and x finds nothing and leaves the
  // selection alone.
  user.Type("bbx");
  user.Menu("Edit", "Copy");
  EXPECT_EQ(ui::ClipboardText().text, "Brown, Bob\r\n");
  user.Click(Pane(), At("Age"));
  EXPECT_EQ(ActiveChild()->view.sortKeys[0].field, 5);
}

TEST_F(ReportTest, ScrollsToTheSelectionAndOpensIt) {
  for (int n = 100; n < 300; ++n) BuildObj(firms, "Firm " + std::to_string(n));
  Open(ViewType::kReport, firms);
  EXPECT_THAT(Texts(), Not(Contains("Zenith")));
  user.Press(Key::kEnd);
  EXPECT_THAT(Texts(), Not(Contains("Acme")));
  // Down, the report scrolls by lines of the interface font, just far enough to show the end.
  const ReportMetrics metrics = MeasureReport(ActiveChild()->view.Report());
  const int lh = ui::ScreenMetrics().lineHeight;
  const int areaTop = BoxOf("Name").top + metrics.labels.lineHeight * 4 / 3 + 1;
  const ui::Rect last = BoxOf(Selected());
  const int scrolled = Pane().Scroll(ui::Axis::kVertical).position * lh;
  // Adding the scrolled distance back gives the row's place in the full report, which must be a
  // whole number of rows from the top.
  EXPECT_EQ((last.top + scrolled - areaTop) % (metrics.cell.height + metrics.gap.height), 0);
  EXPECT_LE(last.top + metrics.cell.height, Pane().ClientRect().bottom);
  // One line less of scrolling would have cut off the row's end, so the report moved no further
  // than needed.
  EXPECT_GT(last.top + metrics.cell.height, Pane().ClientRect().bottom - lh);
  user.DoubleClick(Pane(), At("Firm 299"));
  EXPECT_EQ(ActiveChild()->kind, ChildKind::kItemDetail);
  EXPECT_EQ(Selected(), "Firm 299");
}

// A new layout loads the report from its top left corner, with the margin before the cells in
// view and the first entry selected however wide it is; only a new window scrolls the margin away.
TEST_F(ReportTest, ANewLayoutShowsTheReportFromItsTopLeftCorner) {
  for (int n = 100; n < 300; ++n) BuildObj(firms, "Firm " + std::to_string(n));
  Open(ViewType::kReport, firms);
  const int cw = ui::ScreenMetrics().averageWidth;
  const auto position = [](ui::Axis axis) { return Pane().Scroll(axis).position; };
  const auto widenName = [&](const char* width) {
    user.Menu("Options", "Layout...", [&](UserDialog dlg) {
      dlg.Pick(res::add_report::kShown, "Name");
      dlg.Click(res::add_report::kFieldOptions, [&](UserDialog options) {
        options.Type(res::report_field::kWidth, width);
        options.Click("OK");
      });
      dlg.Click("OK");
    });
  };
  // The report must fit across at first, so that the scroll range checked later comes from the new
  // width.
  ASSERT_EQ(Pane().Scroll(ui::Axis::kHorizontal).maximum, 0);
  user.Press(Key::kEnd);
  ASSERT_GT(position(ui::Axis::kVertical), 0);

  // The second width starts from a report left scrolled both ways by the first pass, so it proves
  // that both positions are reset.
  for (const char* width : {"120", "110"}) {
    SCOPED_TRACE(width);
    widenName(width);
    ASSERT_GT(Pane().Scroll(ui::Axis::kHorizontal).maximum, 0);
    EXPECT_EQ(position(ui::Axis::kHorizontal), 0);
    EXPECT_EQ(position(ui::Axis::kVertical), 0);
    EXPECT_EQ(BoxOf("Acme").left, cw);
    EXPECT_EQ(Selected(), "Acme");
    user.Press(Key::kEnd);
    user.Press(Key::kEnd, ui::kCtrl);
    // More than one step, so that a reset to the single step of a new window would not pass
    // unnoticed.
    ASSERT_GT(position(ui::Axis::kHorizontal), 1);
    ASSERT_GT(position(ui::Axis::kVertical), 0);
  }
}

TEST_F(ReportTest, FollowsChangesToItemsAndSchema) {
  ChildSlot& child = Open(ViewType::kReport, people);
  EditObj(people, 0, {{"Name", "Young, Ann"}});
  // Baker was selected as the first row. Under the new name the item sorts last and the selection
  // goes with it, as the text of the delete box confirms.
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, people, 0});
  EXPECT_EQ(Shown(), "BCA");
  user.Press(Key::kDelete, 0, Box("Young, Ann", "Yes"));
  EXPECT_EQ(Selected(), "Moss, Cy");

  child.view.filter.conds[0] = {.link = employer, .item = 1};
  // The window must drop the condition along with the connection. Kept, it would hide people by a
  // link that is gone.
  ASSERT_TRUE(DeleteLinkDef(employer));
  Settle();
  EXPECT_EQ(Shown(), "BC");
  EXPECT_EQ(child.view.filter, QualRec{people});

  user.Menu("Edit", "Delete All Items...", Box("all the items", "Yes"));
  EXPECT_EQ(Shown(), "");
  user.Press(Key::kDelete, 0, InfoBox(500));
}

TEST_F(ReportTest, ClosesUnderItsDialogWhenTheFiltersItemIsDeleted) {
  OpenNewView(ViewType::kReport, {people, {QualCond{.link = employer, .item = 1}}});
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    // The firm goes while the dialog is open, so OK is clicked for a view whose filter has lost
    // its item. Nothing of the window may remain afterwards.
    ASSERT_TRUE(DeleteObj(firms, 1));
    BroadcastPimMsg(PIM_ITEMCHANGED{Change::kDeleted, firms, 1});
    dlg.Click("OK");
  });
  EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(ReportTest, AConnectionColumnSaysWhenItsItemsDoNotFit) {
  for (const ObjNum person : {1, 2}) EditObj(people, person, {{"Works for Firms", "Acme"}});
  const auto lines = [&](int height, int each) {
    const RptCol col{.field = 4, .subField = kNameFld, .reverseName = true, .height = height};
    // The measure counts characters against a width of 99, so no name wraps and the lines depend
    // on the heights alone.
    return ReportCellLines({firms, 0}, {.indirectHeight = each}, col,
                           {99, [](std::string_view text) { return int(text.size()); }});
  };
  EXPECT_THAT(lines(3, 1), ElementsAre("Ann Baker", "Bob Brown", "Cy Moss"));
  // Three people at two lines each need six lines, but there are four. The last line is given to
  // the note instead of the second person's blank line. A cell of one line has no room for names
  // at all.
  EXPECT_THAT(lines(4, 2), ElementsAre("Ann Baker", "", "Bob Brown", "(more)"));
  EXPECT_THAT(lines(1, 1), ElementsAre("(multiple)"));
}

TEST_F(ReportTest, LaysOutColumnsAndSumsThem) {
  OpenNewView(ViewType::kReport, {people});
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    using namespace res::add_report;
    // Removing the one column leaves an empty report, which OK refuses.
    dlg.Click(kRemove);
    dlg.Click("OK", InfoBox(220));
    dlg.DoubleClick(kUnused, "Works for Firms...", [](UserDialog picker) {
      picker.DoubleClick(res::select_field::kFields, "Town");
    });
    dlg.Pick(kUnused, "Age");
    dlg.Click(kInsert);
    EXPECT_THAT(dlg.Entries(kShown), ElementsAre("Age", "Town (Works for Firms)"));
    dlg.Click(kFieldOptions, [](UserDialog options) {
      using namespace res::report_field;
      EXPECT_FALSE(options.Enabled(kReverseName));
      options.Type(kIndent, "13cm");
      options.Click("OK", Box("less than 12.70 centimeters"));
      // The indent keeps the unit typed: a quarter inch is stored as 25 hundredths and not marked
      // as metric.
      options.Type(kIndent, "0.25 in");
      options.Type(kWidth, "151");
      options.Click("OK", InfoBox(218));
      options.Type(kWidth, "9");
      for (const int id : {kTotal, kAverage, kBold}) options.Check(id);
      options.Click("OK");
    });
    dlg.Click(kReportOptions, [](UserDialog options) {
      using namespace res::report_options;
      options.Type(kColumns, "2");
      // Two across is refused while the report is horizontal and accepted once it is vertical.
      options.Click("OK", InfoBox(227));
      options.Click(kVertical);
      options.Type(kInstances, "25");
      options.Type(kIndirectHeight, "40");
      // Together 25 instances of 40 lines make 1000. The box offers a way out on either side: 18 *
      // 40 is 720 and 25 * 30 is 750.
      options.Click("OK", Box("instances to 18 or lower the field height to 30"));
      options.Type(kInstances, "2");
      options.Type(kIndirectHeight, "1");
      options.Click("OK");
    });
    dlg.Click("OK");
  });
  const RptLyt layout = ActiveChild()->view.Report();
  EXPECT_EQ(layout.cols.at(0).indent, (RptDistance{25, false}));
  EXPECT_EQ(layout.cols.at(0).font.style, kFontBold);
  // A connection column's height is instances times the lines of each, here 2 * 1.
  EXPECT_EQ(layout.cols.at(1).height, 2);
  EXPECT_THAT(Texts(), IsSupersetOf({"Town", "Leeds", "41"}));

  user.Menu("Options", "Field Summary...", [](UserDialog dlg) {
    EXPECT_EQ(dlg.Text(res::field_summary::kCount), "3");
    // The average comes before the total: 96 over three people is 32.
    EXPECT_THAT(dlg.Entries(res::field_summary::kResults), ElementsAre("Age\t32\t96"));
    dlg.Click("OK");
  });
}

}  // namespace
}  // namespace vantrell
