/*
 * Asks the request side of the DDE topics for system facts, the schema, items and views, and
 * compares the answers as text. The view requests share the fixture's cursor: a category or a view
 * starts it, filters and sorts refine it, and rows are then read by number from 1. Later tests
 * change the database under a living cursor, which learns of it through the broadcast hook. A
 * clause that has lost its field, connection or item makes the cursor refuse with 200 plus the
 * number of the clause until that clause is set again.
 */
#include "engine/items/obj_delete.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/settings/database_list.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "tests/exchange/dde/topics/topics_test.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

class DdeRequestsTest : public TopicsTest {
 protected:
  DdeRequestsTest() {
    LoadViewDirectory();
    // Passes ages over 35, the oldest first: Abel with 50, then Best with 40. The condition at
    // index 0 is what a client calls clause 1.
    ViewRec view{.name = "Oldest", .sortKeys = {{{Fld(people, "Age"), false}}}, .filter = {people}};
    view.filter.conds[0] = {.field = Fld(people, "Age"), .op = QualOp::kGreaterThan, .value = "35"};
    EXPECT_NE(AddViewRec(view), kNone);
  }

  void ExpectView(const Exchanges& exchanges) { ExpectAnswers(DdeTopic::kViewData, exchanges); }

  // Sets the cursor up, then walks it as a client does.
  std::string ListAfter(const std::vector<std::string>& requests) {
    for (const std::string& request : requests) ExpectView({{request, "OK"}});
    std::string names;
    // The first refused row ends the walk. A cursor that refuses altogether therefore gives an
    // empty string, not a failure of its own.
    for (int n = 1;; ++n) {
      const DdeResult name =
          DdeRequestItem(DdeTopic::kViewData, Format("[ViewField(%d, Name)]", n), cursor);
      if (name.code != kDdeOk) return names;
      names += (n > 1 ? " " : "") + name.text;
    }
  }
};

TEST_F(DdeRequestsTest, AnswersTheSystemTopic) {
  ExpectAnswers(DdeTopic::kSystem, {{"topics", "GetData\tViewData\tSystem"},
                                    {"Formats", "TEXT"},
                                    {"Version", "Version RC1"},
                                    {"[Topics]", "#111"}});
}

TEST_F(DdeRequestsTest, NamesTheDatabaseAsItIsOnDisk) {
  ASSERT_TRUE(os::MakeDirectories(os::ConfigDir()));
  for (const Path& dir :
       {dataDir / "\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC/base", dataDir / "caf\xC3\xA9"}) {
    ASSERT_TRUE(os::MakeDirectories(dir));
    // The length of the path in bytes tells the two entries apart, as their names would otherwise
    // be the same.
    ASSERT_EQ(AddDbEntry({"Caf\xE9 " + std::to_string(dir.native().size()), dir}),
              DbListResult::kDone);
    ASSERT_TRUE(SetActiveDb(FindDbEntryByDir(dir)));
    const DdeResult answer = DdeRequestItem(DdeTopic::kGetData, "[GetDatabase(|)]", cursor);
    // The bus carries the answer as the host's text.
    EXPECT_EQ(os::AnsiToUtf8(Shown(answer)),
              Format("Caf\xC3\xA9 %d|", dir.native().size()) + dir.native());
  }
}

