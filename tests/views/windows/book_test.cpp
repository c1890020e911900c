/*
 * Drives the book view through simulated keys, clicks, menus and dialogs, and checks the
 * selection, the entries shown and the painted text and shapes. The fixture's people are Baker,
 * Brown and Moss, and Shown() gives the initial after the comma for each entry on the open double
 * page. How many entries fit there depends on the lines of the layout, so the tests that add
 * people work with exact page breaks. A change reaches an open book through a broadcast.
 */
#include <map>

#include "platform/ui/application.h"
#include "resources/dialogs/view_layout.h"
#include "shell/main_window.h"
#include "tests/views/windows/view_test.h"

namespace vantrell {
namespace {

using namespace testing;
using ui::Key;
using ui::Role;
using ui::SystemColor;
using BookTest = ViewTest;

bool FixedPitch(const ui::Font& font) {
  // Narrow and wide letters take the same width only in a fixed-pitch font.
  return ui::ScreenTextWidth("iiii", font) == ui::ScreenTextWidth("MMMM", font);
}

TEST_F(BookTest, TurnsPagesAndOpensTabs) {
  Open(ViewType::kReport, people);
  user.Menu("Views", "View As > Book");
  EXPECT_THAT(WindowTitles(), SizeIs(2));
  EXPECT_EQ(Selected(), "Baker, Ann");
  EXPECT_EQ(Shown(), "AB");
  // The next page with entries is M, so the empty tabs between are passed over. Up from its first
  // entry goes back to the last one under B.
  user.Press(Key::kRight);
  EXPECT_THAT(Texts(), IsSupersetOf({"-M-", "Moss, Cy"}));
  user.Press(Key::kUp);
  EXPECT_EQ(Selected(), "Brown, Bob");

  user.Click(Pane(), At("X"));
  EXPECT_EQ(Shown(), "");
  // An empty tab leaves nothing selected, so the command answers with a box instead of opening an
  // item.
  user.Menu("Edit", "Edit Item...", InfoBox(500));
  user.Press(Key::kEnter);
  user.Type("b");
  user.Click(Pane(), At("Brown, Bob"));
  EXPECT_EQ(Selected(), "Brown, Bob");

  // The book turns to the added item, whose name starts with a digit and so stands under #.
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kAdded, people, BuildObj(people, "4th, Dee")});
  EXPECT_THAT(Texts(), IsSupersetOf({"-#-", "4th, Dee"}));
}

