/*
 * Moves the test clock past item alarms and checks how often the rule "Ring" fires and what its
 * stored trigger has armed next. A test adds calls, adds the alarm, lets time pass with user.Wait
 * and then compares Firings and Stored. The parameterized suites repeat this for the ways in which
 * an item can change, or the database can be left, within the minute of a firing. The last tests
 * cover the memory that keeps a fired alarm from repeating: its text form, and its life in
 * data.ini.
 */
#include <algorithm>

#include "agents/engine/fired_alarms.h"
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "engine/broadcast.h"
#include "engine/builder.h"
#include "engine/files/data_file.h"
#include "engine/settings/database_list.h"
#include "engine/settings/ini_files.h"
#include "engine/values/date.h"
#include "engine/values/time_of_day.h"
#include "platform/os/clock.h"
#include "platform/os/format.h"
#include "resources/dialogs/databases.h"
#include "tests/agents/agent_test.h"
#include "tests/support/file_faults.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

// Both numbers follow the order in which SetUp lists the fields, so a field put before Date there
// would shift them.
constexpr FldNum kDate = kFirstUserFld;
constexpr FldNum kTime = kFirstUserFld + 1;

// The clock starts at 10:30 on 3/11/26.
class ItemAlarmTest : public AgentTest {
 protected:
  void SetUp() override {
    AgentTest::SetUp();
    calls = BuildClass("Calls", {{"Date", FldType::kDate}, {"Time", FldType::kTime}});
  }

  // Announces the item once it is built, so that an agent already in place can arm itself for it.
  ObjNum AddCall(const std::string& name, const std::string& date, const std::string& time) {
    const ObjNum item = BuildObj(calls, name, {{"Date", date}, {"Time", time}});
    BroadcastPimMsg(PIM_ITEMCHANGED{Change::kAdded, calls, item});
    return item;
  }

  // The alarm falls leadMinutes before the item's moment: 10:37 with a lead of 5 rings at 10:32.
  int AddAlarm(int leadMinutes, bool ifMissed) {
    return Add(
        StatusRule("Ring", AlarmOn(calls, kDate, kTime, leadMinutes, ifMissed), "Time to call"));
  }

  // Reads the record anew on each call, since firings and item changes rewrite what is armed. The
  // agent must exist and have an item alarm as its trigger; std::get throws for another type.
  ItemAlarmTrig Stored(int agent) {
    return std::get<ItemAlarmTrig>(ReadRuleRec(agent)->trigger.data);
  }

  ClassNum calls = kNone;
};

TEST_F(ItemAlarmTest, FiresForEachItemInTurnAndStoresTheNext) {
  const ObjNum later = AddCall("Bob", "3/11/26", "10:40");
  const ObjNum first = AddCall("Ann", "3/11/26", "10:37");
  const ObjNum same = AddCall("Cid", "3/11/26", "10:37");
  // Bob was added first but comes later in the day. Ann and Cid share a moment, and of the two the
  // one added first is armed.
  const int agent = AddAlarm(5, false);
  EXPECT_EQ(Stored(agent).armedItem, first);
  EXPECT_EQ(Stored(agent).armedMinute, 10 * 60 + 32);
  // Now 10:32:02, just past the alarm of Ann and Cid.
  user.Wait(2 * 60 * 1000 + 2000);
  EXPECT_EQ(Firings("Ring"), 2);  // Ann, then Cid at the same moment.
  EXPECT_EQ(Stored(agent).armedItem, later);
  // Now 10:35:02, past Bob's alarm at 10:40 less 5. No item is left, so nothing stays armed.
  user.Wait(3 * 60 * 1000);
  EXPECT_EQ(Firings("Ring"), 3);
  EXPECT_EQ(Stored(agent).armedItem, kNone);
  (void)same;
}

// An item without a time has its alarm in the minute before its day.
TEST_F(ItemAlarmTest, AnItemWithoutATimeFiresOnce) {
  AddCall("Ann", "3/12/26", "");
  // 23:59 on 3/11 less 13 hours 29 minutes is 10:30, where the clock starts.
  AddAlarm(13 * 60 + 29, true);  // So that its alarm is now.
  user.Wait(30 * 1000);
  EXPECT_EQ(Firings("Ring"), 1);
}

TEST_F(ItemAlarmTest, AMovedItemFiresOnceAtItsNewTime) {
  const ObjNum ann = AddCall("Ann", "3/11/26", "10:35");
  const int agent = AddAlarm(0, true);
  // The alarm is already armed for 10:35 here, so the change message has to make it arm again.
  EditObj(calls, ann, {{"Time", "10:45"}});
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, calls, ann});
  EXPECT_EQ(Stored(agent).armedMinute, 10 * 60 + 45);
  // 10:40 is past the old time but short of the new one; the next wait reaches 10:46.
  user.Wait(10 * 60 * 1000);
  EXPECT_EQ(Firings("Ring"), 0);
  user.Wait(6 * 60 * 1000);
  EXPECT_EQ(Firings("Ring"), 1);
}

