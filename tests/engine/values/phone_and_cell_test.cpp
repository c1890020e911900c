/*
 * Checks that phone numbers are fitted to a mask from the right, and that a spreadsheet reference
 * splits into file and cell.
 */
#include <gmock/gmock.h>

#include "engine/values/cell_value.h"
#include "engine/values/phone_mask.h"

namespace vantrell {
namespace {

TEST(PhoneMaskTest, FillsEachGroupFromItsRightEnd) {
  // Twelve digits without brackets match no full number, so only the last seven are kept, while
  // eleven starting with 1 fill the whole mask.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"555-1212", " (   )555-1212", "      555-1212"},
      {"(2)5551212", " (  2)555-1212", "   (2)555-1212"},
      {"1(212)555-1212", "1(212)555-1212", "1(212)555-1212"},
      {"(212)555", " (212)   - 555", "     (212)-555"},
      {"@(212)5551212", "@(212)555-1212", "@(212)555-1212"},
      {"1212", " (   )   -1212", "          1212"},
      {"5552223333", " (555)222-3333", " (555)222-3333"},      // A bare run keeps its area code,
      {"1 555 222 3333", "1(555)222-3333", "1(555)222-3333"},  // and its country code.
      {"915552223333", " (   )222-3333", "      222-3333"},
      {"", " (   )   -    ", "              "}};
  for (const auto& [number, edit, compact] : cases) {
    EXPECT_EQ(FitPhoneToMask(StripPhoneNumber(number), PhoneFit::kEdit), edit);
    // The compact form is made from the edit form, which shows that blanks left in the mask are
    // stripped again and do not count as digits.
    EXPECT_EQ(FitPhoneToMask(StripPhoneNumber(edit), PhoneFit::kCompact), compact);
  }
  // Brackets tie 44 to its own group and leave the (?) group out; bare digits fill the groups in
  // turn from the right.
  EXPECT_EQ(FitPhoneToMask("?[??](?)???", "[44]123", PhoneFit::kCompact), "    [44]123");
  EXPECT_EQ(FitPhoneToMask("?[??](?)???", "994123", PhoneFit::kCompact), " [99](4)123");
  EXPECT_EQ(StripPhoneToAlnum("@1 (80@0) CALL-me"), "@1800CALLme");
}

TEST(CellValueTest, SplitsAtTheLastMarkAndConvertsTheReference) {
  // The column aa is 26 + 1, or 27, and the earlier mark stays in the file name.
  EXPECT_EQ(ParseCellValue("/a!b.xls!aa3"), (CellValue{"/a!b.xls", "R3C27"}));
  // These do not convert, being converted already, a name, or outside the accepted rows and
  // columns, so they pass unchanged.
  for (const char* kept : {"R3C2", "Total", "A0", "A65536", "ZZZZ1"}) {
    EXPECT_EQ(ParseCellValue(std::string("f!") + kept)->cell, kept);
  }
  EXPECT_FALSE(ParseCellValue("budget.xls"));
  EXPECT_EQ(CheckCellText(std::string(128, 'f') + "!A1"), CellTextCheck::kFileTooLong);
  EXPECT_EQ(CheckCellText("f!" + std::string(40, 'c')), CellTextCheck::kCellTooLong);
  EXPECT_EQ(FormatCellValue({"budget.xls", ""}), "budget.xls");
}

}  // namespace
}  // namespace vantrell
