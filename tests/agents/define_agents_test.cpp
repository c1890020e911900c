/*
 * Drives the agent dialogs as a user would, by menu, click, pick and keyboard, and checks the
 * texts they show, the boxes that refuse bad input and the records left in the store. Scripts nest
 * as the dialogs do: one runs in Define Agents, one inside it in Edit Agent, and one more in the
 * entry dialog of a trigger, condition or action. An entry that is accepted with OK goes back to
 * its slot in Edit Agent, and "Save" there writes the whole agent. Tests that end Edit Agent with
 * "Cancel" therefore look at texts and boxes only, while the others read the rule back afterwards.
 */
#include "agents/engine/rule_engine.h"
#include "engine/builder.h"
#include "engine/records/record_io.h"
#include "resources/commands.h"
#include "resources/dialogs/agent_dialogs.h"
#include "shell/main_window.h"
#include "tests/agents/agent_test.h"
#include "tests/exchange/dialogs/scripts.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

using namespace res::agent_entry;
using res::define_agents::kAgents;
using res::edit_agent::kFirstText;
using res::edit_agent::kName;
using testing::ElementsAre;
using testing::HasSubstr;

class DefineAgentsTest : public AgentTest {
 protected:
  // Tests count on these fields: Lunch must stay the only time field, since the alarm test expects
  // it to be chosen already, and Born is picked by name.
  void SetUp() override {
    AgentTest::SetUp();
    people = BuildClass(
        "People",
        {{.name = "City", .maxLength = 16}, {"Born", FldType::kDate}, {"Lunch", FldType::kTime}});
  }

  // Opens Define Agents and runs the script in it; OK closes it afterwards.
  void InDefineAgents(const Script& script) {
    // AgentsEnabled has to be off while the dialog is open and on again once it has closed, so
    // each test that comes through here checks that pair as well.
    user.Menu("Agents", "Define Agents...", [&](UserDialog dlg) {
      EXPECT_FALSE(AgentsEnabled);
      script(dlg);
      // A script may have closed the dialog itself, and then there is no OK left to click.
      if (dlg.IsOpen()) dlg.Click("OK");
    });
    EXPECT_TRUE(AgentsEnabled);
  }

  // Runs the scripts in Edit Agent, opened by a button of Define Agents.
  void InEditAgent(const std::string& button, const Script& script) {
    // The script must leave Edit Agent by itself, with "Save" or "Cancel"; InDefineAgents closes
    // only the list behind it.
    InDefineAgents([&](UserDialog dlg) { dlg.Click(button, script); });
  }

  // The arguments are captured by value because the script runs after this function has returned.
  // The half of the day is fixed: "10" and "32" give "Daily at 10:32AM".
  static Script DailyTimer(std::string hour, std::string minute) {
    return [=](UserDialog dlg) {
      dlg.Pick(kTypes, "Timer");
      dlg.Pick(kFrequency, "Daily");
      dlg.Type(kHour, hour);
      dlg.Type(kMinute, minute);
      dlg.Pick(kHalf, "AM");
      dlg.Click("OK");
    };
  }

  // Used where the actions need an item of a category to work on, which a timer would not give
  // them.
  static Script SavedItemOf(std::string category) {
    return [=](UserDialog dlg) {
      dlg.Pick(kTypes, "Save Item");
      dlg.Click("Category:");
      dlg.Pick(kCategories, category);
      dlg.Click("OK");
    };
  }

  // Works in any dialog that offers this action, so it serves the slots of Edit Agent and also the
  // button of a message box.
  static Script StatusMessage(std::string text) {
    return [=](UserDialog dlg) {
      dlg.Pick(kTypes, "Status Bar Message");
      dlg.Type(kText, text);
      dlg.Click("OK");
    };
  }

  // With a refusal, the box that it expects; the dialog is then cancelled.
  static Script MenuPick(std::string text, std::optional<Script> refusal = {}) {
    return [=](UserDialog dlg) {
      dlg.Pick(kTypes, "Menu Pick");
      dlg.Type(kMenuText, text);
      // Without a refusal the script ends here with the dialog closed. After a refusal the dialog
      // is still open behind the box, so it must be cancelled before the outer script can go on.
      if (!refusal) return dlg.Click("OK");
      dlg.Click("OK", *refusal);
      dlg.Click("Cancel");
    };
  }

  // One name serves as agent name, menu text and status message, so agents with different names
  // also have different menu entries.
  static Rule MenuRule(const std::string& name) {
    TrigRec pick;
    pick.data = MenuPickTrig{name, ""};
    return StatusRule(name, pick, name);
  }

  // Set anew by SetUp for each test; field numbers are looked up in it with Fld.
  ClassNum people = kNone;
};

