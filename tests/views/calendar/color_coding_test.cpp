/*
 * Drives the color template dialogs and the Options menu as a user would, then reads the effect
 * off the painted Gantt bar and legend. OpenOneBar puts a single item in a chart, InTemplates runs
 * a script in the template list and confirms it with OK, and BarColor turns a pixel of the bar
 * back into a palette index. Making a template does not color a view: the view has to select it
 * through Color Coding..., so the tests create templates first and then pick one.
 */
#include "views/color/color_coding.h"

#include "engine/items/link_sets.h"
#include "engine/schema/link_life.h"
#include "engine/schema/link_table.h"
#include "resources/dialogs/color_coding.h"
#include "resources/dialogs/pickers.h"
#include "shell/palette.h"
#include "tests/views/calendar/schedule_test.h"
#include "views/color/legend_wnd.h"

namespace vantrell {
namespace {

using namespace testing;
using namespace res::set_colors;
using res::color_templates::kList;

class ColorCodingTest : public ScheduleTest {
 protected:
  // The entry is captured by value because the script runs after Picks has returned.
  static Script Picks(std::string entry) {
    return [=](UserDialog dlg) { dlg.DoubleClick(kFirstControl, entry); };
  }

  void InTemplates(const Script& script) {
    user.Menu("Tools", "Color Templates...", [&](UserDialog dlg) {
      script(dlg);
      dlg.Click("OK");
    });
  }

  // A Gantt chart of one item whose bar fills the chart.
  ObjNum OpenOneBar() {
    // Today is 11 March 2026, so the bar runs to 31 March and the label of day 20, where BarColor
    // looks, falls inside it.
    const ObjNum item = Add("Fair", {{"Date", InDays(0)}, {"End Date", InDays(20)}});
    ChildSlot& child = Open(ViewType::kGantt, events);
    // The layout is set on the view record directly, so the window has to be told to lay itself
    // out again before it is read.
    child.view.SetLayout(GanttLyt{kFirstUserFld, kFirstUserFld + 1});
    SendToChild(child, PIM_RELAYOUT{});
    Settle();
    return item;
  }

  int BarColor() {
    // The label gives the x and the item's name the y. A color outside the palette yields the
    // palette's size, which is no valid index.
    const ui::Color shown = user.ColorAt(Pane(), {At("20").x, At("Fair").y});
    return static_cast<int>(std::ranges::find(kPalette, shown) - kPalette.begin());
  }

  std::vector<std::string> LegendTexts() { return user.PaintedTexts(Window().Control(kLegendId)); }
  static bool ShowsLegend() { return QueryChildState(*ActiveChild()).showsLegend; }
};

TEST_F(ColorCodingTest, AViewFollowsItsTemplateUntilThatIsDeleted) {
  const ObjNum fair = OpenOneBar();
  EXPECT_EQ(BarColor(), 3);
  user.Menu("Options", "Show Legend", InfoBox(200));
  InTemplates([](UserDialog dlg) {
    // Cancelled at the last step, so it must leave no template behind: once Secret is deleted
    // below, the list falls back to Kinds.
    dlg.Click("Add...", Picks("Firms"), Picks("Hosts Events"), Clicks("Cancel"));
    dlg.Click("Add...", Picks("Events"), Picks("Kind"), [](UserDialog colors) {
      EXPECT_EQ(colors.Text(kLabel + 3), "Social");
      EXPECT_FALSE(colors.Control(kColor + 4).IsShown());
      colors.Click("Save", InfoBox(338));
      colors.Type(kName, "Kinds\n");
    });
    dlg.Click("Add...", Picks("Events"), Picks("Private"),
              [](UserDialog colors) { colors.Type(kName, "Privacy\n"); });
  });
  user.Menu("Options", "Color Coding...", Picks("Kinds"));
  EditObj(events, fair, {{"Kind", "Travel"}});
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, events, fair});
  // Travel is the third choice of Kind, so it takes slot 2, which starts out with palette entry 2.
  EXPECT_EQ(BarColor(), 2);

