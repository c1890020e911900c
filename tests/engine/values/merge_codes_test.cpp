/*
 * Checks how codes in a text are replaced by values of one object. The fixture builds people
 * linked to firms, and Expand runs a text for Smith, John. A code that is not understood stays as
 * typed, whereas one that is understood but has no value vanishes.
 */
#include "engine/values/merge_codes.h"

#include "engine/values/date.h"
#include "platform/os/scope_exit.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

class MergeCodesTest : public DatabaseTest {
 protected:
  // The members with initializers below are set before this body runs, so people already exists
  // and the date is already fixed when the objects are built.
  MergeCodesTest() {
    const ClassNum firms = BuildClass("Firms", {{"City"}});
    BuildLink(people, "Works for", firms, "Employs");
    BuildObj(firms, "Zenith", {{"City", "Oslo"}});
    BuildObj(firms, "Acme", {{"City", "Bern"}});
    smith = BuildObj(people, "Smith, John",
                     {{"Notes", "a{b}\r\nc\\\xE9"},
                      {"Phone", "5551212"},
                      {"Works for Firms", "Zenith"},
                      {"Works for Firms", "Acme"}});
  }

  std::string Expand(std::string_view text, const MergeOptions& options = {}) const {
    return ExpandMergeCodes(people, smith, text, options).value().text;
  }

  const ScopedValue<DayNum> today{Today, kTutorialDay};
  const ClassNum people = BuildClass(
      "People", {LongText("Notes"), {"Photo", FldType::kImage}, {"Phone", FldType::kTelephone}});
  ObjNum smith;
};

TEST_F(MergeCodesTest, ReplacesWhatItKnowsAndLeavesTheRest) {
  EXPECT_EQ(Expand("Dear (%Name%)(%Photo%),", {.turnNames = true}), "Dear John Smith,");
  EXPECT_EQ(Expand("Call (%Phone%)."), "Call 555-1212.");
  EXPECT_EQ(Expand("(-date-) (-t-) (-Cat-)"), "January 03, 2000 10:30AM People");
  // Zenith was linked first, but the city is Acme's, so the order of linking does not decide. Size
  // is no field of Firms and yields nothing, since the link itself is known.
  EXPECT_EQ(Expand("((%Works for%%Firms%%City%))(%Works for%%Firms%%Size%)"), "(Bern)");
  // Field names are matched with their case, so (%name%) stays, although (-date-) above is filled
  // in.
  const char* unknown = "(%name%) (%Knows%%Firms%%City%) (-Day-) (%a%b (-Date (% (";
  EXPECT_EQ(Expand(unknown), unknown);
  EXPECT_EQ(ExpandMergeCodes(kNone, kNone, "<(%Name%)(-Category-)>", {})->text, "<>");
}

// Whoever writes "Call me ((%Phone%))" wants the number in brackets, so a code right after an
// opening bracket is filled in like any other, and the bracket stays.
TEST_F(MergeCodesTest, FillsInACodeRightAfterAnOpeningBracket) {
  EXPECT_EQ(Expand("((%Name%))", {.turnNames = true}), "(John Smith)");
  EXPECT_EQ(Expand("Call me ((%Phone%))"), "Call me (555-1212)");
  // Only the innermost bracket belongs to the code; the two before it and the one after it stay.
  EXPECT_EQ(Expand("(((-Cat-)) ((%Knows%))"), "((People) ((%Knows%))");
}

TEST_F(MergeCodesTest, EscapesValues) {
  EXPECT_EQ(Expand("(%Notes%)"), "a{b}\r\nc\\\xE9");
  // A text that begins as RTF gets its values escaped, so that braces and backslashes in a note
  // cannot change its structure.
  EXPECT_EQ(Expand("{\\RTF (%Notes%)}"), "{\\RTF a\\{b\\}\r\n\\par c\\\\\\'e9}");
  const auto measure = [](auto value, auto before) {
    return std::to_string(before.size()) + "+" + std::to_string(value.size());
  };
  // The function is given the value and the text before it: 3 characters of "To " and 11 of the
  // name.
  EXPECT_EQ(Expand("To (%Name%)", {.escape = measure}), "To 3+11");
}

TEST_F(MergeCodesTest, EndsBeforeAPartThatDoesNotFit) {
  const std::optional<MergedText> merged =
      ExpandMergeCodes(people, smith, "To (%Name%).", {.maxLength = 13});
  EXPECT_EQ(merged->text, "To ");
  EXPECT_TRUE(merged->cut);
}

}  // namespace
}  // namespace vantrell
