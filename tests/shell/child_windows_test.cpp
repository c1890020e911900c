/*
 * Checks how child windows are placed, numbered, activated, maximized, refused and told of a new
 * day. The geometry tests feed fixed metrics to the layout functions. The others drive the program
 * by simulated input, with a probe in place of the item detail window: it adds the keys and
 * broadcasts it gets to a string, which shows afterwards which child was reached.
 */
#include "engine/records/class_rec.h"
#include "platform/ui/canvas.h"
#include "resources/commands.h"
#include "shell/child_geometry.h"
#include "shell/main_window.h"
#include "shell/timers.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using ui::Rect;

constexpr WorkAreaMetrics kArea{{900, 600}, {160, 60}, {20, 25}};

TEST(ChildGeometryTest, TilesInColumnsWithTheFullerOnesLast) {
  EXPECT_THAT(TileRects(kArea, 1), ElementsAre(Rect{0, 0, 900, 600}));
  EXPECT_THAT(TileRects(kArea, 2), ElementsAre(Rect{0, 0, 450, 600}, Rect{450, 0, 900, 600}));
  // Five windows stand in three columns of 300 that hold 1, 2 and 2, so the last is 600 / 2 = 300
  // high. Nine stand in four columns of 225, the last holding three of 200.
  const std::vector<Rect> five = TileRects(kArea, 5);
  EXPECT_EQ(five[0], (Rect{0, 0, 300, 600}));
  EXPECT_EQ(five[4], (Rect{600, 300, 900, 600}));
  EXPECT_EQ(TileRects(kArea, 9).back(), (Rect{675, 400, 900, 600}));
  EXPECT_EQ(TileRects({{100, 90}, {160, 60}}, 3).back(), (Rect{0, 60, 100, 90}));
}

TEST(ChildGeometryTest, CascadesFromTheBottomLeftAndStepsNewWindowsAside) {
  EXPECT_THAT(CascadeRects(kArea, 2), ElementsAre(Rect{0, 25, 880, 600}, Rect{20, 0, 900, 575}));
  // The new window lies one step from the given rectangle, 10 + 20 = 30 and 10 + 25 = 35; one that
  // is too large is cut at the area's edge.
  EXPECT_EQ(NewChildRect(kArea, {300, 200}, Rect::At(10, 10, 50, 50)), Rect::At(30, 35, 300, 200));
  EXPECT_EQ(NewChildRect(kArea, {2000, 2000}, Rect{0, 0, 900, 600}), (Rect{20, 25, 900, 600}));
}

// A window that only tells what it hears.
struct Probe {
  std::string heard;
  bool refusesToClose = false;
};

bool PROBEWNDPROC(ChildSlot& child, const ChildMsg& message) {
  auto& probe = child.Data<Probe>();
  return Match(
      message, [&](const PIM_NEWDAY&) { probe.heard += "<day>"; },
      [&](const ui::KeyDown& key) { probe.heard += key.typed; },
      [&](const ui::Paint& paint) {
        // Painted so that a test can read the string from the screen.
        paint.canvas.Text(ui::Point{4, 4}, probe.heard);
      },
      [&](const PIM_QUERYCLOSE& query) { query.refused = probe.refusesToClose; });
}

class ChildWindowsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    RegisterChildKind(ChildKind::kItemDetail, PROBEWNDPROC);
    people = BuildClass("People");
    books = BuildClass("Books & Co");
  }

  static ChildSlot* Open(ClassNum category) {
    return DISPLAYCHILDWINDOW({.kind = ChildKind::kItemDetail, .filter = {.category = category}});
  }

  ClassNum people = kNone;
  ClassNum books = kNone;
};