TEST_F(DefineAgentsTest, AddsAnAgentThatThenFires) {
  InEditAgent("Add...", [](UserDialog edit) {
    EXPECT_EQ(edit.Caption(), "New Agent");
    // The two trailing spaces are dropped on saving: the record read back below is named "Tea".
    edit.Type(kName, "Tea  ");
    edit.Click("T", DailyTimer("10", "32"));
    edit.Click("A", StatusMessage("Time for tea"));
    EXPECT_EQ(edit.Text(kFirstText), "Daily at 10:32AM");
    // The texts of the slots follow each other from kFirstText: the trigger at 0, the two
    // conditions at 1 and 2, the first action at 3.
    EXPECT_EQ(edit.Text(kFirstText + 3), "Status Bar Msg: Time for tea");
    edit.Click("Save");
  });
  EXPECT_EQ(ReadRuleRec(0)->name, "Tea");
  EXPECT_TRUE(RuleSlots()[0].armed);
  // Two minutes and two seconds, so the agent fires only if the test's clock starts less than that
  // before 10:32AM. A change of the starting time needs a new time or wait here.
  user.Wait(122 * 1000);
  EXPECT_EQ(user.StatusText(), "Time for tea");
}

TEST_F(DefineAgentsTest, EditsCopiesAndDeletesAnAgent) {
  // DailyAt takes minutes after midnight: 600 / 60 = 10, shown as 10:00AM.
  Add(StatusRule("Tea", DailyAt(600), "Time for tea"));
  InDefineAgents([this](UserDialog dlg) {
    EXPECT_THAT(dlg.Text(res::define_agents::kText), HasSubstr("Trigger:\tDaily at 10:00AM"));
    EXPECT_EQ(dlg.Text(res::define_agents::kStatus), "Agent Status:");
    // The description is only read: neither a click nor the tab key gets into it.
    const ui::Window description = dlg.Control(res::define_agents::kText);
    user.Drag(description, {4, 4}, {120, 20});
    // The focus is checked before each press, so the first round tests the drag above and the
    // later ones the tab key.
    for (int stop = 0; stop < 10; ++stop) {
      EXPECT_FALSE(description.HasFocus());
      user.Press(ui::Key::kTab);
    }
    dlg.Click("Edit...", [](UserDialog edit) {
      EXPECT_EQ(edit.Caption(), "Edit Agent");
      // The button reads "OK" until something is changed and "&Save" from then on, so a script
      // that clicks "Save" needs a change first.
      EXPECT_EQ(edit.Text(kOk), "OK");
      edit.Type(kName, "Coffee");
      EXPECT_EQ(edit.Text(kOk), "&Save");
      edit.Click("Save");
    });
    dlg.Click("Copy...", [](UserDialog edit) {
      EXPECT_EQ(edit.Text(kName), "");
      edit.Type(kName, "Coffee");
      // "Coffee" is in use since the edit just above. The refusal leaves the dialog open, so
      // another name can be typed and saved.
      EXPECT_THAT(edit.ClickExpectingBox("Save"), HasSubstr("(INFO-350)"));
      edit.Type(kName, "Cocoa");
      edit.Click("Save");
    });
    // The list goes by name, not by age: the copy was made last and stands first.
    EXPECT_THAT(dlg.Entries(kAgents), ElementsAre("Cocoa", "Coffee"));
    // The new copy is the selected agent, as the question about 'Cocoa' on the next line shows, so
    // this switches off the copy and not Coffee.
    dlg.Click("Inactive");
    dlg.Click("Delete", Box("delete the Agent 'Cocoa'", "Yes"));
    EXPECT_THAT(dlg.Entries(kAgents), ElementsAre("Coffee"));
    // The selection has moved on to Coffee and the status shown is now Coffee's own, not the one
    // left by the deleted agent.
    EXPECT_TRUE(dlg.Checked(res::define_agents::kActive));
    dlg.Click("Delete", Box("'Coffee'", "Yes"));
    // With the last agent gone there is nothing selected: Edit is disabled and the status falls
    // back to inactive.
    EXPECT_FALSE(dlg.Enabled(res::define_agents::kEdit));
    EXPECT_TRUE(dlg.Checked(res::define_agents::kInactive));
  });
  EXPECT_FALSE(ReadRuleRec(0));
  EXPECT_FALSE(ReadRuleRec(1));
}

