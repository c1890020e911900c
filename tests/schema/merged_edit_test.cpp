/*
 * Tests the editing of a merged class, whose fields are each drawn from fields of its member
 * classes. Begin opens a working copy of Media and sets its members; Store and DeleteMergedItem
 * change that copy alone, and SaveMergedWork writes it to the class. Refusals are told apart by
 * message number, both when an item is stored and at the save. The tests cover field types,
 * changed members, radio groups, lack of room and connections.
 */
#include "schema/editing/merged_edit.h"

#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

using enum FldType;
using testing::ElementsAre;

class MergedEditTest : public DatabaseTest {
 protected:
  void Begin(EditMode mode, const std::vector<ClassNum>& members) {
    work = BeginMergedWork(mode, media);
    SetMembers(work, members, MergeChoice::kAllFields);
  }
  // The number of the message that refuses it, or 0.
  int Store(MergedItem item, const std::string& name, FldNum ofBooks, FldNum ofFilms) {
    const Objection objection =
        StoreMergedItem(work, item, name, {ofBooks, ofFilms, kNone, kNone}).objection;
    return objection ? objection->message.number : 0;
  }
  // Reserves nothing: the same slot is answered until something is stored in it.
  FldNum FreeSlot() const { return FindFreeFldSlot(work.fields); }

  const ClassNum books =
      BuildClass("Books", {{"Pages", kNumber}, RadioGroup("Kind", {"Novel", "Poem"})});
  const ClassNum films = BuildClass("Films", {{"Cast"}, {"Poster", kImage}});
  const ClassNum people = BuildClass("People");
  const LinkNum by = BuildLink(films, "By", people, "Made");
  // Declared after the link, so that Media takes over the connection of Films as its field By
  // People.
  const ClassNum media = BuildMergedClass("Media", {books, films});
  MergedClassWork work;
};

TEST_F(MergedEditTest, DecidesAndKeepsTypes) {
  Begin(EditMode::kEdit, {books, films});
  const FldNum pages = Fld(books, "Pages");
  const FldNum cast = Fld(films, "Cast");
  const FldNum slot = FreeSlot();
  // Media already has a field called Pages in another slot.
  EXPECT_EQ(Store(slot, "Pages", pages, kNone), 342);
  EXPECT_EQ(Store(slot, "Mixed", kNone, kNone), 366);
  EXPECT_EQ(Store(slot, "Mixed", pages, Fld(films, "Poster")), 364);
  // The same pair is accepted for a new field below, but here it would turn an existing number
  // field into text.
  EXPECT_EQ(Store(Fld(media, "Pages"), "Pages", pages, cast), 365);
  EXPECT_EQ(Store(slot, "Mixed", pages, cast), 0);
  // Pages alone would make a number, but the type decided by the earlier store stays.
  EXPECT_EQ(Store(slot, "Mixed", pages, kNone), 0);
  EXPECT_TRUE(work.fields[slot].Is(kText));
}

TEST_F(MergedEditTest, NewMembersBringTheirNames) {
  BuildObj(people, "Jane");
  // People replaces both former members, so their fields go and Books is no longer marked as a
  // member.
  Begin(EditMode::kEdit, {people});
  ASSERT_FALSE(SaveMergedWork(work));
  EXPECT_THAT(ListFlds(GetClassFlds(media)), ElementsAre(kNameFld));
  EXPECT_THAT(NamesOf(media), ElementsAre("Jane"));
  EXPECT_FALSE(GetClassSpec(books).Has(kSpecMember));

  // Books now has the largest capacity by itself, which leaves no room for the items of Films
  // beside it.
  ASSERT_TRUE(GrowClassCapacity(books, kMaxObjs));
  EXPECT_EQ(CheckMembers({books, films}).value().message.number, 361);
}

// Filters and colour templates name a button by its slot.
TEST_F(MergedEditTest, AnEditedRadioGroupKeepsTheSlotsOfItsButtons) {
  const ClassNum songs = BuildClass("Songs", {RadioGroup("Mood", {"Calm", "Loud"})});
  Begin(EditMode::kEdit, {books, films, songs});
  const FldNum kind = Fld(media, "Kind");
  const FldNum novel = Fld(media, "Novel");
  const FldNum poem = Fld(media, "Poem");
  // Frees a slot below the buttons, so that buttons stored afresh from the first free slot would
  // move and fail the test.
  DeleteMergedItem(work, Fld(media, "Pages"));
  ASSERT_LT(FreeSlot(), novel) << "a slot that a button could move to";
  const MemberFlds both{Fld(books, "Kind"), kNone, Fld(songs, "Mood"), kNone};
  ASSERT_FALSE(StoreMergedItem(work, kind, "Kind", both).objection);
  ASSERT_FALSE(SaveMergedWork(work));
  EXPECT_EQ(Fld(media, "Novel"), novel);
  EXPECT_EQ(Fld(media, "Poem"), poem);
  EXPECT_EQ(GetFldDesc(media, Fld(media, "Calm")).group, kind);
  EXPECT_THAT(ListRadioBtns(GetClassFlds(media), kind), testing::SizeIs(4));
}

TEST_F(MergedEditTest, RefusesWhatHasNoRoom) {
  Begin(EditMode::kEdit, {books, films});
  const FldNum kind = Fld(media, "Kind");
  const int room = CountFreeFldSlots(work.fields);
  DeleteMergedItem(work, kind);
  // The group and its two buttons each held a slot.
  EXPECT_EQ(CountFreeFldSlots(work.fields), room + 3);

  ASSERT_EQ(Store(FreeSlot(), "Also By", kNone, Fld(films, "By People")), 0);
  const auto fill = [&](int left) {
    for (int free; (free = CountFreeFldSlots(work.fields)) > left;) {
      // The falling count gives each field a new name. A refused store would leave the count as it
      // is, so the assertion also keeps the loop from running forever.
      ASSERT_EQ(Store(FreeSlot(), std::to_string(free), kFirstUserFld, kNone), 0);
    }
  };
  fill(2);
  // The group needs three slots and two are left. It must be refused whole, without using up
  // either.
  EXPECT_EQ(Store(FreeSlot(), "Kind", Fld(books, "Kind"), kNone), 363);
  EXPECT_EQ(CountFreeFldSlots(work.fields), 2);
  fill(0);
  // Accepted stores do not guarantee a save, which checks for room itself.
  EXPECT_EQ(SaveMergedWork(work).value().message.number, 363);
}

TEST_F(MergedEditTest, ConnectionsAreRenamedAtSaveAndCopiedAnew) {
  const FldNum field = Fld(media, "By People");
  Begin(EditMode::kEdit, {books, films});
  ASSERT_EQ(Store(field, "From", kNone, Fld(films, "By People")), 0);
  EXPECT_EQ(MergedItemText(work, field), "From People");
  // The stored class keeps the old name until the save.
  EXPECT_EQ(GetFldDispName(media, field), "By People");
  ASSERT_FALSE(SaveMergedWork(work));
  EXPECT_EQ(GetFldDispName(media, field), "From People");

  Begin(EditMode::kCopy, {books, films});
  work.entry.name = "Copy";
  ASSERT_FALSE(SaveMergedWork(work));
  const ClassNum copy = FindClassByName("Copy");
  // The copy has a link of its own that leads to the same link of Films, while Media keeps the one
  // it had.
  EXPECT_EQ(MapLinkToMember(FindLink("From", copy, people), films), by);
  EXPECT_NE(FindLink("From", media, people), kNone);
}

}  // namespace
}  // namespace vantrell
