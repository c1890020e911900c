/*
 * Checks how one bracketed command is split into a name and arguments, each case written as a
 * single string by Parsed.
 */
#include "exchange/dde/topics/command_syntax.h"

#include <gmock/gmock.h>

namespace vantrell {
namespace {

// The name and the arguments with "|" between them.
std::string Parsed(std::string_view text) {
  const std::optional<DdeGroup> group = DdeParseGroup(text);
  if (!group) return "error";
  std::string parts(group->name);
  for (const std::string_view argument : group->arguments) parts += "|" + DdeUnquoteArg(argument);
  return parts;
}

TEST(CommandSyntaxTest, SplitsAGroup) {
  // Blank parentheses give no argument, but "[a(,x,)]" gives three, two of them empty.
  const std::pair<const char*, const char*> cases[] = {
      {" [ a1 ( b c , d ) ] ", "a1|b c|d"},
      {"[a( )]", "a"},
      {"[a(,x,)]", "a||x|"},
      {R"x([a(" ,)] " , """q""",b""c,"")])x", R"x(a| ,)] |"q"|b"c|)x"}};
  for (const auto& [text, parts] : cases) EXPECT_EQ(Parsed(text), parts);
  for (const char* text :
       {"", "a", "[]", "[a b]", "[a", "[a(b]", "[a(b)", "[a(\"b)]", "[a(\"b\"c)]"}) {
    EXPECT_EQ(Parsed(text), "error") << text;
  }
  // Fifty arguments are the limit: 49 commas make 50 empty ones, each shown as a bar, and one
  // comma more is an error.
  EXPECT_EQ(Parsed("[a(" + std::string(49, ',') + ")]"), "a" + std::string(50, '|'));
  EXPECT_EQ(Parsed("[a(" + std::string(50, ',') + ")]"), "error");
}

}  // namespace
}  // namespace vantrell
