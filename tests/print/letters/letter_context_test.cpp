/*
 * Checks when the shared LtrContext, which holds an item, a view or nothing, lets go of what it
 * holds. Change messages are fed to it directly, and items are named both in their own category
 * and in a merged one.
 */
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/merged_map.h"
#include "print/letters/letter_commands.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

using enum Change;

class LetterContextTest : public DatabaseTest {
 protected:
  // The context is global, so it is emptied here lest the next test start with an item of a
  // database that is gone.
  ~LetterContextTest() override { LtrContext = {}; }

  bool Forgets(ObjRef letter, const PimMsg& message) {
    LtrContext = LtrItem::For(letter);
    FollowLtrContext(message);
    return std::holds_alternative<std::monostate>(LtrContext);
  }

  // The order of these fields matters: the merged category needs both members, and the last number
  // needs the merged category.
  const ClassNum people = BuildClass("People");
  const ClassNum firms = BuildClass("Firms");
  const ClassNum all = BuildMergedClass("All", {people, firms});
  const ObjNum firstFirm = MemberToMergedObj(all, firms, 0);
};

// The item may have been named in a merged category and deleted in its own, or the other way round.
TEST_F(LetterContextTest, ForgetsItsItemWhereverItIsDeleted) {
  // The two sets number items differently: this one by their place in the merged category, the
  // next by their place in a member.
  const ObjSet firstOfAll{firstFirm};
  const ObjSet first{0};
  const std::tuple<ObjRef, PimMsg, bool> cases[] = {
      {{firms, 0}, PIM_ITEMCHANGED{kDeleted, firms, 0}, true},
      {{firms, 0}, PIM_ITEMCHANGED{kChanged, firms, 0}, false},
      {{firms, 0}, PIM_ITEMCHANGED{kDeleted, people, 0}, false},
      {{firms, 0}, PIM_ITEMSDELETED{all, firstOfAll}, true},
      {{people, 0}, PIM_ITEMSDELETED{all, firstOfAll}, false},
      {{all, firstFirm}, PIM_ITEMCHANGED{kDeleted, firms, 0}, true},
      {{all, firstFirm}, PIM_ITEMSDELETED{people, first}, false},
      {{all, firstFirm}, PIM_CLASSCHANGED{kDeleted, firms}, true},
      {{firms, 0}, PIM_CLASSCHANGED{kDeleted, people}, false},
  };
  for (int n = 0; const auto& [letter, message, forgotten] : cases) {
    EXPECT_EQ(Forgets(letter, message), forgotten) << "case " << n++;
  }
}

TEST_F(LetterContextTest, KeepsItsItemWhenAMemberGrows) {
  const LtrItem letter = LtrItem::For({all, firstFirm});
  // The people come first in the merged category, so giving them more room moves the firms to
  // higher numbers there.
  ASSERT_TRUE(GrowClassCapacity(people, kMergedBlockUnit));
  // Makes sure that the number did move; otherwise the next check would prove nothing.
  EXPECT_NE(MemberToMergedObj(all, firms, 0), firstFirm);
  EXPECT_EQ(letter.Number(), MemberToMergedObj(all, firms, 0));
}

TEST_F(LetterContextTest, ForgetsOnlyItsOwnView) {
  LtrContext = LtrView{.slot = 3};
  ForgetLtrView(4);
  EXPECT_TRUE(std::holds_alternative<LtrView>(LtrContext));
  ForgetLtrView(3);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(LtrContext));
}

}  // namespace
}  // namespace vantrell
