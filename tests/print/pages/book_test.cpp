/*
 * Prints book views of the people class, once straight from a layout and once through the print
 * dialog, and checks the words and their positions on the captured pages.
 */
#include "tests/print/pages/print_test.h"

namespace vantrell {
namespace {

using namespace res::print_options;

class BookPrintTest : public PrintTest {
 protected:
  ViewRec Book() const {
    ViewRec view = NewView(ViewType::kBook, people);
    // Both lists go by slot, so the slot without a field has kNone in each.
    view.SetLayout(BookLyt{{FindFldByName(people, "City"), FindFldByName(people, "Notes"), kNone,
                            FindFldByName(people, "Member")},
                           {1, 2, kNone, 1}});
    return view;
  }
};

TEST_F(BookPrintTest, FillsCentredColumnsWithoutALastEmptyPage) {
  EditObj(people, 0, {{"Notes", Words(60)}});
  // 32 entries in two columns of eight rows fill exactly two pages, so a page begun too early
  // would show up as a third.
  AddPeople(29);  // With the three, two pages of eight rows.
  const std::vector<PrintedPage> pages = Print(Book());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_THAT(pages[0].Text(), AllOf(HasSubstr("Adams, Ann Oslo w001"), Not(HasSubstr("w020")),
                                     HasSubstr("Baker, Bob Bern Member: Yes")));
  // Entries run across before they run down: Baker stands beside Adams, and Brown below Adams.
  EXPECT_EQ(pages[0].Word("Adams,").top, pages[0].Word("Baker,").top);
  EXPECT_EQ(pages[0].Word("Adams,").left, pages[0].Word("Brown,").left);
  EXPECT_NEAR(pages[0].Word("Baker,").left, pages[0].width / 2 + 5.8, 1);
}

TEST_F(BookPrintTest, TheLetterTabStaysAboveTheEntriesWithoutAHeader) {
  // Without the title the letter tab is the first text on the page, which StartsWith below relies
  // on.
  WriteMargins({.margins = Margins{25, 25, 25, 25}, .includeTitle = false});
  OpenNewView(ViewType::kBook, {people});
  user.Menu("File", "Print...", [](UserDialog dlg) {
    dlg.Check(kPagePerLetter);
    dlg.Click("OK");
  });
  const std::vector<PrintedPage> pages = tray->Take();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_THAT(pages[0].Text(), StartsWith("-A- Adams"));
  EXPECT_THAT(pages[1].Text(), AllOf(StartsWith("-B- Baker"), HasSubstr("Brown")));
  EXPECT_LT(pages[0].Word("-A-").bottom + 5, pages[0].Word("Adams,").top);
}

}  // namespace
}  // namespace vantrell