TEST_F(ItemAlarmTest, AlarmsMissedWhileClosedFireAtTheNextStart) {
  AddCall("Ann", "3/11/26", "10:35");
  AddCall("Bob", "3/11/26", "10:50");
  AddAlarm(0, true);
  user.Menu("File", "Exit");
  // The clock goes to 11:30 with the program closed, past both items, and one start has to fire
  // both.
  os::AdvanceTestClock(60 * 60 * 1000);
  Start();
  user.Wait(2000);
  EXPECT_EQ(Firings("Ring"), 2);
  user.Wait(60 * 1000);
  EXPECT_EQ(Firings("Ring"), 2);
}

// Each later start looks for alarms from the moment of the start, not again from the last one.
TEST_F(ItemAlarmTest, AMissedAlarmFiresAtOneStartOnly) {
  AddCall("Ann", "3/11/26", "10:35");
  const int agent = AddAlarm(1, true);
  user.Menu("File", "Exit");
  // Now 10:50, past the alarm at 10:34.
  os::AdvanceTestClock(20 * 60 * 1000);
  Start();
  user.Wait(2000);
  EXPECT_EQ(Firings("Ring"), 1);
  EXPECT_EQ(Stored(agent).armedItem, kNone);
  EXPECT_EQ(Stored(agent).armedDay, 65380);
  // With no item armed the stored minute is 1440, one past the last minute of a day, 1439.
  EXPECT_EQ(Stored(agent).armedMinute, 1440);
  // Firings goes on counting across restarts, so it has to stay at 1 in total after both further
  // starts.
  for (const int minutes : {50, 20}) {
    user.Menu("File", "Exit");
    os::AdvanceTestClock(minutes * 60 * 1000);
    Start();
    user.Wait(2000);
    EXPECT_EQ(Firings("Ring"), 1) << minutes;
  }
}

TEST_F(ItemAlarmTest, AnAlarmThatFiredLiveDoesNotFireAgainAtTheNextStart) {
  AddCall("Ann", "3/11/26", "10:35");
  AddAlarm(1, true);
  user.Wait(4 * 60 * 1000 + 2000);
  EXPECT_EQ(Firings("Ring"), 1);
  // Leaves the minute of the firing before the first exit; ReturnTest covers an exit inside that
  // minute.
  user.Wait(60 * 1000);
  for (int start = 0; start < 2; ++start) {
    user.Menu("File", "Exit");
    os::AdvanceTestClock(30 * 60 * 1000);
    Start();
    user.Wait(2000);
  }
  EXPECT_EQ(Firings("Ring"), 1);
}

// The opening has told the user of the category; the alarm finds nothing to arm and, its
// category being unreadable rather than memory short, writes nothing in the agents' log.
TEST_F(ItemAlarmTest, AnAlarmOnUnreadableItemsIsNeverDueAndLogsNothing) {
  AddCall("Ann", "3/11/26", "10:35");
  const int agent = AddAlarm(1, true);
  const Path items = DataFilePath(DtlFileName(calls));
  user.Menu("File", "Exit");
  std::string bytes = FileContents(items);
  ASSERT_FALSE(bytes.empty());
  // Inverting all eight bits changes the byte whatever it was. This is done after the exit, so
  // that nothing written on closing can replace it.
  bytes[0] ^= 0xFF;
  PutFile(items, bytes);
  int boxes = 0;
  // Counts each box and closes it with Escape; the start has to bring exactly one.
  const UnexpectedDialogs answer{[&](UserDialog) {
    ++boxes;
    user.Press(ui::Key::kEscape);
  }};
  Start();
  user.Wait(10 * 60 * 1000);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(Firings("Ring"), 0);
  EXPECT_EQ(Stored(agent).armedItem, kNone);
  const std::vector<AgentLogRec> log = ReadAgentLog();
  EXPECT_TRUE(
      std::ranges::none_of(log, [](const AgentLogRec& entry) { return entry.name == "Ring"; }));
}

// What changes in the minute in which Ann's alarm fired, Bob's coming next.
enum class SameMinuteChange { kFiredItem, kArmedItem, kBulk };

class SameMinuteTest : public ItemAlarmTest,
                       public testing::WithParamInterface<SameMinuteChange> {};

