/*
 * Checks the list of tagged windows: how tags are made, shown, opened again, dropped when what
 * they name is deleted, and stored between runs. Tags come either from live windows or from a tag
 * file that a test writes byte by byte and loads with OpenDatabaseShell. Deletions are announced
 * with BroadcastPimMsg, and CountTaggedWnds then shows which tags were affected.
 */
#include "resources/dialogs/tags.h"

#include "app/database.h"
#include "engine/files/data_file.h"
#include "engine/schema/link_life.h"
#include "shell/tag_slots.h"
#include "shell/tags.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

using namespace res::tagged_windows;
using testing::Contains;
using testing::ElementsAre;

class TagsTest : public AppTest {
 protected:
  // The link needs both classes, so it is built last of the three. Ann and Acme are each the first
  // item of their class and so have number 0, which the tests use directly.
  void SetUp() override {
    AppTest::SetUp();
    people = BuildClass("People");
    firms = BuildClass("Firms");
    employer = BuildLink(people, "Works for", firms, "Employs");
    BuildObj(people, "Ann");
    BuildObj(firms, "Acme");
  }

  // The menu tags the active window, which is the report just opened. Closing it leaves the tag
  // behind.
  void TagAndClose(const QualRec& filter) {
    ChildSlot* report = DISPLAYCHILDWINDOW({.kind = ChildKind::kReport, .filter = filter});
    user.Menu("Window", "Tag Window");
    CloseChildWnd(*report);
  }

  ClassNum people = kNone;
  ClassNum firms = kNone;
  LinkNum employer = kNone;
};

TEST_F(TagsTest, TaggedWindowsAreListedAndReopenedInALaterRun) {
  TagAndClose({.category = firms});
  TagObjWnd({people, 0});
  Restart();
  // The start takes the tags into memory and removes their file.
  EXPECT_FALSE(os::Exists(DataDir / kTagFile));

  user.Menu("Window", "Show Tagged Windows...");
  const UserDialog list = Window();
  EXPECT_THAT(list.Entries(kTags),
              ElementsAre("Item Detail\t: Ann", "Report View\t: Firms (All Items)"));
  Screenshot(list.window(), "Tagged Windows");
  EditObj(people, 0, {{"Name", "Anna"}});
  EXPECT_THAT(list.Entries(kTags), Contains("Item Detail\t: Anna")) << "a new name is shown";
  user.Press(ui::Key::kEnter);
  list.DoubleClick(kTags, "Report View");
  EXPECT_THAT(WindowTitles(),
              ElementsAre("Tagged Windows", "Item Detail (People)", "Report (New View)"));

  list.Click("Untag All");
  list.Click("View Window", InfoBox(500));
}

TEST_F(TagsTest, TagsFollowDeletionsWhileTheirWindowIsClosed) {
  TagAndClose({.category = people});
  // The item in the condition is at the far end of the link, so 0 means the firm Acme and not Ann.
  // This view therefore outlives Ann and goes with Acme.
  TagAndClose({.category = people, .conds = {{{.link = employer, .item = 0}}}});
  TagObjWnd({people, 0});

  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kDeleted, people, 0});
  EXPECT_EQ(CountTaggedWnds(), 2) << "the views name no person";
  BroadcastPimMsg(PIM_ITEMSDELETED{firms, {0}});
  EXPECT_EQ(CountTaggedWnds(), 1);

  // One tag is left, and eleven more make twelve, which is the limit: the next one is refused with
  // a box. The numbers need not belong to existing people, as only Ann was built.
  for (int n = 1; n < 12; ++n) TagObjWnd({people, n});
  Expecting({InfoBox(456)}, [&] { TagObjWnd({people, 0}); });
}

// Tags of kinds of window that are not built can only come from a stored list.
TEST_F(TagsTest, StoredTagsOfOtherKindsAreListedButNotOpened) {
  std::string stored(kDataFileHeader);
  for (const int kind : {6, 11}) {
    TagSlot tag{.kind = ChildKind{static_cast<int16_t>(kind)},
                .category = people,
                .item = kind == 6 ? employer : 0};
    stored += AsText(EncodeRecord(tag));
  }
  OutlineState outline{};
  // The path lies at offset 14 of a state that is otherwise zero. The list shows just the file
  // name at its end.
  std::ranges::copy(std::string_view("C:\\PIM\\PLANS.OUT"), outline.begin() + 14);
  stored += AsText(EncodeRecord(TagSlot{.kind = kOutlineKind, .outline = outline}));
  PutFile(DataDir / kTagFile, stored);
  OpenDatabaseShell(DataDir);

  user.Menu("Window", "Show Tagged Windows...");
  const UserDialog list = Window();
  EXPECT_THAT(list.Entries(kTags),
              ElementsAre("Connected Items\t: Ann", "Connection List\t: People - Works for - Firms",
                          "Outline\t: PLANS.OUT"));
  list.DoubleClick(kTags, "Connected Items", InfoBox(547));
  list.DoubleClick(kTags, "Outline", InfoBox(547));

  SaveTaggedWnds();
  // Compares every byte, so the tags must also be written in the order they were read, although
  // the list shows kind 11 before kind 6.
  EXPECT_EQ(FileContents(DataDir / kTagFile), stored)
      << "the outline's state is kept as it was read";
}

// The item of a connection list's tag is its connection: an item of the same number is no concern
// of it, and the connection's deletion is.
TEST_F(TagsTest, AConnectionListsTagFollowsItsConnection) {
  std::string stored(kDataFileHeader);
  stored += AsText(
      EncodeRecord(TagSlot{.kind = kConnectionListKind, .category = people, .item = employer}));
  // With no kind given, this is the tag of an item. It shares category and number with the tag
  // before it, so only the kind tells the two apart when the deletion is announced.
  stored += AsText(EncodeRecord(TagSlot{.category = people, .item = employer}));
  PutFile(DataDir / kTagFile, stored);
  OpenDatabaseShell(DataDir);
  ASSERT_EQ(CountTaggedWnds(), 2);

  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kDeleted, people, employer});
  ASSERT_EQ(CountTaggedWnds(), 1);
  EXPECT_EQ(TagSlots()[0]->kind, kConnectionListKind);
  ASSERT_TRUE(DeleteLinkDef(employer));
  EXPECT_EQ(CountTaggedWnds(), 0);
}

}  // namespace
}  // namespace vantrell