// Everything stands where the characters and lines of the interface font put it, from the corner
// of a picture 71 characters wide and 21 lines high that is centred in the window.
TEST_F(BookTest, DrawsItsPagesInCharactersAndLinesOfTheInterfaceFont) {
  Open(ViewType::kBook, people);
  const ui::FontMetrics font = ui::ScreenMetrics();
  const int cw = font.averageWidth;
  const int lh = font.lineHeight;
  const ui::Rect client = Pane().ClientRect();
  // In a window smaller than the book the margin would be negative; zero keeps the corner in view.
  const ui::Point book{std::max((client.Width() - 71 * cw) / 2, 0),
                       std::max((client.Height() - 21 * lh) / 2, 0)};
  const auto at = [&](int x, int y) { return book + ui::Point{x, y}; };

  std::vector<PaintedText> heads;
  std::map<std::string, PaintedText> texts;
  for (const PaintedText& text : user.Painted(Pane())) {
    // The heading is painted once on each page, but emplace keeps just the first text of a name,
    // so headings are collected apart.
    if (text.text == "-B-") heads.push_back(text);
    texts.emplace(text.text, text);
  }
  ASSERT_THAT(heads, SizeIs(2));
  for (const int side : {0, 1}) {
    const ui::Rect head = heads[side].box;
    // The two middles lie 19 and 53 characters from the book's left edge. With cw at 8 that is 152
    // and 424 pixels. Halving whole pixels can lose one, hence the tolerance below.
    const int middle = book.x + 33 * cw / 2 + 34 * cw * side + 5 * cw / 2;
    EXPECT_NEAR(head.left + head.Width() / 2, middle, 1);
    EXPECT_EQ(head.top, book.y + 2 * lh + 2);
    EXPECT_LE(head.Height(), 3 * lh / 2);
    EXPECT_TRUE(heads[side].font.bold);
    EXPECT_TRUE(FixedPitch(heads[side].font));
  }
  EXPECT_EQ(texts["Baker, Ann"].box.TopLeft(), at(3 * cw, 9 * lh / 2));
  // Entries without fields are two lines apart: the name and a gap line, with a one-pixel rule in
  // the middle of the gap.
  EXPECT_EQ(texts["Brown, Bob"].box.TopLeft(), at(3 * cw, 13 * lh / 2));
  for (const char* entry : {"Baker, Ann", "Brown, Bob"}) {
    EXPECT_EQ(texts[entry].font, (ui::Font{"Helv", 80, true}));
  }
  // Multiplying before dividing keeps the fraction until the end: with lh at 16, 3 * 7 * 16 / 6 +
  // 1 is 57. The right-hand tabs stand half a line higher, at 49.
  EXPECT_EQ(texts["A"].box.TopLeft(), at(cw, 3 * 7 * lh / 6 + 1));
  EXPECT_EQ(texts["N"].box.TopLeft(), at(70 * cw, 3 * 7 * lh / 6 + 1 - lh / 2));
  // No name starts with A, so its tab is grey; B has entries.
  EXPECT_EQ(texts["A"].color, SystemColor(Role::kGreyText));
  EXPECT_EQ(texts["B"].color, ui::kBlack);
  // The tab letters are in the system's fixed font.
  for (const char* letter : {"A", "B", "N", "#"}) {
    EXPECT_EQ(texts[letter].font, ui::FixedFont());
  }
  EXPECT_TRUE(FixedPitch(ui::FixedFont()));

  const std::vector<ui::DrawnShape> shapes = user.PaintedShapes(Pane());
  const auto fills = [&](ui::Color color) {
    std::vector<ui::Rect> boxes;
    for (const ui::DrawnShape& shape : shapes) {
      if (shape.kind == ui::DrawnShape::kFill && shape.color == color) boxes.push_back(shape.box);
    }
    return boxes;
  };
  const ui::Rect firstEntry = ui::Rect::At(at(3 * cw, 9 * lh / 2), {30 * cw, lh});
  EXPECT_THAT(fills(SystemColor(Role::kWindow)),
              IsSupersetOf({ui::Rect::At(at(3 * cw, 9 * lh / 2), {30 * cw, 15 * lh}),
                            ui::Rect::At(at(39 * cw, 9 * lh / 2), {30 * cw, 15 * lh})}));
  EXPECT_THAT(fills(SystemColor(Role::kHighlight)), ElementsAre(firstEntry));
  EXPECT_THAT(fills(SystemColor(Role::kText)),
              Contains(ui::Rect::At({firstEntry.left, firstEntry.bottom + lh / 2}, {30 * cw, 1})));
  EXPECT_THAT(shapes, Each(Field(&ui::DrawnShape::kind, Ne(ui::DrawnShape::kRounded))));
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
    // A refused OK leaves the dialog open, so the same script goes on to correct it. With 13 lines
    // here, one for the name and one each for Phone and Member, an entry needs 16, one more than
    // the page's 15.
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

  // This bypasses the dialog's check. Name and fields need 1 + 4 * 4 = 17 lines, so the relayout
  // reports it and closes the window.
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
  // Eight people stand under B, with Brown seventh. With four field lines a double page holds four
  // entries, so Brown is on the second; with three it holds six, and Brown opens the second. With
  // one line all eight fit.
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

  // Seven steps reach the eighth entry, the first on the right page, which forces a sideways
  // scroll. Brown is back on the left page.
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