// Ann's alarm has fired at 10:34 when the change comes at 10:34:02. Two edits write back the time
// that the item already had, so a change message alone must neither repeat Ann's alarm nor lose
// Bob's.
TEST_P(SameMinuteTest, AnAlarmFiresOnceForAnItemAndAMoment) {
  const ObjNum ann = AddCall("Ann", "3/11/26", "10:35");
  const ObjNum bob = AddCall("Bob", "3/11/26", "10:50");
  const int agent = AddAlarm(1, false);
  user.Wait(4 * 60 * 1000 + 2000);
  ASSERT_EQ(Firings("Ring"), 1);
  switch (GetParam()) {
    case SameMinuteChange::kFiredItem:
      EditObj(calls, ann, {{"Time", "10:35"}});
      BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, calls, ann});
      break;
    case SameMinuteChange::kArmedItem:
      EditObj(calls, bob, {{"Time", "10:50"}});
      BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, calls, bob});
      break;
    case SameMinuteChange::kBulk: BroadcastPimMsg(PIM_ITEMSCHANGED{calls, ObjSet{ann, bob}}); break;
  }
  user.Wait(2000);
  EXPECT_EQ(Firings("Ring"), 1);
  EXPECT_EQ(Stored(agent).armedItem, bob);
  // Now past 10:49, when Bob's alarm is due.
  user.Wait(15 * 60 * 1000);
  EXPECT_EQ(Firings("Ring"), 2);
}

INSTANTIATE_TEST_SUITE_P(Changes, SameMinuteTest,
                         testing::Values(SameMinuteChange::kFiredItem, SameMinuteChange::kArmedItem,
                                         SameMinuteChange::kBulk));

// How the program leaves the database and comes back to it, within the minute of a firing.
enum class Leave {
  kExit,
  kKill,  // Nothing more reaches the disk.
  kSwitch,
};

struct ReturnCase {
  Leave leave = Leave::kExit;
  bool ifMissed = false;
};

class ReturnTest : public ItemAlarmTest, public testing::WithParamInterface<ReturnCase> {
 protected:
  // Only kSwitch opens the second database, but it is listed in each case.
  void SetUp() override {
    ItemAlarmTest::SetUp();
    EXPECT_EQ(AddDbEntry({"Other", MakeDir("other")}), DbListResult::kDone);
  }

  // Hides the base method and fixes the lead at one minute, so an item at 10:35 rings at 10:34.
  int AddAlarm() { return ItemAlarmTest::AddAlarm(1, GetParam().ifMissed); }

  void LeaveAndReturn() {
    switch (GetParam().leave) {
      case Leave::kExit: return Restart();
      case Leave::kKill: {
        {
          // The inner block ends the fault before Start, which needs the disk again. As the exit
          // can write nothing, the firing must already have been stored when it happened.
          const FileFault killed(FileFault::kStop, 1);
          user.Menu("File", "Exit");
        }
        return Start();
      }
      case Leave::kSwitch:
        // Opens the other database and then the first again, with the program still running.
        for (const std::string name : {"Other", "Main Database"}) {
          user.Menu("File", "Open Database...",
                    [&](UserDialog dlg) { dlg.DoubleClick(res::databases::kList, name); });
        }
        return;
    }
  }
};

TEST_P(ReturnTest, AnAlarmThatFiredDoesNotFireAgainInItsMinute) {
  AddCall("Ann", "3/11/26", "10:35");
  AddCall("Bob", "3/11/26", "10:50");
  AddAlarm();
  user.Wait(4 * 60 * 1000 + 2000);
  ASSERT_EQ(Firings("Ring"), 1);
  LeaveAndReturn();
  // About 10:34:12, still in the minute of Ann's alarm, where a forgotten firing would show as a
  // second one.
  user.Wait(10 * 1000);
  EXPECT_EQ(Firings("Ring"), 1);
  user.Wait(15 * 60 * 1000);
  EXPECT_EQ(Firings("Ring"), 2);  // Bob's.
}

// Cid, at Ann's moment, comes after Ann has fired and is left before its own alarm fires.
TEST_P(ReturnTest, AnItemAddedInTheMinuteOfAFiringStillFires) {
  AddCall("Ann", "3/11/26", "10:35");
  AddAlarm();
  user.Wait(4 * 60 * 1000 + 2000);
  ASSERT_EQ(Firings("Ring"), 1);
  // Cid shares Ann's moment, so the memory has to tell items apart too: by the moment alone, Cid's
  // alarm would pass for fired.
  AddCall("Cid", "3/11/26", "10:35");
  LeaveAndReturn();
  user.Wait(10 * 1000);
  EXPECT_EQ(Firings("Ring"), 2);
  user.Wait(60 * 1000);
  EXPECT_EQ(Firings("Ring"), 2);
}

