/*
 * Tests the agent log through its file, its reading functions and the Agent History dialog, and
 * then the alarm tune. The log tests write entries and read them back, checking sizes in bytes
 * where the file's layout matters. The alarm tests look at the command that was launched and at
 * the parsed notes.
 */
#include "agents/log/agent_log.h"
#include "engine/files/data_file.h"
#include "engine/settings/ini_files.h"
#include "platform/os/code_page.h"
#include "platform/ui/dialog_template.h"
#include "resources/dialogs/agents.h"
#include "tests/agents/agent_test.h"
#include "tests/support/shortened_texts.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class AgentLogTest : public AgentTest {};

TEST_F(AgentLogTest, KeepsTheNewestHalfOfAFullLog) {
  // The bound is included, so this writes 101 entries, numbered 0 to 100, and none is dropped yet.
  for (int n = 0; n <= kMaxAgentLogEntries; ++n) {
    ASSERT_TRUE(WriteAgentLog("Tea", "Entry " + std::to_string(n)));
  }
  EXPECT_THAT(ReadAgentLog(), SizeIs(101));
  // One more entry makes the log shrink first: entries 51 to 100 stay, and with the new one that
  // makes 51.
  ASSERT_TRUE(WriteAgentLog("Tea", "Newest"));
  const std::vector<AgentLogRec> log = ReadAgentLog();
  ASSERT_THAT(log, SizeIs(51));
  EXPECT_EQ(log.front().text, "Entry 51");
  EXPECT_EQ(log.back().text, "Newest");
  // Six bytes come before the first record, and each record takes 115: 6 + 51 * 115 = 5871.
  EXPECT_EQ(os::FileSize(DataFilePath(kAgentLogFile)), 6u + 51 * 115);
}

TEST_F(AgentLogTest, CutsLongTextsAndRepairsAPartialEntry) {
  ASSERT_TRUE(WriteAgentLog("Tea", std::string(100, 'x')));
  std::optional<os::File> file = os::File::Open(DataFilePath(kAgentLogFile), os::OpenMode::kUpdate);
  // The file holds one entry, 121 bytes, so this lengthens it to 141 and leaves 20 bytes of an
  // unfinished second entry. The next write must take their place, or the log would not read as
  // two entries.
  ASSERT_TRUE(file && file->Truncate(6 + 115 + 20));
  // No agent has the number kNone, so the entry is logged under "(unknown)".
  LogRuleMsg(kNone, {0, "Lost: %s"});
  EXPECT_THAT(ReadAgentLog(), ElementsAre(Field(&AgentLogRec::text, std::string(79, 'x')),
                                          Field(&AgentLogRec::name, "(unknown)")));
}

// An entry keeps what its field can hold of a name in any script, in whole characters and whole
// runs, and the history counts those characters where it breaks a line.
TEST_F(AgentLogTest, AnEntryKeepsWholeCharactersOfAnyScript) {
  const std::vector<ShortenedText> texts = ShortenedTexts();
  for (const ShortenedText& text : texts) {
    LogRuleMsgStr(kNone, {0, "%s"}, os::CarryHostText(text.whole));
  }
  const std::vector<AgentLogRec> log = ReadAgentLog();
  // An assertion, because the loop below uses the same index for both lists.
  ASSERT_EQ(log.size(), texts.size());
  for (size_t n = 0; n < texts.size(); ++n) {
    EXPECT_EQ(os::AnsiToUtf8(log[n].text), texts[n].in79Bytes) << texts[n].whole;
  }

  // Twenty characters beside the name, though the run alone takes 39 bytes.
  const std::string japanese = "\u30C9\u30AD\u30E5\u30E1\u30F3\u30C8";
  // "Ran /home/ann/" has 14 characters and the name 6. Counted in bytes they would be 14 + 39 =
  // 53; the row is expected unbroken, with one question mark for each Japanese character.
  ASSERT_TRUE(WriteAgentLog("Tea", os::CarryHostText("Ran /home/ann/" + japanese)));
  user.Menu("Agents", "Agent History...", [&](UserDialog dlg) {
    EXPECT_EQ(dlg.Entries(res::agent_history::kMessages).back(),
              "3/11/26\t10:30AM\tTea: Ran /home/ann/??????");
    dlg.Click("OK");
  });
}

