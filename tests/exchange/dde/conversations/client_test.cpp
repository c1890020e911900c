/*
 * Runs the client side of conversations against a partner that the test plays itself on a private
 * bus. Fetch and the conversation calls return at once with whether the work was taken on, and
 * outcomes arrive later through Note as words in notices. The tests therefore wait with Heard or
 * Ended before they look at notices or at the partner's commands. How many conversations have
 * ended also shows how much work a fetch took.
 */
#include "exchange/dde/conversations/client.h"

#include "detail/data_files.h"
#include "engine/files/data_file.h"
#include "platform/os/profile.h"
#include "tests/dde_peers/dde_partner.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

using dev::DdeAnswer;
using dev::DdeCall;
using dev::DdeVerb;
using testing::ElementsAre;
using testing::IsEmpty;

// The partner compares whole command texts with these, so they must match what the client sends to
// the letter.
constexpr char kOpenBudget[] = "[error(FALSE)][open(\"budget.xls\")][error(TRUE)]";
constexpr char kCloseBudget[] = "[error(FALSE)][close(\"budget.xls\")][error(TRUE)]";

class DdeClientTest : public AppTest {
 protected:
  // A spreadsheet that can open budget.xls, in which every cell holds its own name.
  void StartSpreadsheet() {
    partner.emplace("Excel");
    // Opening adds budget.xls to the topics and closing removes the last one, so a later fetch
    // finds the workbook only while it is open.
    partner->respond = [this](const DdeCall& call) -> DdeAnswer {
      if (call.text == kOpenBudget) partner->topics.push_back("budget.xls");
      if (call.text == kCloseBudget) partner->topics.pop_back();
      if (call.item == "Chart") return {DdeAnswer::kNotText};
      if (call.item == "Nowhere" || call.text.find("lost.xls") != call.text.npos)
        return {DdeAnswer::kRefused};
      return {.text = call.item};
    };
  }

  DdeClientConv::Notify Note() {
    return [this](const PIM_DDENOTIFY& notice) {
      // The table is indexed by notice.what, so its order must follow the values of that field.
      // Plain data has an empty word and shows only its text.
      static constexpr const char* kWhat[] = {"failed", "",         "not text",
                                              "hot ",   "accepted", "refused"};
      notices.push_back(kWhat[notice.what] + notice.text);
    };
  }

  bool Fetch(const CellValue& cell) { return DdeOpenWorkbook(cell, Note()); }
  bool Ended(int count) {
    // The partner may not exist yet, since some tests create it late, so it is checked on each
    // try.
    return Eventually([&] { return partner && partner->ended == count; });
  }
  bool Heard(size_t count) {
    return Eventually([&] { return notices.size() == count; });
  }

  // The bus is declared before the partner and so outlives it when the fixture is destroyed.
  PrivateBus bus;
  std::optional<DdePartner> partner;
  std::vector<std::string> notices;
};

TEST_F(DdeClientTest, StartsThePartnerAndDeliversEveryCommand) {
  const DdeAddress address{"Editor", "System"};
  Expecting({InfoBox(262)},
            [&] { EXPECT_EQ(DdeSendCommands(address, {"[a]"}), DdeSendResult::kFailed); });
  EXPECT_EQ(DdeSendCommands(address, {"[a]"}, [] { return false; }), DdeSendResult::kNotStarted);

  // The starter reports success before the partner exists, so the send has to wait for it to
  // appear. Program names match without regard to case.
  const auto startSlowly = [&] {
    ui::Post([&] { partner.emplace("editor"); });
    return true;
  };
  EXPECT_EQ(DdeSendCommands(address, {"[a]", "[\xE9]", "[c]"}, startSlowly), DdeSendResult::kSent);
  ASSERT_TRUE(Ended(1));
  EXPECT_THAT(partner->commands, ElementsAre("[a]", "[\xE9]", "[c]"));

  EXPECT_EQ(DdeSendCommands(address, {"[last]"}), DdeSendResult::kSent);
  // Ending all conversations right after a send must not lose the command that was just handed
  // over.
  DdeClientConv::EndAll();
  ASSERT_TRUE(Ended(2));
  EXPECT_EQ(partner->commands.back(), "[last]");
}

TEST_F(DdeClientTest, GivesUpAfterAMinute) {
  partner.emplace("Excel", std::vector<std::string>{"budget.xls"});
  partner->respond = [&](const DdeCall&) {
    // Nothing may be reported two seconds before the limit. The next wait passes it by one second,
    // so the answer that follows comes too late to be delivered.
    user.Wait(kDdeTimeout - 2000);
    EXPECT_THAT(notices, IsEmpty());
    user.Wait(3000, InfoBox(261));
    return DdeAnswer{.text = "too late"};
  };
  ASSERT_TRUE(Fetch({"budget.xls", "A1"}) && Fetch({"budget.xls", "A2"}));
  ASSERT_TRUE(Ended(1));
  EXPECT_THAT(notices, ElementsAre("failed", "failed"));
}