TEST_F(DefineAgentsTest, RefusesAnIncompleteAgent) {
  InEditAgent("Add...", [](UserDialog edit) {
    // Conditions and actions are refused until there is a trigger; the same click on "A" opens its
    // dialog once the timer below is set.
    edit.Click("1", InfoBox(167));
    edit.Click("A", InfoBox(167));
    edit.Click("T", DailyTimer("9", "15"));
    // The name is still empty too, yet the box is about the missing action, so the entries are
    // checked before the name.
    EXPECT_THAT(edit.ClickExpectingBox("Save"), HasSubstr("(INFO-166)"));
    edit.Click("A", StatusMessage("Hello"));
    // A name of spaces only counts as no name. The agent is complete otherwise, so this is the one
    // thing left to refuse.
    edit.Type(kName, "   ");
    EXPECT_THAT(edit.ClickExpectingBox("Save"), HasSubstr("(INFO-340)"));
    // Clear and OK empty the action again.
    edit.Click("A", [](UserDialog dlg) {
      EXPECT_EQ(dlg.Caption(), "Edit Action");
      dlg.Click("Clear");
      dlg.Click("OK");
    });
    EXPECT_EQ(edit.Text(kFirstText + 3), "(none)");
    // The name is still blank, but the emptied action is reported first again.
    EXPECT_THAT(edit.ClickExpectingBox("Save"), HasSubstr("(INFO-166)"));
    edit.Click("Cancel");
  });
  EXPECT_FALSE(ReadRuleRec(0));
}

// A condition slot that holds a trigger's type is emptied as soon as its dialog opens.
TEST_F(DefineAgentsTest, AnEntryOfATypeNotOfferedOpensCleared) {
  // A condition slot takes the same record type as the trigger, which lets the test put a timer
  // there although the condition dialog has no such type to pick.
  Rule rule = StatusRule("Tea", DailyAt(600), "Time for tea");
  rule.record.conditions[0] = DailyAt(720);
  Add(rule);
  InEditAgent("Edit...", [](UserDialog edit) {
    EXPECT_NE(edit.Text(kFirstText + 1), "(none)");
    edit.Click("1", [](UserDialog entry) {
      EXPECT_EQ(entry.Caption(), "Add Condition");
      entry.Click("Cancel");
    });
    // "Cancel" does not bring the entry back, because it was emptied before there was anything to
    // cancel.
    EXPECT_EQ(edit.Text(kFirstText + 1), "(none)");
    edit.Click("Cancel");
  });
}

TEST_F(DefineAgentsTest, SavesNothingWhenTheDiskFails) {
  InEditAgent("Add...", [](UserDialog edit) {
    edit.Type(kName, "Tea");
    edit.Click("T", DailyTimer("9", "15"));
    edit.Click("A", StatusMessage("Hello"));
    {
      // The disk is full only for this block. The failed save must leave the dialog open with its
      // entries, so that the second "Save" below works without typing them again.
      const FullDisk full("rule.pim");
      EXPECT_THAT(edit.ClickExpectingBox("Save"), HasSubstr("(INFO-634)"));
    }
    edit.Click("Save");
  });
  EXPECT_TRUE(ReadRuleRec(0));
}

TEST_F(DefineAgentsTest, AFullAgentsMenuRefusesOnlyNewMenuPicks) {
  // Counting from 10 keeps the names at two digits, so that their order by name is also the order
  // in which they were added.
  for (int n = 0; n < kAgentMenuPlaces; ++n) Add(MenuRule("Pick " + std::to_string(n + 10)));
  ASSERT_TRUE(AgentMenuFull());
  InDefineAgents([](UserDialog dlg) {
    // The copy would need a menu place of its own, so the box comes at once and Edit Agent does
    // not open.
    dlg.Click("Copy...", InfoBox(182));
    // An agent that is on the menu keeps its place when its trigger is edited.
    dlg.Click("Edit...", [](UserDialog edit) {
      edit.Click("T", MenuPick("Pick 99"));
      // The whole text would have 35 characters, "(All Categories)" included; the slot shows the
      // first 31 and three dots.
      EXPECT_EQ(edit.Text(kFirstText), "Menu Pick: Pick 99 (All Categor...");
      edit.Click("Save");
    });
    // A new agent may have a trigger of another type, so this dialog opens even with a full menu.
    // The refusal comes only when Menu Pick is confirmed, and the slot stays empty.
    dlg.Click("Add...", [](UserDialog edit) {
      edit.Click("T", MenuPick("Another", {InfoBox(182)}));
      EXPECT_EQ(edit.Text(kFirstText), "(none)");
      edit.Click("Cancel");
    });
    dlg.Pick(kAgents, "Pick 11");
    dlg.Click("Inactive");
  });
  // The menu shows the text of the trigger; the agent itself was not renamed.
  EXPECT_THAT(user.MenuItems("Agents"), testing::Contains(testing::HasSubstr("Pick 99")));
  // Switching off Pick 11 freed one place and this agent takes it, so Pick 11 can't be switched on
  // again below and stays inactive.
  Add(MenuRule("Pick 77"));
  InDefineAgents([](UserDialog dlg) {
    dlg.Pick(kAgents, "Pick 11");
    dlg.Click("Active", InfoBox(176));
    EXPECT_TRUE(dlg.Checked(res::define_agents::kInactive));
  });
}

