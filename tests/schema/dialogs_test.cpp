/*
 * Works the Category menu as a user would and then checks the database, the forms, the windows and
 * the bars. Scripts given to Menu or Click play the dialogs that a command opens, one after
 * another, and a script can play further dialogs inside itself. A refused button brings a box and
 * leaves its dialog open, so one script can go through several refusals before the click that
 * saves.
 */
#include "agents/store/rule_store.h"
#include "detail/item_windows.h"
#include "engine/files/name_hash.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "resources/commands.h"
#include "resources/dialogs/category.h"
#include "resources/dialogs/connections.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/merged.h"
#include "resources/dialogs/pickers.h"
#include "schema/forms/form_file.h"
#include "tests/driver/app_test.h"
#include "tests/support/database.h"
#include "views/store/default_view.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
namespace category = res::category;
namespace field = res::field;

class SchemaDialogsTest : public AppTest {
 protected:
  // Opens a window on the category, which the commands then apply to.
  ClassNum Show(ClassNum shown) {
    DISPLAYCHILDWINDOW({.kind = ChildKind::kReport, .filter = {.category = shown}});
    Settle();
    return shown;
  }
};

void AddField(
    const UserDialog& parent, const std::string& name, const std::string& type,
    const Script& options = [](UserDialog) {}) {
  // Name and type go in first, since the controls that `options` uses depend on the type. The
  // script runs before the OK, so it may provoke refusals, but must leave the dialog open.
  parent.Click("Add...", [&](UserDialog dlg) {
    dlg.Type(field::kName, name);
    dlg.Pick(field::kType, type);
    options(dlg);
    Screenshot(dlg.window(), "field-" + name);
    dlg.Click("OK");
  });
}

TEST_F(SchemaDialogsTest, AddsACategoryWithFieldsOfEveryKind) {
  BuildClass("Taken");
  user.Menu("Category", "Add Category...", [&](UserDialog dlg) {
    AddField(dlg, "Notes", "Text", [](UserDialog options) {
      options.Click("Limit to:");
      // Limiting without a number is refused, and the dialog stays open for the rest.
      options.Click("OK", InfoBox(502));
      options.Type(field::kLimit, "81");
      options.Type(field::kText, "none");
    });
    AddField(dlg, "Price", "Currency",
             [](UserDialog options) { options.Check(field::kMandatory); });
    AddField(dlg, "Double", "Calculation", [](UserDialog options) {
      options.Click("Fields...", [](UserDialog picker) {
        // Notes is in the edit too but is no number, so just Price is offered.
        EXPECT_THAT(picker.Entries(res::select_field::kFields), ElementsAre("Price"));
        picker.Click("OK");
      });
      EXPECT_EQ(options.Text(field::kText), "[Price]");
    });
    AddField(dlg, "Kind", "Radio Group", [](UserDialog options) {
      options.Type(field::kFirstButton, "Novel");
      // Leaves the second button blank. '#3' goes by the place in the dialog, so Poem becomes the
      // default although it is the second button stored.
      options.Type(field::kFirstButton + 2, "Poem");
      options.Click("#3");
    });
    AddField(dlg, "Read", "Check Box", [](UserDialog options) { options.Click("Checked"); });
    for (const char* type : {"Date", "Telephone", "Image", "Sequence Number"})
      AddField(dlg, type, type);
    dlg.Click("Clarify Field...", [](UserDialog clarify) {
      clarify.Pick(res::clarify::kField, "Kind");
      clarify.Click("OK");
    });
    // The refusals keep everything entered: the same edit goes on to be saved as Books.
    dlg.Click("Save", InfoBox(334));
    dlg.Type(category::kName, "Taken");
    dlg.Click("Save", InfoBox(341));
    dlg.Type(category::kName, "Books");
    dlg.Click("Save");
  });

  const ClassNum books = FindClassByName("Books");
  const FldTable& fields = GetClassFlds(books);
  EXPECT_EQ(user.StatusText(), "Category 'Books' saved.");
  EXPECT_TRUE(fields[Fld(books, "Notes")].IsLongText());
  EXPECT_EQ(ReadClassRes(books, Fld(books, "Notes")), "none");
  EXPECT_EQ(ReadClassRes(books, Fld(books, "Telephone")), "");
  EXPECT_TRUE(fields[Fld(books, "Price")].Has(kFldMandatory));
  EXPECT_TRUE(fields[Fld(books, "Read")].Has(kFldDefaultOn));
  EXPECT_EQ(fields[FindDefaultRadio(fields, Fld(books, "Kind"))].name, "Poem");
  EXPECT_EQ(GetClassEntry(books).clarifyField, Fld(books, "Kind"));
  EXPECT_EQ(FindFormByName(books, "Initial Form"), 0);
}

