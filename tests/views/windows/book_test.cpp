#include "platform/ui/application.h"
#include "resources/dialogs/view_layout.h"
#include "shell/main_window.h"
#include "tests/views/windows/view_test.h"

namespace vantrell {
namespace {

using namespace testing;
using ui::Key;
using BookTest = ViewTest;

TEST_F(BookTest, TurnsPagesAndOpensTabs) {
  Open(ViewType::kReport, people);
  user.Menu("Views", "View As > Book");
  EXPECT_THAT(WindowTitles(), SizeIs(2));
  EXPECT_EQ(Selected(), "Baker, Ann");
  EXPECT_EQ(Shown(), "AB");
  user.Press(Key::kRight);
  EXPECT_THAT(Texts(), IsSupersetOf({"-M-", "Moss, Cy"}));
  user.Press(Key::kUp);
  EXPECT_EQ(Selected(), "Brown, Bob");

  user.Click(Pane(), At("X"));
  EXPECT_EQ(Shown(), "");
  user.Menu("Edit", "Edit Item...", InfoBox(500));
  user.Press(Key::kEnter);
  user.Type("b");
  user.Click(Pane(), At("Brown, Bob"));
  EXPECT_EQ(Selected(), "Brown, Bob");

  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kAdded, people, BuildObj(people, "4th, Dee")});
  EXPECT_THAT(Texts(), IsSupersetOf({"-#-", "4th, Dee"}));
}

TEST_F(BookTest, ShowsAndCopiesItsFields) {
  using namespace res::book_layout;
  for (const char* name : {"Bell, D", "Bird, E", "Bond, F"})
    BuildObj(people, name, {{"City", "Ely"}});
  Open(ViewType::kBook, people);
  EXPECT_FALSE(QueryChildState(*ActiveChild()).canDial);
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    dlg.Pick(kField, "City");
    dlg.Pick(kField + 1, "Phone");
    dlg.Pick(kField + 3, "Member");
    dlg.Type(kLines, "0");
    dlg.Click("OK", InfoBox(502));
    dlg.Type(kLines, "13");
    dlg.Click("OK", Box("require 16 lines"));
    dlg.Type(kLines, "1");
    dlg.Click("OK");
  });
  Screenshot(PimMainWnd, "book");
  EXPECT_THAT(Texts(), IsSupersetOf({"Oslo", "Member: No"}));
  EXPECT_TRUE(QueryChildState(*ActiveChild()).canDial);
  user.Menu("Edit", "Copy");
  EXPECT_THAT(ui::ClipboardText().text, MatchesRegex("Baker, Ann\r\nOslo\r\n.*555-1234\r\nNo\r\n"));

  ActiveChild()->view.SetLayout(BookLyt{{3, 4, 5, 6}, {4, 4, 4, 4}});
  Expecting({Box("require 17 lines")}, [] { BroadcastPimMsg(PIM_RELAYOUT{}); });
  EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(BookTest, ANewLayoutKeepsTheSelectedEntryAndItsDoublePage) {
  for (const char* name : {"Bay, C", "Bee, D", "Bell, E", "Bird, F", "Bond, G", "Byrd, H"}) {
    BuildObj(people, name);
  }
  Open(ViewType::kBook, people);
  const auto layOut = [&](const char* lines) {
    user.Menu("Options", "Layout...", [&](UserDialog dlg) {
      dlg.Pick(res::book_layout::kField, "City");
      dlg.Type(res::book_layout::kLines, lines);
      dlg.Click("OK");
    });
  };
  layOut("4");
  user.Press(Key::kRight);
  user.Click(Pane(), At("Brown, Bob"));
  EXPECT_EQ(Shown(), "FGBH");

  layOut("3");
  EXPECT_EQ(Selected(), "Brown, Bob");
  EXPECT_EQ(Shown(), "BH");
  EXPECT_TRUE(ActiveChild()->changed & kChangedLayout);
  layOut("1");
  EXPECT_EQ(Selected(), "Brown, Bob");
  EXPECT_EQ(Shown(), "ACDEFGBH") << "the second double page is gone";
}

// The book keeps its size; a smaller window scrolls over it and follows the selection.
TEST_F(BookTest, ASmallWindowScrollsToTheSelection) {
  for (const char* name : {"Bay, C", "Bee, D", "Bell, E", "Bird, F", "Bond, G", "Byrd, H"}) {
    BuildObj(people, name);
  }
  ChildSlot& child = Open(ViewType::kBook, people);
  const auto scrolled = [&](ui::Axis axis) { return Pane().Scroll(axis); };
  EXPECT_EQ(scrolled(ui::Axis::kHorizontal).maximum, 0);
  ResizeChild(child, {200, 150});
  Settle();
  EXPECT_GT(scrolled(ui::Axis::kHorizontal).maximum, 0);
  EXPECT_GT(scrolled(ui::Axis::kVertical).maximum, 0);

  for (int step = 0; step < 7; ++step) user.Press(Key::kDown);
  EXPECT_EQ(Selected(), "Byrd, H");
  EXPECT_GT(scrolled(ui::Axis::kHorizontal).position, 0);
  user.Press(Key::kUp);
  EXPECT_EQ(Selected(), "Brown, Bob");
  EXPECT_EQ(scrolled(ui::Axis::kHorizontal).position, 0);
  user.Click(Pane(), At("Bay, C"));
  EXPECT_EQ(Selected(), "Bay, C");
}

}  // namespace
}  // namespace vantrell