// Ann's and Cid's alarms are due together, and the guard holds Cid's firing back when the
// database is left: Cid's alarm has not fired, and fires on the return; Ann's does not again.
TEST_P(ReturnTest, TheExitFallsBetweenTwoItemsOfOneMoment) {
  AddCall("Ann", "3/11/26", "10:35");
  AddCall("Cid", "3/11/26", "10:35");
  AddAlarm();
  Add(StatusRule("Echo", OnDdeMessage("Ping"), "Pong"));
  // Stops at 10:33:50, ten seconds short of both alarms.
  user.Wait(3 * 60 * 1000 + 50 * 1000);
  ASSERT_EQ(Firings("Ring"), 0);
  os::AdvanceTestClock(10 * 1000);  // Into the alarms' minute, with no time check yet.
  // Counting from 1 makes kGuardFirings - 1 firings, which leaves the guard room for one more. The
  // time check then fires Ann's alarm and queues Cid's.
  for (int time = 1; time < kGuardFirings; ++time) ASSERT_TRUE(FireDdeRules("Ping"));
  CheckRuleTimes(Today);
  ASSERT_EQ(Firings("Ring"), 1);
  ASSERT_EQ(QueuedRuleFirings(), 1);
  LeaveAndReturn();
  user.Wait(10 * 1000);
  EXPECT_EQ(Firings("Ring"), 2);
  user.Wait(60 * 1000);
  EXPECT_EQ(Firings("Ring"), 2);
}

// Gives six cases, each way of leaving with and without ifMissed.
std::vector<ReturnCase> AllReturns() {
  std::vector<ReturnCase> cases;
  for (const Leave leave : {Leave::kExit, Leave::kKill, Leave::kSwitch}) {
    for (const bool ifMissed : {false, true}) cases.push_back({leave, ifMissed});
  }
  return cases;
}

// The names are indexed by the value of Leave and must keep its order. A kill with ifMissed set
// becomes "KillIfMissed".
std::string ReturnName(const testing::TestParamInfo<ReturnCase>& info) {
  const char* const names[] = {"Exit", "Kill", "Switch"};
  return names[static_cast<int>(info.param.leave)] +
         std::string(info.param.ifMissed ? "IfMissed" : "");
}

INSTANTIATE_TEST_SUITE_P(Returns, ReturnTest, testing::ValuesIn(AllReturns()), ReturnName);

TEST(FiredAlarmsTest, ReadBackAsWrittenAndPassOverWhatDoesNotRead) {
  // An entry is written as agent:moment:item, with commas between entries. Item 0 is valid.
  FiredAlarms fired;
  fired[0] = AlarmFiring{66372155, 12};
  fired[99] = AlarmFiring{66372155 - 1441, 0};
  const std::string text = FormatFiredAlarms(fired);
  EXPECT_EQ(text, "0:66372155:12,99:66370714:0");
  EXPECT_EQ(ParseFiredAlarms(text), fired);
  EXPECT_EQ(ParseFiredAlarms(""), FiredAlarms());
  // Only 10:5:1 survives. The others have an agent outside 0 to 99, a moment of 0 or one too
  // large, an item out of range, a part that is no number, or too few or too many parts. The later
  // bad entry for agent 10 does not undo the good one. 94147200, which is 65380 * 1440, is already
  // too large.
  const FiredAlarms kept = ParseFiredAlarms(
      "100:5:1,-1:5:1,3:0:1,4:5:8000,5:5:-1,6:x:1,7:5,8:5:1:2,9::1,,;,10:5:1,10:99999999999:1,"
      "11:94147200:1");
  FiredAlarms wanted;
  wanted[10] = AlarmFiring{5, 1};
  EXPECT_EQ(kept, wanted);
}

// A memory that does not read fires as though there were none, and is put right by the next
// firing; it goes with its agent.
TEST_F(ItemAlarmTest, TheMemoryOfFiringsLivesInDataIniWithItsAgent) {
  const ObjNum ann = AddCall("Ann", "3/11/26", "10:35");
  const int agent = AddAlarm(1, false);
  const os::Profile state(DataDir / "data.ini", kStrSectionSavedState);
  user.Menu("File", "Exit");
  // Written while the program is closed, so that the next start is what reads it.
  ASSERT_TRUE(state.SetText(kStrKeyFiredAlarms, "0:junk,,:::"));
  Start();
  user.Wait(4 * 60 * 1000 + 2000);
  EXPECT_EQ(Firings("Ring"), 1);
  // The moment remembered is the item's own, 10:35, not that of the alarm a minute before it.
  const int64_t moment = int64_t{MakeDayNum(3, 11, 2026)} * kMinutesPerDay + 10 * 60 + 35;
  EXPECT_EQ(state.Text(kStrKeyFiredAlarms), Format("%d:%d:%d", agent, moment, ann));
  Restart();
  user.Wait(10 * 1000);
  EXPECT_EQ(Firings("Ring"), 1);
  // This agent had the only entry, so the whole key goes with it.
  ASSERT_TRUE(DeleteRule(agent));
  EXPECT_FALSE(state.Has(kStrKeyFiredAlarms));
}

}  // namespace
}  // namespace vantrell