TEST_F(DdeRequestsTest, DescribesTheSchema) {
  ClassEntry entry = GetClassEntry(firms);
  entry.clarifyField = Fld(firms, "City");
  entry.flags = 0;
  ASSERT_TRUE(WriteClassEntry(firms, entry));
  // The fields listed for People leave out Photo, an image. A request takes exactly one group in
  // brackets, so a bare name and two groups are both #110, while a request of another topic is
  // #111.
  ExpectAnswers(DdeTopic::kGetData, {{"[GetCategoryNames]", "People\r\nFirms"},
                                     {"[GetCategoryCount]", "2"},
                                     {"[GetCategoryDefinition(Firms, |)]",
                                      Format("%d|0000000001| - |City", entry.capacity)},
                                     {"[GetFieldNames(People, \",\")]",
                                      "Name,Age,Born,At,Fee,Paid,Size,Notes,Cell,Serial,Double"},
                                     {"[GetFieldDefinition(Firms, city, |)]", "0|0000000000|6|"},
                                     {"[GetFieldDefinition(Firms, Size)]", "#2"},
                                     {"[GetConnectionNames(People)]", "Works for\tFirms"},
                                     {"[GetConnectionNames(Firms, ;, :)]", "People:Employs"},
                                     {"[GetViewNames(, ;)]", "Oldest"},
                                     {"[GetViewCount(Firms)]", "0"},
                                     {"[GetViewCount(Towns)]", "#1"},
                                     {"GetCategoryNames", "#110"},
                                     {"[GetCategoryNames][GetCategoryNames]", "#110"},
                                     {"[ViewItemCount]", "#111"}});
  // Gives the text alone, so a refused request shows up as a text that does not match.
  const auto definition = [&](const std::string& field) {
    return DdeRequestItem(DdeTopic::kGetData, "[GetFieldDefinition(People," + field + ",;)]",
                          cursor)
        .text;
  };
  EXPECT_THAT(definition("Age"), testing::StartsWith("1;0000000010;"));
  EXPECT_THAT(definition("Size"), testing::MatchesRegex("5;.*;Small"));
  // The dots stand for the bracket and star characters of "[Age]*2", which have a meaning of their
  // own in a pattern.
  EXPECT_THAT(definition("Double"), testing::MatchesRegex("19;.*;.Age..2"));
}

TEST_F(DdeRequestsTest, ReadsItems) {
  // Double is worked out from Age, 40 * 2 for Best. The item is looked up before the kind of field
  // matters, so Dunn is #2 where Best is #107.
  ExpectAnswers(DdeTopic::kGetData,
                {{"[GetItemNames(People, /)]", "Abel/Best/Cole"},
                 {"[GetItemCount(People)]", "3"},
                 {"[GetField(People, best, Double)]", "80"},
                 {"[GetField(People, Best, Photo)]", "#107"},
                 {"[GetField(People, Dunn, Photo)]", "#2"},
                 {"[GetConnectedItemNames(People, Cole, Works for, Firms, /)]", "Zenith/Acme"},
                 {"[GetConnectedItemCount(People, Cole, Employs, Firms)]", "#3"},
                 {"[GetReverseName(\"Cole, Ann\")]", "Ann Cole"},
                 {"[GetLetterViewInfo]", "#121"}});
}

TEST_F(DdeRequestsTest, FiltersAndSorts) {
  // The first filter ignores case and finds an "e" in all three names; with "cs" the capital B
  // leaves out Abel. The last looks two connections away: Abel works for Acme, which employs Abel
  // and Cole, so Not leaves Best.
  const std::pair<const char*, const char*> filters[] = {
      {"F,,Name,Contains,E,", "Abel Best Cole"},
      {"Field,,Name,Contains,B,cs", "Best"},
      {"F,Not,Paid,Yes", "Best Cole"},
      {"F,,Size,Equal To,Large", "Best"},
      {"F,,Born,On,3/1/86", "Best"},
      {"CTI,,Works for,Firms,Acme", "Abel Cole"},
      {"CTCF,,Works for,Firms,City,Equal To,oslo,", "Cole"},
      {"CTCTI,Not,Works for,Firms,Employs,People,Abel", "Best"}};
  for (const auto& [filter, names] : filters) {
    // The category starts the cursor afresh each time, so no filter is left over from the round
    // before.
    EXPECT_EQ(ListAfter({"[ViewCategory(People)]", Format("[ViewFilter(1,%s)]", filter)}), names)
        << filter;
  }
  EXPECT_EQ(ListAfter({"[ViewView(Oldest)]"}), "Abel Best");
  EXPECT_EQ(ListAfter({"[ViewSort(age, Ascending,,)]"}), "Best Abel");
  // Clause 3 is added to the view's own clause 1: Best is over 35 and unpaid, while Abel is paid
  // and Cole is only 30.
  EXPECT_EQ(ListAfter({"[ViewFilter(3,F,,Paid,No)]"}), "Best");
  // The "or" in the third place joins clauses 1 and 3, so over 35 or unpaid now lets in all three,
  // still sorted by age.
  EXPECT_EQ(ListAfter({"[ViewConjunction(,And,or)]"}), "Cole Best Abel");
  // Row 1 is Cole, who has two firms, so a third is refused by its own argument. There is no row
  // 4.
  ExpectView({{"[ViewItemIndex(Abel)]", "3"},
              {"[ViewConnectedCount(1, Works for, Firms)]", "2"},
              {"[ViewConnectedItem(1, Works for, Firms, 1)]", "Acme"},
              {"[ViewConnectedItem(1, Works for, Firms, 3)]", "#4"},
              {"[ViewConnectedCount(4, Works for, Firms)]", "#1"}});
}

