/*
 * Tests how an action's command text is cut into pieces and how item values are put in place of
 * its codes. The fixture builds one class, and Expand creates a new person for each call.
 */
#include "agents/actions/action_text.h"

#include "tests/support/database.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

class ActionTextTest : public DatabaseTest {
 protected:
  std::string Expand(std::string_view name, std::string_view text, ValueUse use) {
    // The name is the value under test; the text reaches it through the code (%Name%).
    const ObjNum item = BuildObj(people, std::string(name));
    return ExpandCodes({people, item}, text, use).value();
  }

  const ClassNum people = BuildClass("People", {{"Full Name"}});
};

TEST_F(ActionTextTest, SplitsCommandsBeforeTheirCodesAreExpanded) {
  // Quotes group words and are dropped, while a code holding a space stays in one piece without
  // them.
  EXPECT_THAT(SplitActionCommand(R"~(  edit "my notes.txt" (%Full Name%)x --at=(-Date-) )~"),
              ElementsAre("edit", "my notes.txt", "(%Full Name%)x", "--at=(-Date-)"));
  EXPECT_THAT(SplitActionCommand(R"~(a "(%Name%)" b)~"), ElementsAre("a", "(%Name%)", "b"));
  EXPECT_THAT(SplitDdeCmds(R"~([Open("(%Name%)")]|| |[Close])~"),
              ElementsAre(R"~([Open("(%Name%)")])~", "[Close]"));
}

TEST_F(ActionTextTest, KeepsValuesInsideTheirPlace) {
  const std::string_view name = R"~(a"b|c/../d)~";
  // The quote mark is doubled inside a quoted argument and left alone outside one.
  EXPECT_EQ(Expand(name, R"~([Find("(%Name%)", (%Name%))])~", ValueUse::kDdeArgument),
            R"~([Find("a""b|c/../d", a"b|c/../d)])~");
  // Within a longer path, slashes and ".." turn into underscores, so a name cannot change the
  // folder.
  EXPECT_EQ(Expand(name, "/letters/(%Name%).txt", ValueUse::kPathPart),
            R"~(/letters/a"b|c_.._d.txt)~");
  EXPECT_EQ(Expand("..", "/letters/(%Name%)/x", ValueUse::kPathPart), "/letters/__/x");
  // A code that is the whole path is the path that the user's data names.
  EXPECT_EQ(Expand("/srv/../x", " (%Name%) ", ValueUse::kPathPart), " /srv/../x ");
  EXPECT_EQ(Expand("/srv/x", "(%Name%)", ValueUse::kText), "/srv/x");
}

}  // namespace
}  // namespace vantrell
