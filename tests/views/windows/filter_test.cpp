/*
 * Plays filter dialogs by script and checks which people remain in the report. Each menu call
 * takes one script per dialog, in the order they open, and the helpers return scripts that hold
 * copies of their arguments because they run later. The fixture's people show as A, B and C. A
 * refused OK keeps the dialog open, so a script can enter a bad value, expect the box and go on.
 */
#include "resources/dialogs/filters.h"
#include "tests/views/windows/view_test.h"

namespace vantrell {
namespace {

using namespace testing;
using namespace res::select_filter;
using res::field_value::kValue;
using FilterDialogTest = ViewTest;
using ui::Key;

Script ByValue(std::string field) {
  return [=](UserDialog dlg) { dlg.DoubleClick(kFields, field); };
}

Script Value(std::string choice, std::string text) {
  return [=](UserDialog dlg) {
    dlg.Click(choice);
    // An empty text leaves the value as the dialog opened it, for choices that need no typing.
    if (!text.empty()) dlg.Type(kValue, text);
    dlg.Click("OK");
  };
}

Script Item(std::string name) {
  return [=](UserDialog dlg) { dlg.DoubleClick(res::select_item::kItems, name); };
}

TEST_F(FilterDialogTest, FiltersByEachKindOfField) {
  Open(ViewType::kReport, people);
  const struct {
    const char *field, *choice, *text, *shown;
  } cases[] = {
      {"City", "Does Not Contain", "o", "B"}, {"Phone", "Contains", "1234", "A"},
      {"Age", "Less Than", "35", "BC"},       {"Lunch", "At", "12:30 PM", "B"},
      {"Member", "Not Checked", "", "AC"},    {"Kind", "Does Not Equal", "", "C"},
  };
  for (const auto& [field, choice, text, shown] : cases) {
    // A simple filter replaces the one before: B and then A could not both come from joined
    // conditions.
    user.Menu("Options", "Simple Filter...", ByValue(field), Value(choice, text));
    EXPECT_EQ(Shown(), shown) << field;
  }
  user.Menu("Options", "Simple Filter...", ByValue("Phone"), [](UserDialog dlg) {
    dlg.Click("OK", InfoBox(400));
    dlg.Type(kValue, "555-1234");
    dlg.Click("Equals");
    dlg.Click("OK");
  });
  EXPECT_EQ(Shown(), "A");
  user.Menu("Options", "Simple Filter...", ByValue("Age"), [](UserDialog dlg) {
    dlg.Type(kValue, "old");
    dlg.Click("OK", InfoBox(404));
    // Cancel keeps the filter on Phone, so A is still shown.
    dlg.Click("Cancel");
  });
  EXPECT_EQ(Shown(), "A");
  // Zenith is a firm, so choosing it filters people by their connection, not by their own name.
  user.Menu("Options", "Simple Filter...", Clicks("By Item Name..."), Item("Zenith"));
  EXPECT_EQ(Shown(), "C");
  user.Menu("Options", "Clear Filter");
  EXPECT_EQ(Shown(), "ABC");
}

// Select Item Name opens with its selection in the edit line, and its page keys go to the first or
// last line shown before they turn a page.
TEST_F(FilterDialogTest, SelectItemNamePagesFromItsFirstAndLastLines) {
  using namespace res::select_item;
  for (int n = 10; n < 50; ++n) BuildObj(firms, "Firm " + std::to_string(n));
  Open(ViewType::kReport, people);
  user.Menu("Options", "Simple Filter...", Clicks("By Item Name..."), [&](UserDialog dlg) {
    EXPECT_EQ(dlg.Text(kSearch), "Acme");
    const std::vector<std::string> lines = dlg.ShownEntries(kItems);
    ASSERT_GE(lines.size(), 3);
    // Down and Up first move the selection off the edge line, so the next page key has a line to
    // go to without turning the page.
    user.Press(Key::kDown);
    user.Press(Key::kPageDown);
    EXPECT_EQ(dlg.Text(kSearch), lines.back());
    EXPECT_EQ(dlg.ShownEntries(kItems), lines);
    user.Press(Key::kPageDown);
    // The old last line becomes the first, so neighbouring pages share one line.
    EXPECT_EQ(dlg.ShownEntries(kItems).front(), lines.back());
    EXPECT_EQ(dlg.Text(kSearch), dlg.ShownEntries(kItems).back());
    user.Press(Key::kUp);
    user.Press(Key::kPageUp);
    EXPECT_EQ(dlg.Text(kSearch), lines.back());
    user.Press(Key::kPageUp);
    EXPECT_EQ(dlg.Text(kSearch), "Acme");
    dlg.Click("Cancel");
  });
}

TEST_F(FilterDialogTest, JoinsConditionsThatGoThroughConnections) {
  using namespace res::multiple_filters;
  // Cleared so that the refused dialog can be seen to leave no change mark.
  Open(ViewType::kReport, people).changed = 0;
  user.Menu("Options", "Multiple Filters...", [](UserDialog dlg) {
    // Not is set on a condition that is still empty, which OK refuses.
    dlg.Check(kNot + 2);
    dlg.Click("OK", InfoBox(408));
  });
  EXPECT_EQ(ActiveChild()->changed, 0);

  const Script byTown = [](UserDialog dlg) {
    dlg.Click(kByLink);
    EXPECT_FALSE(dlg.Enabled(kByLink));
    dlg.DoubleClick(kFields, "Town");
  };
  const Script byColleague = [](UserDialog dlg) {
    // The link leads from people to firms, and the choice by name goes on over Employs back to
    // people. The condition finds those who work where Baker does.
    dlg.Click(kByLink);
    dlg.Click(kByName);
  };
  user.Menu("Options", "Multiple Filters...", [&](UserDialog dlg) {
    dlg.Click(kSelect, byTown, Value("Equals", "York"));
    dlg.Click(kOr);
    dlg.Click("OK", InfoBox(409));
    dlg.Click(kSelect + 1, byColleague, Item("Baker"));
    Screenshot(dlg.window(), "multiple-filters-filled");
    EXPECT_EQ(dlg.Text(kFirstLine), "Works for - Firms");
    EXPECT_EQ(dlg.Text(kSecondLine), "Town - Equal To - York");
    EXPECT_EQ(dlg.Text(kSecondLine + 1), "Employs - Baker, Ann");
    dlg.Click("OK");
  });
  // Moss comes in by the firm in York, and Baker by the second condition, being employed at the
  // same firm as Baker.
  EXPECT_EQ(Shown(), "AC");
  EXPECT_EQ(ActiveChild()->changed, kChangedFilter);
}

}  // namespace
}  // namespace vantrell