TEST_F(DdeRequestsTest, NamesTheArgumentAtFaultAndChangesNothing) {
  // Positions count empty arguments too: in "1,F,,Age,Near,1" the operator Near is the fifth. A
  // text comparison needs its last argument, if only as a trailing comma, hence #102 without one.
  ExpectView({{"[ViewItemCount]", "#105"},
              {"[ViewView(Newest)]", "#1"},
              {"[ViewCategory(People)]", "OK"},
              {"[ViewFilter(5,F,,Paid,Yes)]", "#1"},
              {"[ViewFilter(1,CTX,,Paid,Yes)]", "#2"},
              {"[ViewFilter(1,F,No,Paid,Yes)]", "#3"},
              {"[ViewFilter(1,F,,Age,Near,1)]", "#5"},
              {"[ViewFilter(1,F,,Size,Equal To,Huge)]", "#6"},
              {"[ViewFilter(1,CTCTI,,Works for,Firms,Employs,Towns,x)]", "#7"},
              {"[ViewFilter(1,CTCF,,Works for,Firms,City,Contains,x,CI)]", "#9"},
              {"[ViewFilter(1,F,,Name,Contains,x)]", "#102"},
              {"[ViewFilter(1,F,,Photo,Contains,x)]", "#107"},
              {"[ViewFilter(1,F,,Born,Contains,x)]", "#108"},
              {"[ViewConjunction(Or,Xor,And)]", "#2"},
              {"[ViewSort(Age,Descending,Name,Up)]", "#4"},
              {"[ViewSort(Age,Descending,Name)]", "#102"},
              {"[ViewField(0,Name)]", "#1"}});
  // All three in order of name, as the category alone gives them, so none of the refused filters
  // and sorts left a trace.
  EXPECT_EQ(ListAfter({}), "Abel Best Cole");
}

TEST_F(DdeRequestsTest, TheCursorFollowsDeletions) {
  ExpectView({{"[ViewCategory(People)]", "OK"}, {"[ViewItemCount]", "3"}});
  // A row keeps its place when its item is deleted, so the row numbers a client holds stay valid.
  // Dunn does not join the rows already read.
  ExpectCommands({{"[DeleteItem(People, Best)][AddItem(People, Dunn)]", ""}});
  EXPECT_EQ(ListAfter({}), "Abel (deleted) Cole");
  // Sorting reorders the rows at hand and puts deleted ones last; it does not bring Dunn in.
  EXPECT_EQ(ListAfter({"[ViewSort(Name, Descending)]"}), "Cole Abel (deleted)");
  // Item 0 is Cole, the first one the fixture builds. The cursor hears of the deletion from the
  // message sent next.
  ASSERT_TRUE(DeleteObjSet(people, {0}));
  BroadcastPimMsg(PIM_ITEMSDELETED{people, {0}});
  EXPECT_EQ(ListAfter({}), "(deleted) Abel (deleted)");

  ExpectView({{"[ViewFilter(2,CTI,,Works for,Firms,Acme)]", "OK"}});
  // The clause was set from the side of People, yet a message with the number after worksFor
  // spoils it as well.
  BroadcastPimMsg(PIM_LINKCHANGED{Change::kDeleted, worksFor + 1});
  // A new clause 2 reads the category again, and this time Dunn counts: Abel is paid, Best and
  // Cole are gone.
  ExpectView({{"[ViewItemCount]", "#202"},
              {"[ViewFilter(2,F,,Paid,No)]", "OK"},
              {"[ViewItemCount]", "1"}});
  BroadcastPimMsg(PIM_CLASSCHANGED{Change::kDeleted, people});
  ExpectView({{"[ViewItemCount]", "#116"}});
}