TEST_F(SchemaDialogsTest, EditsACategoryAndKeepsItsItems) {
  const ClassNum books = Show(BuildClass("Books", {{"Author"}, {"Shelf"}}));
  const ObjNum emma = BuildObj(books, "Emma", {{"Author", "Austen"}});
  // The same changes are made twice, first thrown away and then saved. Had Cancel let the deletion
  // through, the second run would find no Shelf to delete.
  const auto edit = [&](const std::string& button) {
    user.Menu("Category", "Edit Category...", [&](UserDialog dlg) {
      dlg.Pick(category::kFields, "Name");
      dlg.Click("Delete", InfoBox(110));
      dlg.Click("Edit...", Clicks("OK"));
      dlg.Pick(category::kFields, "Shelf");
      dlg.Click("Delete", Box("delete the field 'Shelf'", "Yes"));
      dlg.DoubleClick(category::kFields, "Author", [](UserDialog options) {
        // A stored field keeps its type; here its size can still change.
        EXPECT_FALSE(options.Enabled(field::kType));
        options.Click("Limit to:");
        options.Type(field::kLimit, "3");
        // The warning comes while the field is edited, and the save then cuts 'Austen' to 'Aus'.
        options.Click("OK", Box("may be truncated", "Yes"));
      });
      dlg.Click(button);
    });
  };
  const FldTable before = GetClassFlds(books);
  edit("Cancel");
  EXPECT_EQ(GetClassFlds(books), before);
  edit("Save");
  EXPECT_EQ(TextOf(books, emma, "Author"), "Aus");
  // Form 0 is the initial one; the deleted Shelf, second of the user's fields, disappears from it
  // too.
  EXPECT_FALSE(ReadForm(books, 0)->body[kFirstUserFld + 1].shown);
}

TEST_F(SchemaDialogsTest, ALockedCategoryAsksForItsPassword) {
  const ClassNum diary = Show(BuildClass("Diary", {{"Secret", FldType::kText, kFldLocked}}));
  ClassEntry entry = GetClassEntry(diary);
  entry.flags |= kClassLocked;
  // The entry keeps a hash in place of the password, so 'open' has to be typed below to match it.
  entry.passwordCheck = HashName16("open");
  ASSERT_TRUE(WriteClassEntry(diary, entry));

  user.Menu("Category", "Edit Category...", [](UserDialog dlg) {
    dlg.Pick(category::kFields, "Secret");
    // Cancelling the password box gives up that single step; the category dialog goes on.
    dlg.Click("Delete", Box("This field has been locked", "Cancel"));
    dlg.Type(category::kName, "Journal");
    dlg.Click("Save", Box("To rename it", "Cancel"));
    dlg.Click("Cancel");
  });
  // No password is asked: the copy goes through with just a new name, and comes out unlocked.
  user.Menu("Category", "Copy Category...", [](UserDialog dlg) {
    dlg.Type(category::kName, "Copy");
    dlg.Click("Save");
  });
  EXPECT_FALSE(GetClassEntry(FindClassByName("Copy")).Has(kClassLocked));

  // The question comes first, then the password. A wrong word brings a box and another try, not
  // the end of the command.
  user.Menu("Category", "Delete Category...", Box("'Diary'", "Yes"), [](UserDialog dlg) {
    dlg.Type(res::password::kPassword, "shut");
    dlg.Click("OK", InfoBox(516));
    dlg.Type(res::password::kPassword, "open");
    dlg.Click("OK");
  });
  EXPECT_FALSE(ClassExists(diary));
}