TEST_F(DdeClientTest, QueuesRequestsAndHearsThePartner) {
  StartSpreadsheet();
  const auto conv = DdeClientConv::Start({"Excel", "System"}, 0, Note(), Note());
  ASSERT_TRUE(Heard(1));
  EXPECT_TRUE(conv->DdePoke("Nowhere", "x", Note()));
  EXPECT_TRUE(conv->DdeAdvise("R1C1", Note()));
  // The poke, the advise and these kMaxDdePending - 1 requests make one more than the limit, and
  // all are accepted; the next is turned down at once without a notice. With the notice for the
  // start, that makes 2 + kMaxDdePending.
  for (size_t n = 1; n < kMaxDdePending; ++n)
    EXPECT_TRUE(conv->DdeRequest(std::to_string(n), Note()));
  EXPECT_FALSE(conv->DdeRequest("one too many", Note()));
  ASSERT_TRUE(Heard(2 + kMaxDdePending));
  EXPECT_THAT(std::span(notices).first(5),
              ElementsAre("accepted", "refused", "accepted", "1", "2"));

  notices.clear();
  partner->SendData("R1C1", "7");
  partner->Terminate();
  ASSERT_TRUE(Heard(2));
  EXPECT_THAT(notices, ElementsAre("hot 7", "failed"));
  EXPECT_FALSE(conv->DdeExecCmd("[a]", nullptr));
}

TEST_F(DdeClientTest, RefusesWhatThePartnerAsksOfItsOwnSide) {
  StartSpreadsheet();
  const auto conv = DdeClientConv::Start({"Excel", "System"}, 0, Note(), Note());
  ASSERT_TRUE(Heard(1));
  for (const DdeVerb verb : {DdeVerb::kInitiate, DdeVerb::kRequest, DdeVerb::kExecute,
                             DdeVerb::kPoke, DdeVerb::kAdvise}) {
    EXPECT_EQ(partner->CallClient(verb), "refused 0") << static_cast<int>(verb);
  }
  // The refused calls must leave the conversation usable, so an ordinary request follows.
  EXPECT_TRUE(conv->DdeRequest("A1", Note()));
  ASSERT_TRUE(Heard(2));
  EXPECT_EQ(notices.back(), "A1");
}

TEST_F(DdeClientTest, ReadsAnOpenWorkbookWithoutCommands) {
  StartSpreadsheet();
  partner->topics.push_back("budget.xls");
  for (const char* cell : {"B3", "Total", "Chart", "Nowhere"})
    ASSERT_TRUE(Fetch({"budget.xls", cell}));
  // One conversation for each cell is enough when the workbook is open already.
  ASSERT_TRUE(Ended(4));
  EXPECT_THAT(notices, ElementsAre("R3C2", "Total", "not text", "failed"));
  EXPECT_THAT(partner->commands, IsEmpty());
}

TEST_F(DdeClientTest, OpensAndClosesAWorkbookWithoutFillingTheTable) {
  StartSpreadsheet();
  // Two more fetches than the table has places can only succeed if they wait for one another. Each
  // takes two conversations, hence 2 * kFetches.
  constexpr int kFetches = kMaxDdeConvs + 2;
  for (int n = 0; n < kFetches; ++n) ASSERT_TRUE(Fetch({"budget.xls", "A1"}));
  ASSERT_TRUE(Ended(2 * kFetches));
  EXPECT_EQ(notices, std::vector<std::string>(kFetches, "R1C1"));
  EXPECT_THAT(std::span(partner->commands).last(2), ElementsAre(kOpenBudget, kCloseBudget));

  partner->commands.clear();
  notices.clear();
  ASSERT_TRUE(Fetch({"x\")][run(\"y", "A1"}) && Fetch({"lost.xls", "A1"}));
  // Only lost.xls leads to a conversation. The other name has a quote that would end the string
  // inside the command, so it fails with nothing sent. After the refused open, error(TRUE) is
  // still sent to undo error(FALSE).
  ASSERT_TRUE(Ended(2 * kFetches + 1));
  EXPECT_THAT(notices, ElementsAre("failed", "failed"));
  EXPECT_THAT(partner->commands, ElementsAre(testing::HasSubstr("lost.xls"), "[error(TRUE)]"));
}

TEST_F(DdeClientTest, ClosesASpreadsheetThatItStarted) {
  ASSERT_TRUE(Fetch({"budget.xls", "A1"}) && Fetch({"budget.xls", "A2"}));
  EXPECT_THAT(launched, ElementsAre(ElementsAre("excel.exe")));
  // The partner appears only after both fetches were made, and a single launch served them. The
  // last command is quit instead of close, because the client started the program itself.
  StartSpreadsheet();
  ASSERT_TRUE(Ended(4));
  EXPECT_THAT(notices, ElementsAre("R1C1", "R2C1"));
  EXPECT_THAT(partner->commands, ElementsAre(kOpenBudget, kCloseBudget, kOpenBudget, "[quit()]"));

  partner.reset();
  os::TestLauncher() = [](auto&) { return os::Launch::kNotFound; };
  EXPECT_FALSE(Fetch({"budget.xls", "A1"}));
}

TEST_F(DdeClientTest, ADocumentGoesToTheRunningWordProcessorIfThatIsSafe) {
  const Path plain = DataDir / "-a b.doc";
  const Path hostile = DataDir / "\")][Quit].doc";
  for (const Path& file : {plain, hostile}) PutFile(file, "");
  ASSERT_TRUE(os::WinIni("extensions").SetText("doc", "winword ^.doc"));

  ViewDataFile(plain.filename());
  partner.emplace("winword");
  ViewDataFile(hostile);
  // The name with a quote was launched as a plain argument even though the partner was running,
  // while this one can be put in a command. Both go out with the full path, so the leading dash is
  // never taken for an option.
  ViewDataFile(plain);
  ASSERT_TRUE(Ended(1));
  EXPECT_THAT(launched,
              ElementsAre(ElementsAre("winword", plain), ElementsAre("winword", hostile)));
  EXPECT_THAT(partner->commands, ElementsAre("[FileOpen(\"" + plain.native() + "\", 0)]"));
}

}  // namespace
}  // namespace vantrell