TEST_F(DefineAgentsTest, ACopiedButtonNeedsAFreePlaceOnTheBar) {
  for (int n = 0; n < CommandBarPickTrig::kPositions; ++n) {
    TrigRec pick;
    // Positions are stored from 0 and shown from 1, so the button stored at position 0 appears as
    // "1" in the dialog. The loop leaves no place free.
    pick.data = CommandBarPickTrig{.picture = n + 1, .position = n};
    Add(StatusRule("Button " + std::to_string(n + 10), pick, "pressed"));
  }
  InDefineAgents([](UserDialog dlg) {
    dlg.Click("Copy...", [](UserDialog edit) {
      // A copy counts as changed from the start, so it can be saved without an edit. Unlike a menu
      // pick, a copied button gets as far as this dialog and is refused only on saving.
      EXPECT_EQ(edit.Text(kOk), "&Save");
      edit.Type(kName, "Copied");
      EXPECT_THAT(edit.ClickExpectingBox("Save"), HasSubstr("(INFO-165)"));
      edit.Click("T", [](UserDialog entry) {
        EXPECT_EQ(entry.Caption(), "Edit Trigger");
        // The place copied along belongs to the original agent and is not offered to the copy, so
        // the list is empty and OK has nothing to accept.
        EXPECT_TRUE(entry.Entries(kPosition).empty());
        EXPECT_THAT(entry.ClickExpectingBox("OK"), HasSubstr("(INFO-177)"));
        entry.Click("Cancel");
      });
      edit.Click("Cancel");
    });
    // The agent's own place is offered among the free ones.
    dlg.Click("Edit...", [](UserDialog edit) {
      edit.Click("T", [](UserDialog entry) {
        EXPECT_THAT(entry.Entries(kPosition), ElementsAre("1"));
        entry.Click("OK");
      });
      edit.Click("Save");
    });
  });
  // Saving the agent with its own place unchanged must not count as a clash with itself, so it
  // stays armed.
  EXPECT_TRUE(RuleSlots()[0].armed);
}

TEST_F(DefineAgentsTest, TellsTheCommandThatFiresAReceiveDdeAgent) {
  InEditAgent("Add...", [](UserDialog edit) {
    edit.Click("T", [](UserDialog entry) {
      entry.Pick(kTypes, "Receive DDE");
      EXPECT_THAT(entry.ClickExpectingBox("OK"), HasSubstr("(INFO-168)"));
      entry.Type(kDdeMessage, "Wake up");
      // The command follows the message as it is typed, before OK, so it can be read off while the
      // dialog is open.
      EXPECT_EQ(entry.Text(kDdeCommand), "[FireTrigger(\"Wake up\")]");
      entry.Click("OK");
    });
    EXPECT_EQ(edit.Text(kFirstText), "Receive DDE Msg: Wake up");
    edit.Click("Cancel");
  });
}

TEST_F(DefineAgentsTest, AMessageBoxKeepsItsButtonsAndTheirActions) {
  InEditAgent("Add...", [&](UserDialog edit) {
    edit.Type(kName, "Ask");
    edit.Click("T", DailyTimer("9", "15"));
    edit.Click("A", [](UserDialog entry) {
      entry.Pick(kTypes, "Message Box");
      entry.Type(kText, "Go home?");
      using namespace res::message_box_actions;
      entry.Click("Action Buttons...", [](UserDialog buttons) {
        buttons.Type(kFirstCaption, "Yes");
        // A caption and an action belong together: a caption alone gives INFO-173 here, and an
        // action alone gives INFO-174 further down.
        EXPECT_THAT(buttons.ClickExpectingBox("OK"), HasSubstr("(INFO-173)"));
        // Emptying the caption leaves the first button unused, which is allowed; the second one is
        // filled instead, so the test can tell that buttons keep their own index.
        buttons.Type(kFirstCaption, "");
        buttons.Click(kFirstAction + 1, [](UserDialog button) {
          EXPECT_EQ(button.Caption(), "Add Message Box Action");
          // One type fewer than the 12 that OpensEveryPanel counts for an action of the agent
          // itself.
          EXPECT_EQ(button.Entries(kTypes).size(), 11);
          // The helper returns a script, which is run here at once on the open dialog; it also
          // clicks OK and so closes it.
          StatusMessage("Going")(button);
        });
        EXPECT_EQ(buttons.Text(kFirstText + 1), "Status Bar Msg: Going");
        EXPECT_THAT(buttons.ClickExpectingBox("OK"), HasSubstr("(INFO-174)"));
        buttons.Type(kFirstCaption + 1, "Yes");
        buttons.Click("OK");
      });
      entry.Click("OK");
    });
    edit.Click("Save");
  });
  // The record holds only references to its texts, so the rule is read together with its strings
  // and each text is looked up there.
  const Rule rule = ReadRule(0).value();
  const auto& box = std::get<MessageBoxAct>(rule.record.actions[0].data);
  EXPECT_EQ(rule.strings.GetText(box.message), "Go home?");
  EXPECT_EQ(rule.strings.GetText(box.captions[1]), "Yes");
  EXPECT_EQ(box.captions[0], kNone);
  // The action of a button is stored as an encoded ActRec in a string entry of the same rule. It
  // must be decoded first, and the message inside it is again looked up in the rule's strings.
  const std::optional<ActRec> button =
      DecodeRecord<ActRec>(rule.strings.GetStrEntry(box.buttonActions[1]));
  ASSERT_TRUE(button);
  const auto& status = std::get<StatusBarMessageAct>(button->data);
  EXPECT_EQ(rule.strings.GetText(status.message), "Going");
}

