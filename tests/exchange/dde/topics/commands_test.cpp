/*
 * Sends command strings through ExpectCommands to the fixture's small database, then looks at the
 * answers, the stored items and the number of broadcasts. A small code is the position of the
 * argument at fault, while codes from 101 up name a kind of failure. The broadcast count shows
 * whether a refused command still announced a change.
 */
#include "engine/schema/class_table.h"
#include "exchange/dde/topics/hooks.h"
#include "platform/os/scope_exit.h"
#include "tests/exchange/dde/topics/topics_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using DdeCommandsTest = TopicsTest;

TEST_F(DdeCommandsTest, RunsGroupsUpToTheFirstFailure) {
  // Groups done before a failure stay done: "a" is added and Zenith deleted, though both strings
  // end in an error, and "c" is never reached. Command names ignore case, but category names do
  // not, so "firms" is refused.
  ExpectCommands({{"[addItem(Firms, a)] [DeleteItem(Firms, b)] [AddItem(Firms, c)]", "#2"},
                  {"[DeleteItem(Firms, zenith)] junk", "#110"},
                  {"", ""},
                  {" ", "#110"},
                  {"[Rename(Firms)]", "#109"},
                  {"[AddItem(Firms)]", "#102"},
                  {"[AddItem(firms, x)]", "#1"},
                  {"[AddItem(Firms, )]", "#101"},
                  {"[AddItem(Firms, \x01)]", "#101"},
                  {"[AddItem(Firms, " + std::string(36, 'x') + ")]", "#120"}});
  EXPECT_EQ(DdeExecuteCmds(DdeTopic::kSystem, "[AddItem(Firms, x)]"), kDdeUnknownCommand);
  EXPECT_THAT(NamesOf(firms), ElementsAre("a", "Acme"));
  // One for the added "a" and one for the deleted Zenith; the refused commands announce nothing.
  EXPECT_EQ(broadcasts, 2);
}

TEST_F(DdeCommandsTest, EditsOneFieldAndLeavesTheRest) {
  // Each row holds a field, the value sent and the text shown afterwards. The quotes keep the
  // comma of 1,200 from splitting the argument, and B3 becomes row 3, column 2.
  const std::tuple<std::string, std::string, std::string> edits[] = {
      {"Born", "today", "3/11/26"},       {"Born", "", ""},        {"At", "3:15", "3:15PM"},
      {"Fee", "\"1,200\"", "$1,200.00"},  {"Paid", "TRUE", "Yes"}, {"Size", "Large", "Large"},
      {"Cell", "a.xls!B3", "a.xls!R3C2"}, {"Serial", "77", "77"},  {"Notes", "a\nb", "a\r\nb"}};
  for (const auto& [field, value, shown] : edits) {
    ExpectCommands({{"[EditItem(People, COLE, " + field + ", " + value + ")]", ""}});
    EXPECT_EQ(TextOf(people, 0, field), shown);
  }
  // Quotes keep the leading space, which would otherwise be trimmed away from the argument.
  ExpectCommands({{"[AppendText(People, Cole, notes, \" c\")]", ""}});
  EXPECT_EQ(TextOf(people, 0, "Notes"), "a\r\nb c");
  EXPECT_EQ(TextOf(people, 0, "Age"), "30");
  EXPECT_EQ(TextOf(people, 0, "Name"), "Cole");
  EXPECT_EQ(TextOf(people, 0, "Works for Firms"), "Acme");
}

TEST_F(DdeCommandsTest, RefusesValuesThatDoNotSuit) {
  // City takes six characters, so "Bristol" with seven is too long, and so is "Bern" with "ese"
  // appended. Age is mandatory and cannot be emptied.
  ExpectCommands({{"[EditItem(People, Cole, Height, 1)]", "#3"},
                  {"[EditItem(People, Cole, Age, )]", "#4"},
                  {"[EditItem(People, Cole, Age, 9999999999)]", "#4"},
                  {"[EditItem(People, Cole, Born, every)]", "#4"},
                  {"[EditItem(People, Cole, Size, Huge)]", "#4"},
                  {"[EditItem(People, Cole, Cell, a.xls)]", "#4"},
                  {"[EditItem(People, Cole, Double, 1)]", "#107"},
                  {"[EditItem(People, Cole, Large, 1)]", "#120"},
                  {"[EditItem(People, Cole, Works for Firms, Acme)]", "#107"},
                  {"[AppendText(People, Cole, Age, 1)]", "#107"},
                  {"[EditItem(Firms, Acme, City, Bristol)]", "#120"},
                  {"[AppendText(Firms, Acme, City, ese)]", "#120"}});
  EXPECT_EQ(broadcasts, 0);
}