TEST_F(SchemaDialogsTest, AddsRenamesAndDeletesConnections) {
  namespace names = res::connection_names;
  using res::connections::kConnections;
  BuildClass("Books");
  Show(BuildClass("People"));
  const auto to = [](std::string target) {
    // Captured by value, as the script runs after `to` has returned.
    return [target](UserDialog dlg) {
      dlg.Click("OK", InfoBox(141));
      dlg.Pick(res::add_connection::kTo, target);
      dlg.Click("OK");
    };
  };
  const auto named = [](std::string name) {
    return [name](UserDialog dlg) {
      dlg.Type(names::kName, name);
      dlg.Click("Save");
    };
  };

  user.Menu("Category", "Connections...", [&](UserDialog dlg) {
    dlg.Click("Add", to("Books"), [](UserDialog pair) {
      // Between two categories both names are needed, and one alone is refused. Knows, from People
      // to People, gets by with one.
      pair.Type(names::kName, "Wrote");
      pair.Click("Save", InfoBox(336));
      pair.Type(names::kReverseName, "By");
      pair.Click("Save");
    });
    dlg.Click("Add", to("People"), named("Knows"));
    // Acts on the connection just added, with no pick in between, as does Delete below.
    dlg.Click("Edit", named("Likes"));
    dlg.Click("Add", to("People"), named("Knows"));  // The old name is free again.
    dlg.Click("Delete", Box("Connection 'People - Knows - People'", "Yes"));
    dlg.Check(res::connections::kShowReverse);
    // With reverses shown, the pair of Books and People appears from both ends, as By and as
    // Wrote. Likes has one name and one category, so it is listed once.
    EXPECT_THAT(dlg.Entries(kConnections),
                ElementsAre("Books\tBy\tPeople", "People\tLikes\tPeople", "People\tWrote\tBooks"));
    Screenshot(dlg.window(), "connections");
    dlg.Click("OK");
  });
}

TEST_F(SchemaDialogsTest, AddsAndEditsAMergedCategory) {
  namespace merged = res::merged;
  const ClassNum books = BuildClass("Books", {{"Author"}, {"Year", FldType::kNumber}});
  const ClassNum films = BuildClass("Films", {{"Director"}, {"Year", FldType::kNumber}});
  BuildObj(films, "Vertigo", {{"Director", "Hitchcock"}});

  const auto members = [](UserDialog dlg) {
    dlg.Type(merged::kName, "Media");
    dlg.Click("OK", InfoBox(360));
    // A double click moves the entry across; Include then moves Films, the one that is left.
    dlg.DoubleClick(merged::kExcluded, "Books");
    dlg.Click("Include");
    dlg.Click("Common Names Only");
    dlg.Click("OK");
  };
  user.Menu("Category", "Add Merged Category...", members, [](UserDialog dlg) {
    // Author and Director differ and drop out; Name and Year are in both members.
    EXPECT_THAT(dlg.Entries(res::merged_fields::kFields), ElementsAre("Name", "Year"));
    dlg.Click("Add", [](UserDialog mapping) {
      mapping.Type(res::merged_field::kName, "Maker");
      // A merged field needs a member's field behind it, so a bare name is refused.
      mapping.Click("OK", InfoBox(366));
      // The choices follow the order of the members: Books, then Films.
      mapping.Pick(res::merged_field::kFirstChoice, "Author");
      mapping.Pick(res::merged_field::kFirstChoice + 1, "Director");
      mapping.Click("OK");
    });
    dlg.Click("Save");
  });
  const ClassNum media = Show(FindClassByName("Media"));
  // Item numbers of a member do not hold in the merged category, so Vertigo's 0 is translated
  // first.
  EXPECT_EQ(TextOf(media, MemberToMergedObj(media, films, 0), "Maker"), "Hitchcock");

  const auto replaceFilms = [](UserDialog dlg) {
    dlg.DoubleClick(merged::kIncluded, "Films");
    dlg.Click("Add New Category", [](UserDialog added) {
      added.Type(category::kName, "Plays");
      added.Click("Save");
    });
    dlg.Click("Include");
    dlg.Click("OK");
  };
  // Two dialogs follow each other, the members and then their fields; the second is just saved.
  user.Menu("Category", "Edit Category...", replaceFilms, Clicks("Save"));
  EXPECT_THAT(MergedMembers(media), ElementsAre(books, FindClassByName("Plays")));
}