TEST_F(DefineAgentsTest, AnAddItemActionKeepsItsFieldValues) {
  InEditAgent("Add...", [&](UserDialog edit) {
    edit.Type(kName, "Adder");
    edit.Click("T", SavedItemOf("People"));
    edit.Click("A", [](UserDialog entry) {
      entry.Pick(kTypes, "Add Item");
      // The trigger's item is the source unless another is chosen. The script leaves it so, and
      // the record must show ActSource::kTrigger.
      EXPECT_TRUE(entry.Checked(kFromTrigger));
      entry.Pick(kCategories, "People");
      entry.Click("Field Values...", [](UserDialog values) {
        using namespace res::field_values;
        values.Pick(kFields, "City");
        values.Type(res::field_values::kValue, "Oslo");
        // Moving to another field is what puts the typed "Oslo" at risk: it must be kept for City
        // and not be lost or carried over to Born.
        values.Pick(kFields, "Born");
        values.Click("OK");
      });
      entry.Click("OK");
    });
    EXPECT_EQ(edit.Text(kFirstText + 3), "Add Item(s) to People");
    edit.Click("Save");
  });
  const Rule rule = ReadRule(0).value();
  const auto& add = std::get<AddItemAct>(rule.record.actions[0].data);
  EXPECT_EQ(rule.record.actions[0].source, ActSource::kTrigger);
  // Values are indexed by field number, which is why the name is resolved with Fld.
  EXPECT_EQ(rule.strings.GetText(add.values[Fld(people, "City")]), "Oslo");
}

TEST_F(DefineAgentsTest, FieldValuesOffersOnlyTheFieldsThatAnActionSets) {
  const ClassNum tasks = BuildClass("Tasks", {{"Hours", FldType::kNumber},
                                              Calculation("Remaining", "[Hours]*2"),
                                              {"Photo", FldType::kImage},
                                              RadioGroup("Size", {"Small", "Large"}),
                                              {"Serial", FldType::kSequence}});
  // "For" names the link as seen from Tasks and "Has" as seen from People, so Tasks lists it as
  // "For People".
  BuildLink(tasks, "For", people, "Has");
  InEditAgent("Add...", [&](UserDialog edit) {
    edit.Click("T", SavedItemOf("People"));
    edit.Click("A", [](UserDialog entry) {
      entry.Pick(kTypes, "Add Item");
      entry.Pick(kCategories, "Tasks");
      entry.Click("Field Values...", [](UserDialog values) {
        // The calculation and the image are left out; the built-in name comes first and the link
        // last, with its category added.
        EXPECT_THAT(values.Entries(res::field_values::kFields),
                    ElementsAre("Name", "Hours", "Size", "Serial", "For People"));
        values.Click("Cancel");
      });
      entry.Click("Cancel");
    });
    edit.Click("Cancel");
  });
}

// Every panel opens on a new entry, and can be cancelled; with VANTRELL_SCREENSHOTS each is saved.
TEST_F(DefineAgentsTest, OpensEveryPanel) {
  // 840 minutes are 14:00. The agent is switched off so that the list has an inactive one beside
  // Tea.
  Rule nap = StatusRule("Nap", DailyAt(840), "Time for a nap");
  nap.record.active = false;
  Add(nap);
  Add(StatusRule("Tea", DailyAt(600), "Time for tea"));
  // Makes a script that picks each type the dialog lists and checks that the pick holds. The
  // expected count is a guard: a type added to or taken from a list must be matched in the calls
  // below.
  const auto visit = [](std::string kind, size_t count) -> Script {
    return [=](UserDialog dlg) {
      const std::vector<std::string> types = dlg.Entries(kTypes);
      EXPECT_EQ(types.size(), count);
      for (const std::string& type : types) {
        dlg.Pick(kTypes, type);
        EXPECT_EQ(dlg.Text(kTypes), type);
        Screenshot(dlg.window(), kind + " " + type);
      }
      dlg.Click("Clear");
      Screenshot(dlg.window(), kind + " cleared");
      dlg.Click("Cancel");
    };
  };
  InDefineAgents([&](UserDialog dlg) {
    dlg.Pick(kAgents, "Tea");
    Screenshot(dlg.window(), "Define Agents with two");
    dlg.Click("Edit...", [&](UserDialog edit) {
      // Each visit clears its entry and then cancels, so the slots keep what they had; the later
      // opening of "A" relies on this to find the status message still there.
      edit.Click("T", visit("trigger", 6));
      edit.Click("T", [](UserDialog dlg) {
        dlg.Pick(kFrequency, "Every ? Minutes");
        // The hour has no meaning for an interval in minutes and is hidden, while the date
        // controls stay visible but disabled, as the year shows.
        EXPECT_FALSE(dlg.Control(kHour).IsShown());
        EXPECT_TRUE(dlg.Control(kMinuteLabel).IsShown());
        EXPECT_FALSE(dlg.Enabled(kYear));
        Screenshot(dlg.window(), "trigger Timer every minutes");
        dlg.Click("Cancel");
      });
      edit.Click("1", visit("condition", 3));
      edit.Click("B", visit("action", 12));
      edit.Click("A", [](UserDialog dlg) {
        EXPECT_EQ(dlg.Caption(), "Edit Action");
        EXPECT_EQ(dlg.Text(kTypeText), "Shows a message on the status bar.");
        dlg.Pick(kTypes, "Message Box");
        dlg.Click("Action Buttons...", [](UserDialog buttons) {
          buttons.Click(res::message_box_actions::kFirstAction, Clicks("Cancel"));
          buttons.Click("Cancel");
        });
        dlg.Pick(kTypes, "Add Item");
        dlg.Click("Field Values...", Clicks("Cancel"));
        dlg.Click("Cancel");
      });
      edit.Click("Cancel");
    });
  });
}

