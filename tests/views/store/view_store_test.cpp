/*
 * Tests how saved views are encoded, kept in numbered slots, listed, limited and cleaned up when
 * something they name is deleted. A record made by Make goes to AddViewRec, which returns its slot
 * or kNone, and ReadSavedView gets it back by that slot. The lists come from a directory that
 * LoadViewDirectory rebuilds from the view file, so several tests reload it or damage the file
 * first. The hooks are shared by the whole program and must be reset after a test.
 */
#include "views/store/view_store.h"

#include <gmock/gmock.h>

#include "engine/builder.h"
#include "engine/files/data_file.h"
#include "engine/schema/class_table.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"
#include "views/store/default_view.h"
#include "views/store/report_columns.h"
#include "views/store/view_cleanup.h"
#include "views/store/view_directory.h"
#include "views/store/view_store_hooks.h"

namespace vantrell {
namespace {

using namespace testing;

class ViewStoreTest : public DatabaseTest {
 protected:
  ViewStoreTest() { LoadViewDirectory(); }
  // A hook set by one test would otherwise still be called in the next.
  ~ViewStoreTest() override { viewStoreHooks = {}; }

  ViewRec Make(const std::string& name, uint16_t flags = 0, ViewType type = ViewType::kReport) {
    auto view = std::get<ViewRec>(MakeDefaultViewRec(type, {tasks}, ReportStyle::kAllFields));
    view.name = view.iconLabel = name;
    view.flags = flags;
    return view;
  }

  static std::vector<std::string> Names(const std::vector<ViewNum>& slots) {
    std::vector<std::string> names;
    std::ranges::transform(slots, std::back_inserter(names), GetViewName);
    return names;
  }

