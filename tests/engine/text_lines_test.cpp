/*
 * Checks how text is cut into lines under a width rule, and how captions are built and characters
 * classed.
 */
#include "engine/items/text_lines.h"

#include <gmock/gmock.h>

#include "engine/captions.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

TEST(TextLinesTest, BreaksAtLineEndsThenBlanksThenAnywhere) {
  LineRule rule{7, [](std::string_view text) { return static_cast<int>(text.size()); }};
  EXPECT_THAT(GetTextLines("one two three", rule), ElementsAre("one two", "three"));
  EXPECT_THAT(GetTextLines("abcdefghi j\r\n\r\n k\r\n", rule),
              ElementsAre("abcdefg", "hi j", "", " k"));
  EXPECT_THAT(GetTextLines("", rule), ElementsAre());

  rule.skipsBlankLines = true;
  rule.maxLines = 3;
  // Even with no width a line takes one character, so bcd gives b and c, and the limit of three
  // lines drops the d.
  rule.width = 0;
  EXPECT_THAT(GetTextLines("\r\na\r\n\r\nbcd", rule), ElementsAre("a", "b", "c"));
}

TEST(CaptionsTest, NumbersMenusAndTellsTextCharacters) {
  // The mark goes before the last digit, and an ampersand in the name is doubled to stand for
  // itself.
  EXPECT_EQ(MakeNumberedMenuText(12, "R&D"), "1&2 R&&D");
  EXPECT_EQ(MakeNamedCaption("View - ", ""), "View - (unnamed)");
  for (const char c : {'\t', '~', '\x91', '\x92', '\xA0'}) EXPECT_TRUE(IsTextChar(c));
  for (const char c : {'\x1A', '\x7F', '\x90', '\x93', '\x9F'}) EXPECT_FALSE(IsTextChar(c));
}

}  // namespace
}  // namespace vantrell
