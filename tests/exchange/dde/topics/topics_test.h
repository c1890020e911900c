// A small database, and the DDE topics called without a bus.
#pragma once

#include "exchange/dde/topics/topics.h"
#include "tests/support/database.h"

namespace vantrell {

// Gives each test the same people and firms, and calls the topics directly with one cursor that
// lasts from request to request. Changes reach that cursor through the broadcast hook, as no
// server is there to pass them on.
class TopicsTest : public DatabaseTest {
 protected:
  // A command or a request, and its answer: a text, or "#" and a code. A command's success is "".
  using Exchanges = std::vector<std::pair<std::string, std::string>>;

  // Items are built out of alphabetical order, so a list sorted by name differs from one in order
  // of number. Cole is item 0 of People and Zenith item 0 of Firms, which some tests rely on.
  TopicsTest() {
    BuildObj(firms, "Zenith", {{"City", "Oslo"}});
    BuildObj(firms, "Acme", {{"City", "Bern"}});
    BuildObj(people, "Cole",
             {{"Age", "30"}, {"Works for Firms", "Zenith"}, {"Works for Firms", "Acme"}});
    BuildObj(people, "Abel", {{"Age", "50"}, {"Paid", "Yes"}, {"Works for Firms", "Acme"}});
    BuildObj(people, "Best", {{"Age", "40"}, {"Size", "Large"}, {"Born", "3/1/86"}});
    // Set only after the items are built, so the count starts at 0 for the test's own changes.
    engineHooks.broadcast = [this](const PimMsg& message) {
      ++broadcasts;
      // There is no cursor until a view request has made one.
      if (cursor) cursor->Follow(message);
    };
  }

  void ExpectCommands(const Exchanges& exchanges) {
    for (const auto& [commands, answer] : exchanges) {
      EXPECT_EQ(Shown(DdeExecuteCmds(DdeTopic::kGetData, commands)), answer) << commands;
    }
  }

  void ExpectAnswers(DdeTopic topic, const Exchanges& exchanges) {
    for (const auto& [item, answer] : exchanges) {
      EXPECT_EQ(Shown(DdeRequestItem(topic, item, cursor)), answer) << item;
    }
  }

  static std::string Shown(const DdeResult& result) {
    return result.code == kDdeOk ? result.text : "#" + std::to_string(result.code);
  }

  const ClassNum people = BuildClass("People", {{"Age", FldType::kNumber, kFldMandatory},
                                                {"Born", FldType::kDate},
                                                {"At", FldType::kTime},
                                                {"Fee", FldType::kCurrency},
                                                {"Paid", FldType::kCheckBox},
                                                RadioGroup("Size", {"Small", "Large"}),
                                                LongText("Notes"),
                                                {"Photo", FldType::kImage},
                                                {"Cell", FldType::kExcelCell},
                                                {"Serial", FldType::kSequence},
                                                Calculation("Double", "[Age]*2")});
  const ClassNum firms = BuildClass("Firms", {{.name = "City", .maxLength = 6}});
  // Must stay below both categories, as members are initialised in the order they are declared and
  // the link needs the two numbers.
  const LinkNum worksFor = BuildLink(people, "Works for", firms, "Employs");
  std::optional<DdeViewCur> cursor;
  int broadcasts = 0;
};

}  // namespace vantrell