TEST_F(DefineAgentsTest, AnItemAlarmNeedsItsFieldsAndALeadTime) {
  // With a second date field none is chosen in advance, so OK is refused until the date is picked;
  // the single time field needs no pick.
  BuildFld(people, {"Met", FldType::kDate});
  InEditAgent("Add...", [&](UserDialog edit) {
    edit.Type(kName, "Birthday");
    edit.Click("T", [](UserDialog entry) {
      entry.Pick(kTypes, "Item Alarm");
      entry.Click("Category:");
      entry.Pick(kCategories, "People");
      EXPECT_EQ(entry.Text(kTimeField), "Lunch") << "the only time field";
      EXPECT_THAT(entry.ClickExpectingBox("OK"), HasSubstr("(INFO-164)"));
      entry.Pick(kDateField, "Born");
      // A lead time of 0:00 is not accepted. The dialog stays open, and 2:00 is then stored as 2 *
      // 60 = 120 minutes.
      entry.Type(kHour, "0");
      entry.Type(kMinute, "0");
      entry.Click("OK");  // Only beeps.
      entry.Type(kHour, "2");
      entry.Click("OK");
    });
    EXPECT_EQ(edit.Text(kFirstText), "Item Alarm in 2:00 (People)");
    edit.Click("1", [](UserDialog entry) {
      entry.Pick(kTypes, "Item Count");
      // The count must lie within 0 to 8000; 9000 brings up the box and the dialog stays open for
      // the correction.
      entry.Type(kCount, "9000");
      EXPECT_THAT(entry.ClickExpectingBox("OK"), HasSubstr("from 0 to 8000"));
      entry.Type(kCount, "3");
      entry.Click("more than");
      entry.Click("OK");
    });
    EXPECT_EQ(edit.Text(kFirstText + 1), "Item Count is Greater Than 3");
    // Only the trigger names a category of which items can be displayed.
    edit.Click("A", [](UserDialog entry) {
      entry.Pick(kTypes, "Add Item");
      entry.Click("Condition 1");
      EXPECT_FALSE(entry.Enabled(kDisplay));
      entry.Click("Trigger");
      EXPECT_TRUE(entry.Enabled(kDisplay));
      entry.Click("OK");
    });
    edit.Click("B", [](UserDialog entry) {
      entry.Pick(kTypes, "Print Items");
      EXPECT_THAT(entry.Entries(kViews), ElementsAre("People Default"));
      EXPECT_THAT(entry.ClickExpectingBox("OK"), HasSubstr("(INFO-180)"));
      // Confirming the options is enough, even unchanged: they are then stored, and the last check
      // finds them different from an empty block.
      entry.Click("Print Options...", Clicks("OK"));
      entry.Click("OK");
    });
    Screenshot(edit.window(), "Edit Agent filled");
    edit.Click("Save");
  });
  const Rule rule = ReadRule(0).value();
  const TrigRec& trigger = rule.record.trigger;
  EXPECT_EQ(trigger.category, people);
  EXPECT_EQ(trigger.view, kNone);
  const auto& alarm = std::get<ItemAlarmTrig>(trigger.data);
  EXPECT_EQ(alarm.dateField, Fld(people, "Born"));
  EXPECT_EQ(alarm.leadMinutes, 120);
  // The script picks no view for the condition, so this is the one it gets by itself, while the
  // trigger above has none.
  EXPECT_EQ(rule.record.conditions[0].view, FindViewByName("People Default"));
  const ActRec& print = rule.record.actions[1];
  EXPECT_EQ(print.source, ActSource::kTrigger);
  EXPECT_NE(std::get<PrintItemsAct>(print.data).options, decltype(PrintItemsAct::options){});
}