// A clause on a deleted field would otherwise pass every item, or test the next field to take
// the slot.
TEST_F(DdeRequestsTest, TheCursorFollowsFieldDeletions) {
  // Clears the field's slot and marks it as deleted in the list of changes, which goes along with
  // the new table.
  const auto deleteFld = [](ClassNum category, const std::string& name) {
    FldTable fields = GetClassFlds(category);
    FldChanges changes{};
    fields[Fld(category, name)] = {};
    changes[Fld(category, name)] = kFldDeleted;
    ASSERT_TRUE(SaveClassFldTable(category, fields, changes));
  };
  // Best alone passes: born on that day, and without a firm, so not connected to one in Oslo.
  ExpectView({{"[ViewCategory(People)]", "OK"},
              {"[ViewFilter(1,F,,Born,On,3/1/86)]", "OK"},
              {"[ViewFilter(2,CTCF,Not,Works for,Firms,City,Equal To,oslo,)]", "OK"},
              {"[ViewSort(Born, Descending, Name, Descending)]", "OK"},
              {"[ViewItemCount]", "1"}});
  deleteFld(people, "Born");
  // The lost clause is reported by number, but a lost sort key just drops out and the next key
  // takes over.
  ExpectView({{"[ViewItemCount]", "#201"}});
  EXPECT_EQ(ListAfter({"[ViewFilter(1,F,,Paid,No)]"}), "Best");

  deleteFld(firms, "City");
  ExpectView({{"[ViewItemCount]", "#202"}});
  EXPECT_EQ(ListAfter({"[ViewFilter(2,F,,Name,Contains,E,)]"}), "Cole Best")
      << "the Name key is left";
}

// Whatever item next takes the number is no concern of the clause.
TEST_F(DdeRequestsTest, AClauseOnADeletedItemBecomesIncomplete) {
  // Clause 3 works with clauses 1 and 2 unset.
  EXPECT_EQ(ListAfter({"[ViewCategory(People)]", "[ViewFilter(3,CTI,,Works for,Firms,Zenith)]"}),
            "Cole");
  ExpectCommands({{"[DeleteItem(Firms, Acme)]", ""}});
  EXPECT_EQ(ListAfter({}), "Cole") << "another item leaves the clause alone";
  // Adding an item at once gives the freed number a chance to be used again, and the clause must
  // not pass on to Zenobia.
  ExpectCommands({{"[DeleteItem(Firms, Zenith)][AddItem(Firms, Zenobia)]", ""}});
  ExpectView({{"[ViewItemCount]", "#203"}});
  EXPECT_EQ(ListAfter({"[ViewFilter(3,F,,Age,Less Than,45)]"}), "Best Cole");
}

TEST_F(DdeRequestsTest, AMergedCursorSurvivesTheGrowthOfAMember) {
  BuildMergedClass("All", {people, firms});
  EXPECT_EQ(ListAfter({"[ViewCategory(All)]"}), "Abel Acme Best Cole Zenith");
  // As many new people as the class had room for, on top of the three it holds, force it to grow.
  // The rows must still stand for the same items, so deleting Acme marks Acme's row.
  for (int n = GetClassEntry(people).capacity; n > 0; --n) BuildObj(people, Format("New %d", n));
  ExpectCommands({{"[DeleteItem(All, Acme)]", ""}});
  EXPECT_EQ(ListAfter({}), "Abel (deleted) Best Cole Zenith");
}

// The merged field stays for the other members, but no longer means what the clause asked of it.
TEST_F(DdeRequestsTest, AMergedCursorFollowsTheDeletionOfAMembersField) {
  BuildMergedClass("All", {people, firms});
  // Best passes both clauses, the second because an item of People has no City that could be Bern.
  ExpectView({{"[ViewCategory(All)]", "OK"},
              {"[ViewFilter(1,F,,Born,On,3/1/86)]", "OK"},
              {"[ViewFilter(2,F,Not,City,Equal To,bern,)]", "OK"},
              {"[ViewSort(Born, Descending, Name, Descending)]", "OK"},
              {"[ViewItemCount]", "1"}});
  // The field is deleted from the member, not from the merged category on which the clause was
  // set.
  FldTable fields = GetClassFlds(people);
  FldChanges changes{};
  fields[Fld(people, "Born")] = {};
  changes[Fld(people, "Born")] = kFldDeleted;
  ASSERT_TRUE(SaveClassFldTable(people, fields, changes));
  ExpectView({{"[ViewItemCount]", "#201"}});
  // Acme has an "e" as well, but its City is Bern, so clause 2 still keeps it out.
  EXPECT_EQ(ListAfter({"[ViewFilter(1,F,,Name,Contains,E,)]"}), "Zenith Cole Best Abel")
      << "the Name key is left, and the clause on the other member's field";
}

}  // namespace
}  // namespace vantrell