// No one can type a control character into a name, so none reaches one from a client either.
TEST_F(DdeCommandsTest, TakesNamesWithoutControlCharacters) {
  // The control character is dropped before the length is measured, so a name of full length with
  // one more behind it still fits.
  const std::string longest(kMaxObjName, 'x');
  ExpectCommands({{"[AddItem(Firms, \"\tNew\r\nco\x01\")]", ""},
                  {"[EditItem(Firms, Ne\x02wco, Name, Bolt\x1F)]", ""},
                  {"[AddItem(Firms, " + longest + "\x01)]", ""},
                  {"[DeleteItem(Firms, Ac\x03me)]", ""}});
  EXPECT_THAT(NamesOf(firms), ElementsAre("Bolt", longest, "Zenith"));
}

TEST_F(DdeCommandsTest, MakesDuplicatesOnlyWhereTheyAreAllowed) {
  ClassEntry entry = GetClassEntry(firms);
  entry.flags = 0;
  ASSERT_TRUE(WriteClassEntry(firms, entry));
  // Names are compared without regard to case, but an item does not clash with itself, so Acme may
  // become ACME.
  ExpectCommands({{"[AddItem(Firms, ACME)]", "#119"},
                  {"[EditItem(Firms, Zenith, Name, Acme)]", "#119"},
                  {"[EditItem(Firms, Acme, Name, ACME)]", ""}});
  entry.flags = kClassAllowsDuplicates;
  ASSERT_TRUE(WriteClassEntry(firms, entry));
  ExpectCommands({{"[AddItem(Firms, Zenith)]", ""}});
  EXPECT_THAT(NamesOf(firms), ElementsAre("ACME", "Zenith", "Zenith"));
}

TEST_F(DdeCommandsTest, ConnectsBothDirections) {
  // Both categories and both items are looked up before the connection's name, so the unknown
  // "Knows" is reported only once the rest is right. A connection made from one side can be seen
  // and undone from the other.
  ExpectCommands({{"[AssignConnection(People, Best, Knows, Towns, x)]", "#4"},
                  {"[AssignConnection(People, Best, Knows, Firms, x)]", "#5"},
                  {"[AssignConnection(People, Best, Knows, Firms, Acme)]", "#3"},
                  {"[AssignConnection(People, Best, Works for, Firms, Acme)]", ""},
                  {"[AssignConnection(Firms, Acme, Employs, People, Best)]", "#114"},
                  {"[UnassignConnection(Firms, Acme, Employs, People, Best)]", ""},
                  {"[UnassignConnection(People, Best, Works for, Firms, Acme)]", "#115"}});
}

TEST_F(DdeCommandsTest, AFullDiskIsNoSuccess) {
  const FullDisk full;
  ExpectCommands({{"[AssignConnection(People, Best, Works for, Firms, Acme)]", "#101"},
                  {"[EditItem(People, Best, Age, 1)]", "#101"},
                  {"[DeleteItem(People, Best)]", "#101"}});
  EXPECT_EQ(broadcasts, 0);
}

TEST_F(DdeCommandsTest, FiresTriggers) {
  // Starts with empty hooks and puts the former ones back at the end, so no later test meets these
  // lambdas.
  const ScopedValue hooks(ddeHooks, {});
  ddeHooks.fireDdeRules = [](const std::string& message) { return message == "a\"b"; };
  ExpectCommands(
      {{"[FireTrigger(a\"\"b)]", ""}, {"[FireTrigger(c)]", "#1"}, {"[FireTrigger]", "#102"}});
  ddeHooks.agentsSuspended = [] { return true; };
  // Suspended agents are reported before the missing argument, which gave #102 above.
  ExpectCommands({{"[FireTrigger]", "#122"}});
}

}  // namespace
}  // namespace vantrell