// With the hour hidden, the label of the time leads on to its minute.
TEST_F(DefineAgentsTest, TheTimeOfATimerIsReachedByItsLabelWhateverItsFrequency) {
  InEditAgent("Add...", [&](UserDialog edit) {
    edit.Click("T", [&](UserDialog entry) {
      entry.Pick(kTypes, "Timer");
      for (const char* frequency : {"Every ? Minutes", "Hourly", "Daily"}) {
        entry.Pick(kFrequency, frequency);
        // Every round starts from the frequency list, so that the label key has to move the focus.
        entry.Control(kFrequency).SetFocus();
        user.Press(ui::CharKey('I'), ui::kAlt);
        const ui::ControlId reached = ui::FocusedWindow().Id();
        // Only "Daily" begins with a D, and only there is the hour shown; the other two must land
        // on the minute.
        EXPECT_EQ(reached, frequency[0] == 'D' ? kHour : kMinute) << frequency;
        // Proves that the focus has left the list: End pressed in it would select its last entry
        // and change the frequency.
        user.Press(ui::Key::kEnd);
        EXPECT_EQ(entry.Text(kFrequency), frequency);
      }
      entry.Click("Cancel");
    });
    edit.Click("Cancel");
  });
}

TEST_F(DefineAgentsTest, ATimeIntervalEndsNoSoonerThanItBegins) {
  InEditAgent("Add...", [&](UserDialog edit) {
    edit.Click("T", DailyTimer("9", "00"));
    edit.Click("2", [](UserDialog entry) {
      entry.Pick(kTypes, "Time Interval");
      entry.Type(kFirstDate, "3/12/26");
      // One day before the first date, which is the smallest interval that has to be refused.
      entry.Type(kLastDate, "3/11/26");
      entry.Check(kAllTimes);
      EXPECT_THAT(entry.ClickExpectingBox("OK"), HasSubstr("(INFO-503)"));
      // With days chosen the dates no longer matter: they are still the wrong way round, yet OK is
      // accepted.
      entry.Click("Days:");
      entry.Check(kSunday + 1);
      entry.Check(kSunday + 5);
      entry.Click("OK");
    });
    // One place for each day from Sunday on: kSunday + 1 puts M in the second and kSunday + 5 puts
    // F in the sixth.
    EXPECT_EQ(edit.Text(kFirstText + 2), "_M___F_, All Times");
    edit.Click("Cancel");
  });
}

TEST_F(DefineAgentsTest, AButtonAgentTakesItsPlaceOnTheCommandBar) {
  InEditAgent("Add...", [](UserDialog edit) {
    edit.Type(kName, "Hello");
    edit.Click("T", [](UserDialog entry) {
      entry.Pick(kTypes, "Command Bar Pick");
      EXPECT_EQ(entry.Entries(kPosition).size(), CommandBarPickTrig::kPositions);
      entry.Pick(kPosition, "3");
      entry.Type(kHelpText, "Says hello");
      entry.Click("OK");
    });
    EXPECT_EQ(edit.Text(kFirstText), "Cmd. Bar Pick 3 (All Categories)");
    edit.Click("A", StatusMessage("Hello there"));
    edit.Click("Save");
  });
  // Place "3" in the dialog is position 2 here, and 0 is the slot of the agent.
  EXPECT_EQ(RuleAtBarPosition(2), 0);
  // The command does not follow the place on the bar: the button at position 2 answers to the
  // first agent command.
  user.BarButton(kCmdFirstAgent.id);
  EXPECT_EQ(user.StatusText(), "Hello there");

  // Switched off, or deleted, it leaves the bar at once.
  InDefineAgents([this](UserDialog dlg) {
    // The bar is checked while the dialog is still open, so the status has to take effect on the
    // click and not on OK.
    dlg.Click("Inactive");
    EXPECT_FALSE(user.HasBarButton(kCmdFirstAgent.id));
    dlg.Click("Active");
    EXPECT_TRUE(user.HasBarButton(kCmdFirstAgent.id));
    dlg.Click("Delete", Box("'Hello'", "Yes"));
    EXPECT_FALSE(user.HasBarButton(kCmdFirstAgent.id));
  });
}

