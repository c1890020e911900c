/*
 * Runs the program with its DDE server on a bus of the test's own and plays the other side of the
 * talk. DdeCaller stands for a client that requests, pokes and executes, while DdePartner stands
 * for a program that the item window asks for a cell. What a client changes is checked through
 * windows and item names, often after Settle or within Eventually, since the effects need not be
 * there when the call returns.
 */
#include <list>

#include "app/database.h"
#include "app/run.h"
#include "detail/controls/file_boxes.h"
#include "detail/item_windows.h"
#include "engine/files/data_file.h"
#include "exchange/dde/conversations/client.h"
#include "tests/dde_peers/dde_caller.h"
#include "tests/dde_peers/dde_partner.h"
#include "tests/driver/app_test.h"
#include "tests/support/database.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

using dev::DdeVerb;

class DdeServerTest : public AppTest {
 protected:
  void SetUp() override {
    Start();
    books = BuildClass("Books", {{"Pages", FldType::kNumber}, {"Price", FldType::kExcelCell}});
  }

  PrivateBus bus;
  ClassNum books = kNone;
};

TEST_F(DdeServerTest, OpenWindowsFollowAndAreDescribed) {
  DdeCaller client("getdata");
  EXPECT_EQ(client.Request("[GetActiveViewInfo]"), "refused 121");
  // The report stays open to the end, so the last count of child windows is 1 once the item's own
  // window has gone.
  const ViewNum view = ListViews(books).at(0);
  const ChildSlot* report = DISPLAYCHILDWINDOW({.filter = {books}, .viewSlot = view});
  ASSERT_TRUE(report);
  EXPECT_EQ(client.Call(DdeVerb::kPoke, "any", "[AddItem(Books, Th\xE9r\xE8se)]"), "");
  Settle();
  EXPECT_THAT(client.Request("[GetActiveViewInfo(|)]"),
              testing::StartsWith(GetViewName(view) + "|Report|Books|"));

  OpenObjDetailWnd({books, 0});
  Settle();
  // An item window has no view, so the first part is empty, and the name of the shown field comes
  // last.
  EXPECT_EQ(client.Request("[GetActiveViewInfo(|)]"), "|Item Detail|Books|Th\xE9r\xE8se|Name");
  EXPECT_EQ(client.Execute("[DeleteItem(Books, Th\xE9r\xE8se)]"), "");
  Settle();
  EXPECT_EQ(OpenChildren().size(), 1u);
  EXPECT_EQ(client.Call(DdeVerb::kAdvise, "[GetItemCount(Books)]", ""), "refused 0");
}

TEST_F(DdeServerTest, AnswersUnderAModalDialog) {
  DdeCaller client("GetData");
  user.Menu("File", "Open Database...", [&](UserDialog dlg) {
    EXPECT_EQ(client.Request("[GetCategoryNames]"), "Books");
    dlg.Click("Cancel");
  });
}

TEST_F(DdeServerTest, HoldsTenConversations) {
  EXPECT_FALSE(DdeCaller("Weather").connected());
  std::list<DdeCaller> clients;
  // An empty topic asks for all three topics at once, so three such callers and one on System make
  // 3 * 3 + 1 = 10 conversations.
  for (const char* topic : {"", "", "", "System"})
    EXPECT_TRUE(clients.emplace_back(topic).connected());
  EXPECT_FALSE(DdeCaller("System").connected());
  EXPECT_EQ(clients.back().Request("Formats"), "TEXT");

  clients.back().Call(DdeVerb::kTerminate, "", "");
  EXPECT_TRUE(clients.emplace_back("System").connected());
  clients.pop_front();  // It leaves without a word.
  EXPECT_TRUE(Eventually([] { return DdeCaller("GetData").connected(); }));

  ShutdownShell();
  EXPECT_TRUE(Eventually([&] { return clients.back().terminated(); }));
}

TEST_F(DdeServerTest, EachConversationHasItsOwnCursor) {
  BuildObj(books, "Emma");
  DdeCaller first("ViewData");
  DdeCaller second("ViewData");
  EXPECT_EQ(first.Request("[ViewCategory(Books)]"), "OK");
  EXPECT_EQ(first.Request("[ViewItemCount]"), "1");
  EXPECT_EQ(second.Request("[ViewItemCount]"), "refused 105");
  EXPECT_EQ(second.Execute("[DeleteItem(Books, Emma)]"), "");
  EXPECT_EQ(first.Request("[ViewField(1, Name)]"), "(deleted)");

  // Opening the same directory again does not revive the cursor: what the client chose went with
  // the closed database.
  const Path directory = DataDir;
  CloseDatabaseShell();
  ASSERT_TRUE(OpenDatabaseShell(directory));
  EXPECT_EQ(first.Request("[ViewItemCount]"), "refused 116");
}

TEST_F(DdeServerTest, CanBeItsOwnPartner) {
  EXPECT_EQ(DdeSendCommands({"Vantrell", "GetData"}, {"[AddItem(Books, Emma)]"}),
            DdeSendResult::kSent);
  EXPECT_TRUE(Eventually([&] { return !NamesOf(books).empty(); }));
}

TEST_F(DdeServerTest, AnItemWindowShowsItsCell) {
  DdePartner spreadsheet("Excel", {"prices.xls"});
  // The answer is given while the window still waits, so the placeholder can be checked here. The
  // line end is not part of the value shown later.
  spreadsheet.respond = [&](const dev::DdeCall&) {
    EXPECT_EQ(Window().Text(kCellValueText), "(Accessing data...)");
    return dev::DdeAnswer{.text = "12.50\r\n"};
  };
  OpenObjDetailWnd({books, BuildObj(books, "Emma", {{"Price", "prices.xls!B2"}})});
  ASSERT_TRUE(Eventually([&] { return spreadsheet.ended == 1; }));
  EXPECT_EQ(Window().Text(kCellValueText), "12.50");

  // No partner offers this topic, so the cell must end in the failure text rather than stay at the
  // placeholder.
  OpenObjDetailWnd({books, BuildObj(books, "Kim", {{"Price", "lost.xls!B2"}})});
  EXPECT_TRUE(Eventually([&] { return Window().Text(kCellValueText) == "(Data access failed)"; }));
}

}  // namespace
}  // namespace vantrell