TEST_F(AgentLogTest, HistoryShowsEveryEntryAndFollowsTheLog) {
  ASSERT_TRUE(WriteAgentLog("Tea", "Fired."));
  ASSERT_TRUE(WriteAgentLog("A longer agent name", "Could not do what it had to."));
  // Due at minute 631 of the day, 10:31, one minute after the time at which the test's entries are
  // logged.
  Add(StatusRule("Echo", DailyAt(10 * 60 + 31), "Pong"));
  user.Menu("Agents", "Agent History...", [&](UserDialog dlg) {
    // The long name pushes its message onto a second row, so two entries give three rows.
    EXPECT_THAT(
        dlg.Entries(res::agent_history::kMessages),
        ElementsAre("3/11/26\t10:30AM\tTea: Fired.",
                    "3/11/26\t10:30AM\tA longer agent name:", "\t\tCould not do what it had to."));
    // Passing 10:31 fires Echo while the dialog is open; its entry becomes the fourth row and the
    // selected one.
    user.Wait(62 * 1000);
    EXPECT_THAT(dlg.Entries(res::agent_history::kMessages), SizeIs(4));
    EXPECT_EQ(dlg.Text(res::agent_history::kMessages), "3/11/26\t10:31AM\tEcho: Fired.");
    dlg.Click("OK");
  });
}

TEST_F(AgentLogTest, TheAlarmPlaysItsTuneWithoutWaiting) {
  ASSERT_TRUE(AppIni().SetText("alarm", "4 37 8 0 2 49"));
  SoundRuleAlarm();
  ASSERT_THAT(launched, SizeIs(1));
  ASSERT_THAT(launched[0], SizeIs(2));
  // The second word of the launched command is the path of the sound file.
  const std::optional<Bytes> wave = os::ReadFile(launched[0][1]);
  ASSERT_TRUE(wave);
  EXPECT_EQ(std::string(wave->begin(), wave->begin() + 4), "RIFF");
  // A quarter, an eighth of rest and a half note at 120 quarters a minute, each with six dots:
  // 1.75 seconds times 2 - 1/64, in samples of two bytes at 22050 a second after the header.
  EXPECT_NEAR(wave->size(), 44 + 2 * 22050 * 1.75 * (2 - 1.0 / 64), 2 * 22050 * 0.01);
  // Switched off, the alarm launches nothing, so the count stays at one.
  ASSERT_TRUE(AppIni().SetText("alarm", "Off"));
  SoundRuleAlarm();
  EXPECT_THAT(launched, SizeIs(1));
}

TEST(AlarmSettingTest, ReadsTheTune) {
  // An unusable setting gives no value, whereas "off" in any case gives a tune without notes.
  EXPECT_EQ(ParseAlarmSetting(""), std::nullopt);
  EXPECT_EQ(ParseAlarmSetting("beep"), std::nullopt);
  EXPECT_THAT(ParseAlarmSetting("OFF"), testing::Optional(SizeIs(0)));
  EXPECT_THAT(ParseAlarmSetting("on"),
              testing::Optional(
                  ElementsAre(AlarmNote{25, 4, 3}, AlarmNote{32, 4, 3}, AlarmNote{37, 4, 3})));
  // The setting gives length before pitch, and AlarmNote holds pitch before length. The length 0
  // ends the tune, so "0 40" and the valid pair after it are left out.
  EXPECT_THAT(ParseAlarmSetting("4 25, 4 32 8 37 0 40 4 41"),
              testing::Optional(
                  ElementsAre(AlarmNote{25, 4, 6}, AlarmNote{32, 4, 6}, AlarmNote{37, 8, 6})));
}

}  // namespace
}  // namespace vantrell