// An agent whose trigger is a timer has no items for its actions to work on.
TEST_F(DefineAgentsTest, ActionPanelsRefuseWhatTheyLack) {
  // Each type is confirmed without filling anything in. A refusal leaves the entry dialog open, so
  // one dialog serves the whole loop, and a filled-in command line must still be accepted after
  // all of them.
  const std::vector<std::pair<std::string, std::string>> refusals{
      {"Status Bar Message", "(INFO-168)"}, {"Icon Modification", "(INFO-169)"},
      {"Message Box", "(INFO-168)"},        {"Edit Item", "(INFO-170)"},
      {"Print Items", "(INFO-180)"},        {"Application Launch", "(INFO-168)"},
      {"Send DDE", "(INFO-168)"},           {"Set Agent Status", "(INFO-500)"},
      {"Print Letter", "(INFO-170)"},
  };
  InEditAgent("Add...", [&](UserDialog edit) {
    edit.Click("T", DailyTimer("9", "00"));
    edit.Click("A", [&](UserDialog entry) {
      for (const auto& [type, message] : refusals) {
        entry.Pick(kTypes, type);
        EXPECT_THAT(entry.ClickExpectingBox("OK"), HasSubstr(message)) << type;
      }
      entry.Pick(kTypes, "Application Launch");
      entry.Type(kCommandLine, "xclock -digital");
      entry.Click("OK");
    });
    EXPECT_EQ(edit.Text(kFirstText + 3), "Run: xclock -digital");
    edit.Click("Cancel");
  });
}

// A chosen program whose path the edit cannot hold as it is on disk is refused, never stored with
// its name changed.
TEST_F(DefineAgentsTest, AChosenProgramIsRefusedWhereItsPathWouldChange) {
  const Path program = MakeDir("\u65E5\u672C") / "clock";
  ASSERT_TRUE(os::ReplaceFile(program, AsBytes("#!/bin/sh\n")));
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const std::vector<std::pair<std::string, ui::ControlId>> edits{
      {"Application Launch", kCommandLine}, {"Send DDE", kFileName}};
  InEditAgent("Add...", [&](UserDialog edit) {
    edit.Click("T", DailyTimer("9", "00"));
    edit.Click("A", [&](UserDialog entry) {
      for (const auto& [type, id] : edits) {
        entry.Pick(kTypes, type);
        entry.Click("Select...", ChoosesFile(os::PathText(program)), [&](UserDialog box) {
          EXPECT_THAT(box.HostMessage(), HasSubstr(program.native() + "' is too long")) << type;
          box.Click("OK");
        });
        // The refused path must not be left in the edit, not even in part.
        EXPECT_EQ(entry.Text(id), "") << type;
      }
      entry.Click("Cancel");
    });
    edit.Click("Cancel");
  });
}

// A pasted path that the edit cannot hold as it is on disk is refused and named, since it would
// name another program; a letter typed there only beeps, and so does a paste into any other edit.
TEST_F(DefineAgentsTest, APastedProgramIsRefusedWhereItsPathWouldChange) {
  const std::string program = "/home/\u0418\u0432\u0430\u043D/clock";
  struct PathEdit {
    std::string type;
    ui::ControlId id;
    std::string choice;  // The button that enables the edit.
  };
  // Application Launch comes last because its panel is the one confirmed after the loop, and the
  // slot must then read "Run: /bin/true".
  const std::vector<PathEdit> edits{{"Send DDE", kFileName, {}},
                                    {"Print Letter", kFileName, "Save in File:"},
                                    {"Application Launch", kCommandLine, {}}};
  InEditAgent("Add...", [&](UserDialog edit) {
    edit.Click("T", SavedItemOf("People"));
    edit.Click("A", [&](UserDialog entry) {
      const int beeps = user.Beeps();
      entry.Pick(kTypes, "Send DDE");
      entry.Type(kAppName, "clock");
      user.CopyHost(program);
      user.Press(ui::CharKey('V'), ui::kCtrl);
      EXPECT_EQ(entry.Text(kAppName), "clock");
      EXPECT_EQ(user.Beeps(), beeps + 1);
      for (const auto& [type, id, choice] : edits) {
        entry.Pick(kTypes, type);
        if (!choice.empty()) entry.Click(choice);
        entry.Type(id, "/bin/true");
        user.TypeHost("\u0414");
        // Selects the whole text, so an accepted paste would replace it; finding "/bin/true"
        // unchanged shows that the refusal came before anything was deleted.
        user.Press(ui::Key::kHome, ui::kShift);
        user.Press(ui::CharKey('V'), ui::kCtrl, [&](UserDialog box) {
          EXPECT_THAT(box.HostMessage(), HasSubstr("'" + program + "' is too long")) << type;
          box.Click("OK");
        });
        EXPECT_EQ(entry.Text(id), "/bin/true") << type;
      }
      // One beep for the paste into the application name and one for the letter typed into each of
      // the three path edits: 1 + 3 = 4. A refused path shows its box without a beep.
      EXPECT_EQ(user.Beeps(), beeps + 4);
      entry.Click("OK");
    });
    EXPECT_EQ(edit.Text(kFirstText + 3), "Run: /bin/true");
    edit.Click("Cancel");
  });
}

}  // namespace
}  // namespace vantrell