TEST_F(ChildWindowsTest, WindowsAreNumberedListedAndActivatedInTurn) {
  ChildSlot* first = Open(people);
  ChildSlot* second = Open(people);
  ChildSlot* third = Open(books);
  EXPECT_THAT(user.MenuItems("Window"),
              testing::IsSupersetOf({"1 Item Detail (Books & Co)", "2 Item Detail (People):1",
                                     "3 Item Detail (People):2"}));
  // The third window, opened last, is active and gets c; Ctrl+F6 leads to the second and the click
  // to the first. Joined in order of opening, the strings give abc only if no key went astray.
  user.Type("c");
  user.Press(ui::Key::kF6, ui::kCtrl);
  user.Type("b");
  user.Click(first->client, {2, 2});
  user.Type("a");
  EXPECT_EQ(first->Data<Probe>().heard + second->Data<Probe>().heard + third->Data<Probe>().heard,
            "abc");
  Screenshot(PimMainWnd, "children");

  // Closing the first activates the second, which was active before it, and the one People window
  // left loses its number.
  user.Press(ui::Key::kF4, ui::kCtrl);
  EXPECT_EQ(ActiveChild(), second);
  EXPECT_THAT(WindowTitles(), ElementsAre("Item Detail (People)", "Item Detail (Books & Co)"));
}

TEST_F(ChildWindowsTest, TheMaximizedStateMovesWithTheActivation) {
  ChildSlot* first = Open(people);
  const Rect firstPlace = first->frame.Bounds();
  user.Press(ui::Key::kF10, ui::kCtrl);
  // A window opened while another is maximized takes over that state, and the other returns to its
  // former bounds.
  ChildSlot* second = Open(books);
  EXPECT_EQ(PimMainWnd.Text(), "Vantrell - Item Detail (Books & Co)");
  EXPECT_EQ(first->frame.Bounds(), firstPlace);
  EXPECT_THAT(user.SystemMenuChoices(second->frame), ElementsAre("Restore", "Close", "Next"));
  EXPECT_THAT(user.SystemMenuChoices(first->frame),
              ElementsAre("Move", "Size", "Maximize", "Close", "Next"));
  // The status bar takes room from the work area, which the maximized child must go on filling.
  user.Menu("Tools", "Preferences > Status Bar");
  EXPECT_EQ(second->client.ClientRect(), PimMainWnd.WorkArea().ClientRect());
  Screenshot(PimMainWnd, "maximized");

  // The first child inherits the maximized state, and its old bounds must survive until Restore.
  user.BarButton(kCmdClose);
  EXPECT_EQ(first->client.ClientRect(), PimMainWnd.WorkArea().ClientRect());
  user.BarButton(kCmdRestore);
  EXPECT_EQ(first->frame.Bounds(), firstPlace);
  EXPECT_EQ(PimMainWnd.Text(), "Vantrell");
}

TEST_F(ChildWindowsTest, TheTenthIsRefusedAndOneRefusalKeepsTheProgramRunning) {
  for (int n = 0; n < kMaxChildWnds; ++n) Open(people);
  Expecting({InfoBox(575)}, [&] { EXPECT_EQ(Open(people), nullptr); });
  // A single refusal must keep every child open, whatever the order in which they are asked.
  ChildAtSlot(3)->Data<Probe>().refusesToClose = true;
  user.Menu("File", "Exit");
  EXPECT_EQ(OpenChildren().size(), kMaxChildWnds);
}

TEST_F(ChildWindowsTest, MidnightIsBroadcastAndAKilledTimerDropsItsTick) {
  ChildSlot* child = Open(people);
  // Two seconds before midnight, so the wait crosses it once: one day mark, and the date becomes
  // 3/12.
  os::SetTestClock(os::LocalTime{2026, 3, 11, 23, 59, 58});
  VTimer first;
  VTimer second;
  AddVTimer(first, 2500, [&] { KillVTimer(second); });
  AddVTimer(second, 2000, [] { ADD_FAILURE() << "a killed timer ticked"; });
  user.Wait(5000);
  EXPECT_THAT(user.PaintedTexts(child->client), ElementsAre("<day>"));
  EXPECT_EQ(user.StatusText(1), "3/12/26");
}

}  // namespace
}  // namespace vantrell