  user.Menu("Options", "Show Legend");
  user.Menu("Options", "Color Coding...", Picks("Privacy"));
  EXPECT_THAT(LegendTexts(), UnorderedElementsAre("Legend", "Private", "Checked", "Not Checked"));
  InTemplates([](UserDialog dlg) {
    dlg.DoubleClick(kList, "Privacy", [](UserDialog colors) {
      colors.Pick(kColor + kUncheckedSlot, "Red");
      // Kinds is taken, so Save is answered by a box and the dialog stays open for another name.
      // The view must go on following the template under its new name, Secret.
      colors.Type(kName, "Kinds");
      colors.Click("Save", InfoBox(349));
      colors.Type(kName, "Secret\n");
    });
  });
  EXPECT_EQ(BarColor(), 4);

  InTemplates([](UserDialog dlg) {
    dlg.Pick(kList, "Secret");
    dlg.Click("Delete", Box("Color Template 'Secret'", "Yes"));
    EXPECT_EQ(dlg.Text(kList), "Kinds");
  });
  EXPECT_EQ(BarColor(), 3);
  EXPECT_FALSE(ShowsLegend());
}

TEST_F(ColorCodingTest, ColoursByConnectedItems) {
  const ObjNum fair = OpenOneBar();
  const ObjNum acme = FindObjByName(firms, "Acme");
  const ObjNum zenith = FindObjByName(firms, "Zenith");
  InTemplates([](UserDialog dlg) {
    dlg.Click("Add...", Picks("Events"), Picks("Host Firms"), [](UserDialog colors) {
      colors.Type(kName, "Hosts");
      colors.Pick(kItem + 1, "Zenith");
      // One item may not decide two slots, so Save is refused until the second slot is set to
      // Unused, which then gets no line in the legend.
      colors.Pick(kItem + 2, "Zenith");
      colors.Click("Save", InfoBox(303));
      colors.Pick(kItem + 2, "Unused");
      colors.Click("Save");
    });
  });
  user.Menu("Options", "Color Coding...", Clicks("Select"));
  user.Menu("Options", "Show Legend");
  EXPECT_THAT(LegendTexts(),
              UnorderedElementsAre("Legend", "Host Firms", "Zenith", "None", "Default"));
  EXPECT_EQ(BarColor(), kUnconnectedSlot);
  // The legend's swatches are filled with the same colours as the bars.
  const ui::Window swatches = Window().Control(kLegendId);
  const int swatchCentre = kLegendBorder + ui::ScreenMetrics().averageWidth;
  EXPECT_EQ(user.ColorAt(swatches, {swatchCentre, user.Find(swatches, "None").y}),
            kPalette[kUnconnectedSlot]);
  // Acme has no slot of its own and gets the default color; Zenith was picked for slot 1.
  for (const auto& [firm, slot] : {std::pair{acme, kDefaultColorSlot}, {zenith, 1}}) {
    ASSERT_TRUE(ConnectObjs(OtherEnd(host), firm, fair));
    BroadcastPimMsg(PIM_LINKASSIGNED{OtherEnd(host), firm});
    EXPECT_EQ(BarColor(), slot);
  }

  const ui::Window legend = Window().Control(kLegendId);
  const ui::Rect corner = legend.Bounds();
  user.Drag(legend, {60, 10}, {30, 10});
  EXPECT_LT(legend.Bounds().left, corner.left);
  // Only the width is taken from the bounds read before the drag, so the move does not matter
  // here.
  user.Click(legend, {corner.Width() - 10, 10});
  EXPECT_FALSE(ActiveChild()->view.Gantt().showLegend);

  ASSERT_TRUE(DeleteLinkDef(host));
  Settle();
  EXPECT_EQ(ActiveChild()->view.ColorTemplate(), kNone);
  EXPECT_EQ(BarColor(), 3);
}

TEST_F(ColorCodingTest, NeedsAFieldThatCanDecideAColour) {
  BuildClass("Notes");
  InTemplates([](UserDialog dlg) {
    dlg.Click("Edit...", InfoBox(500));
    dlg.Click("Add...", Picks("Notes"), InfoBox(302));
  });
}

}  // namespace
}  // namespace vantrell