// Every window on a deleted category closes without asking, unsaved changes and all, and its saved
// views and agents leave the menus and the bars; a view of a merged category keeps its other
// members.
TEST_F(SchemaDialogsTest, DeletingACategoryTakesItsWindowsViewsAndAgentsAlong) {
  const ClassNum calls = BuildClass("Calls", {{"Note", FldType::kText},
                                              {"Day", FldType::kDate},
                                              {"From", FldType::kTime},
                                              {"To", FldType::kTime}});
  const ObjNum ann = BuildObj(calls, "Ann");
  const ClassNum firms = BuildClass("Firms");
  BuildObj(firms, "Acme");
  // Firms is the second member, so this view outlives Calls with Acme in it.
  OpenNewView(ViewType::kReport, {BuildMergedClass("Everything", {calls, firms})});
  for (const ViewType type : {ViewType::kBook, ViewType::kCalendar, ViewType::kGantt}) {
    // Marked as changed, so that closing has something to ask about. The delete below expects a
    // single box, so a question from one of these windows would be one too many.
    OpenNewView(type, {calls})->changed |= kChangedLayout;
  }
  ViewRec saved = std::get<ViewRec>(MakeDefaultViewRec(ViewType::kReport, {calls}));
  saved.name = saved.iconLabel = "All calls";
  saved.flags = kViewOnBar | kViewOnMenu;
  OpenView(AddViewRec(saved));
  OpenAddObjWnd(calls);
  // Leaves an unsaved new item; the detail window after it gets an unsaved change.
  Window().Type(Fld(calls, "Note"), "new");
  OpenObjDetailWnd({calls, ann});
  Window().Type(Fld(calls, "Note"), "changed");

  Rule agent;
  agent.record.active = true;
  // Shared by the three agents. Picked and Pressed know Calls through this action alone; Saved has
  // it in its trigger and filter as well.
  agent.record.actions[0].data = AddItemAct{.category = calls};
  std::vector<int> agents;
  const auto add = [&](const std::string& name, TrigRec trigger) {
    agent.record.name = name;
    agent.record.trigger = trigger;
    const RuleStoreResult added = AddRule(agent);
    ASSERT_TRUE(added.ok());
    agents.push_back(added.agent);
  };
  add("Picked", {.data = MenuPickTrig{.text = "Ring &back", .help = ""}});
  add("Pressed", {.data = CommandBarPickTrig{.picture = 3, .position = 2, .help = ""}});
  add("Saved", {.category = calls, .filter = {.category = calls}, .data = SaveItemTrig{}});
  // Makes sure that the entries are there beforehand, or their absence afterwards would prove
  // nothing.
  ASSERT_THAT(user.MenuItems("Agents"), testing::Contains("1 Ring &back"));
  ASSERT_THAT(user.MenuItems("Views"), testing::Contains("1 All calls"));
  ASSERT_TRUE(user.HasBarButton(kCmdFirstAgent + agents[1]));
  ASSERT_TRUE(RuleSlots()[agents[2]].armed);

  user.Menu("Category", "Delete Category...", Box("'Calls'", "Yes"));
  EXPECT_THAT(WindowTitles(), ElementsAre("Report (New View)"));
  EXPECT_THAT(user.MenuItems("Window"), testing::Contains("1 Report (New View)"));
  // The merged view is still painted, with the items of the member that is left.
  EXPECT_THAT(user.PaintedTexts(ActiveChild()->client), testing::Contains("Acme"));
  EXPECT_THAT(user.MenuItems("Views"), testing::Not(testing::Contains("1 All calls")));
  EXPECT_THAT(ViewBarList(), testing::IsEmpty());
  EXPECT_THAT(user.MenuItems("Agents"), testing::Not(testing::Contains("1 Ring &back")));
  EXPECT_FALSE(user.HasBarButton(kCmdFirstAgent + agents[1]));
  // Disarming also covers the agents that name the category only in an action.
  for (const int n : agents) EXPECT_FALSE(RuleSlots()[n].armed);
}

}  // namespace
}  // namespace vantrell