  const ClassNum tasks = BuildClass("Tasks", {{"Due", FldType::kDate},
                                              {"Day to start", FldType::kDate},
                                              {"At", FldType::kTime},
                                              {"Photo", FldType::kImage},
                                              LongText("Notes")});
  const ClassNum people = BuildClass("People", {{"City"}});
  const LinkNum owner = BuildLink(tasks, "Owned by", people, "Owns");
};

TEST_F(ViewStoreTest, StoresEveryPartAtItsOffset) {
  ViewRec view = Make("Plan", kViewOnBar | 0x100);
  // The layout is changed as a separate value and counts for the view once SetLayout has put it
  // back.
  RptLyt layout = view.Report();
  layout.cols[1] = {.field = 3, .total = true, .align = RptAlign::kRight, .indent = {254, true}};
  view.SetLayout(layout);
  view.sortKeys[1] = {3, false, 5};
  const Bytes bytes = EncodeRecord(view);
  const auto word = [&](int at) { return bytes[at] | bytes[at + 1] << 8; };

  // Words are read low byte first. A sort key has its field in the low byte and its direction in
  // the top bit: 0x8002 is field 2 ascending, 0x0503 is field 3 descending with 5 as its third
  // value, and 0x80FF is a key without a field.
  EXPECT_THAT((std::array{word(123), word(125), word(138), word(140), word(142), word(1019)}),
              ElementsAre(0x101, 3, 0x8002, 0x0503, 0x80FF, tasks));
  // Column fields take one byte each and stand side by side, so fields 2 and 3 read as 0x0302. The
  // indent of 254 fills a word of its own.
  EXPECT_THAT((std::array{word(146), word(146 + 25), word(146 + 92), word(146 + 94)}),
              ElementsAre(0x31, 0x0302, 0xE4, 254));
  EXPECT_EQ(DecodeRecord<ViewRec>(bytes), view);
  EXPECT_EQ(view.Report(), layout);
}

TEST_F(ViewStoreTest, BringsDamagedValuesIntoRange) {
  ViewRec view = Make("Plan");
  view.iconFile = "../x";
  view.sortKeys[0].field = 99;
  // The layouts of all four view types are read from this one area, so a single fill puts bad
  // values into each of them. Decoding must then give a limit, a default or nothing, never the raw
  // value.
  view.layoutArea.fill(0x7F);
  view = *DecodeRecord<ViewRec>(EncodeRecord(view));

  EXPECT_EQ(view.iconFile, "");
  EXPECT_EQ(view.sortKeys[0].field, kNone);
  EXPECT_THAT(view.Report().cols, IsEmpty());
  EXPECT_EQ(view.Report().columns, kMaxRptCellsAcross);
  EXPECT_THAT(view.Book().fields, Each(kNone));
  EXPECT_EQ(view.Calendar().timeScale, 30);
  EXPECT_EQ(view.Gantt().scale, GanttScale::kAuto);
}

TEST_F(ViewStoreTest, KeepsSlotsAndListsInOrder) {
  for (const char* name : {"beta", "Alpha", "gamma", "Omega"}) {
    ASSERT_NE(AddViewRec(Make(name, kViewOnMenu | kViewOnBar)), kNone);
  }
  ASSERT_TRUE(DeleteViewRec(1));
  ASSERT_TRUE(RewriteViewRec(0, Make("Zeta", kViewOnMenu)));
  // The second round repeats the checks on a directory freshly loaded from the file. The order
  // ignores case: plain byte order would put gamma last.
  for (int round = 0; round < 2; ++round, LoadViewDirectory()) {
    EXPECT_THAT(Names(ViewMenuList()), ElementsAre("gamma", "Omega", "Zeta"));
    EXPECT_THAT(Names(ViewBarList()), ElementsAre("gamma", "Omega"));
  }
  EXPECT_FALSE(ReadSavedView(1));
  // A new view takes the slot that Alpha left free, not one at the end.
  EXPECT_EQ(AddViewRec(Make("Yak", 0, ViewType::kBook)), 1);
  EXPECT_THAT(Names(SortedViews(ViewOrder::kByType)), ElementsAre("Yak", "gamma", "Omega", "Zeta"));
}

TEST_F(ViewStoreTest, ADamagedFileIsReportedWithTheViewsThatCanBeRead) {
  for (const char* name : {"A", "B", "C"}) ASSERT_NE(AddViewRec(Make(name, kViewOnMenu)), kNone);
  const Path path = dataDir / kViewFile;
  const std::string sound = FileContents(path);
  const struct {
    std::string contents;
    // Cutting the last byte spoils the last record, C, and leaves A and B readable. The load
    // reports failure but still lists those two.
    std::vector<std::string> left;
  } cases[] = {{sound.substr(0, sound.size() - 1), {"A", "B"}}, {"QZ0", {}}};
  for (const auto& [contents, left] : cases) {
    PutFile(path, contents);
    EXPECT_FALSE(LoadViewDirectory());
    EXPECT_THAT(Names(ViewMenuList()), ElementsAreArray(left));
  }
  PutFile(path, sound);
  EXPECT_TRUE(LoadViewDirectory());
  // A missing file is no damage: the load succeeds.
  std::filesystem::remove(path);
  EXPECT_TRUE(LoadViewDirectory());
}

TEST_F(ViewStoreTest, HoldsToTheLimits) {
  const struct {
    ViewFlag flag;
    int limit, message;
  } cases[] = {{kViewOnMenu, 16, 326}, {kViewAutoStart, 9, 201}, {kViewOnBar, 20, 327}};
  for (const auto& [flag, limit, message] : cases) {
    const ViewRec view = Make("V", flag);
    ViewNum last = kNone;
    for (int n = 0; n < limit; ++n) last = AddViewRec(view);
    // One more view is refused with the message for that flag. If the slot of the last view is
    // passed, as either argument, that view gives up its own place and the check passes.
    EXPECT_EQ(CheckViewLimits(view, kNone).value().message.number, message);
    EXPECT_FALSE(CheckViewLimits(view, last));
    EXPECT_FALSE(CheckViewLimits(view, kNone, last));
  }
  // The menu and the bar are both full by now. The view is still stored, but without its flags.
  EXPECT_EQ(ReadSavedView(AddViewRec(Make("V", kViewOnMenu | kViewOnBar)))->flags, 0);
  while (CountViews() < kMaxViews) ASSERT_NE(AddViewRec(Make("V")), kNone);
  EXPECT_EQ(AddViewRec(Make("V")), kNone);
}

TEST_F(ViewStoreTest, AFailingDiskCostsNeitherTheViewNorItsAgents) {
  const ViewNum slot = AddViewRec(Make("Plan"));
  // Agents may be purged only after the view is really deleted, so a call during the failed delete
  // fails the test.
  viewStoreHooks.purgeAgents = [](ViewNum) { ADD_FAILURE(); };
  {
    const FileFault fault(FileFault::kStop, 1);
    EXPECT_FALSE(DeleteViewRec(slot));
  }
  const FullDisk full;
  EXPECT_FALSE(RewriteViewRec(slot, Make("Other")));
  EXPECT_EQ(AddViewRec(Make("Other")), kNone);
  EXPECT_THAT(Names(ListViews()), ElementsAre("Plan"));
}

TEST_F(ViewStoreTest, MakesDefaultViews) {
  const ViewNum slot = AddDefaultView(tasks, MakeDefaultReport(GetClassFlds(tasks)));
  EXPECT_EQ(FormatViewListEntry(slot), "Tasks Default\tReport\tTasks");
  const auto col = [](FldNum field, int width, int height) {
    return AllOf(Field(&RptCol::field, field), Field(&RptCol::width, width),
                 Field(&RptCol::height, height));
  };
  // Due, Day to start and At are fields 3 to 5, Notes is 7 and the connection 8. Field 6, the
  // image, gets no column.
  EXPECT_THAT(ReadSavedView(slot)->Report().cols,
              ElementsAre(col(2, 35, 1), col(3, 10, 1), col(4, 10, 1), col(5, 10, 1),
                          col(7, 40, 10), col(8, 35, 5)));
  EXPECT_EQ(AddDefaultView(tasks, {}), kNone);

  // The start is field 4, Day to start, and the end field 3, Due, although Due is declared first.
  // People has no date field, so a Gantt view of it gives a message.
  EXPECT_EQ(Make("", 0, ViewType::kGantt).Gantt(), (GanttLyt{4, 3}));
  EXPECT_EQ(Make("", 0, ViewType::kCalendar).Calendar(), (CalViewLyt{540, 3, 5, 5}));
  EXPECT_EQ(std::get<Message>(MakeDefaultViewRec(ViewType::kGantt, {people})).number, 202);
}

TEST_F(ViewStoreTest, DeletesTheViewsWhoseFilterNamesSomethingDeleted) {
  const std::pair<const char*, QualCond> views[] = {
      {"own field", {.field = 3}},
      {"far field", {.link = owner, .field = 3}},
      {"person", {.link = owner, .item = 7}},
      {"task", {.link = owner, .secondLink = OtherEnd(owner), .item = 7}},
  };
  // Field numbers belong to a class, so field 3 of Tasks and field 3 of People hit different
  // views. The last view goes through the owner back to Tasks, so its item 7 is a task. Deleting
  // by a link matches just the end passed: views that name owner itself stay.
  const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
      {[&] { DelViewsOfFld(tasks, 3); }, {"far field", "person", "task"}},
      {[&] { DelViewsOfFld(people, 3); }, {"own field", "person", "task"}},
      {[&] { DelViewsOfObjSet(people, {7}); }, {"own field", "far field", "task"}},
      {[&] { DelViewsOfObjSet(tasks, {7}); }, {"own field", "far field", "person"}},
      {[&] { DelViewsOfLink(OtherEnd(owner)); }, {"own field", "far field", "person"}},
      {[&] { DelViewsOfClass(people); }, {"own field"}},
  };
  for (const auto& [cleanUp, left] : cases) {
    for (const auto& [name, cond] : views) {
      ViewRec view = Make(name);
      // The third condition is used, so a search that stopped at the first would miss it.
      view.filter.conds[2] = cond;
      ASSERT_NE(AddViewRec(view), kNone);
    }
    cleanUp();
    EXPECT_EQ(Names(ListViews()), left);
    DelViewsOfClass(tasks);
  }
}

TEST_F(ViewStoreTest, DropsADeletedFieldFromViewsOfEveryType) {
  ViewRec report = Make("Report");
  report.sortKeys = {{{3, false}, {4}}};
  RptLyt layout = report.Report();
  // This 3 is the City field of People, at the far end of the connection. Dropping field 3 of
  // Tasks must leave the column alone; dropping field 3 of People removes it.
  layout.cols.back().subField = 3;
  report.SetLayout(layout);
  ViewRec book = Make("Book", 0, ViewType::kBook);
  book.SetLayout(BookLyt{{3, 4, kNone, kNone}, {1, 1, 0, 0}});
  for (const ViewRec& view :
       {report, book, Make("Gantt", 0, ViewType::kGantt), Make("Cal", 0, ViewType::kCalendar)}) {
    ASSERT_NE(AddViewRec(view), kNone);
  }

  DropFldFromReports(tasks, 3);
  // A sort key on the dropped field falls back to the name and keeps its direction. A book field
  // is emptied in its place, so field 4 stays second.
  EXPECT_EQ(ReadSavedView(0)->sortKeys, (ViewSortKeys{{{kNameFld, false}, {4}}}));
  EXPECT_EQ(ReadSavedView(0)->Report().cols.size(), layout.cols.size() - 1);
  EXPECT_THAT(ReadSavedView(1)->Book().fields, ElementsAre(kNone, 4, kNone, kNone));
  EXPECT_EQ(ReadSavedView(2)->Gantt().endFld, kNone);
  EXPECT_EQ(ReadSavedView(2)->sortKeys, (ViewSortKeys{{{4}, {kNameFld}}}));
  EXPECT_EQ(ReadSavedView(3)->Calendar().dateFld, kNone);

  DropFldFromReports(people, 3);
  EXPECT_EQ(FindReportCol(ReadSavedView(0)->Report(), layout.cols.back().field), kNone);
}

}  // namespace
}  // namespace vantrell
