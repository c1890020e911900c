// What the user deletes reaches everything else in the database that names it: saved views,
// detail forms, import templates, colour templates, tagged windows, the cursors of ViewData
// conversations, the last letter's context and agents. The whole program runs on the tutorial's
// data.
#include "agents/store/rule_store.h"
#include "detail/item_commands.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_life.h"
#include "engine/schema/link_table.h"
#include "engine/settings/run_state.h"
#include "exchange/impexp/mapping.h"
#include "exchange/impexp/template_file.h"
#include "print/letters/letter_commands.h"
#include "schema/editing/class_edit.h"
#include "schema/forms/form_file.h"
#include "shell/tag_slots.h"
#include "shell/tags.h"
#include "tests/dde_peers/dde_caller.h"
#include "tests/dde_peers/dde_partner.h"
#include "tests/driver/app_test.h"
#include "tests/support/database.h"
#include "views/store/color_store.h"
#include "views/store/default_view.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using testing::IsEmpty;

// Every planted thing bears this name.
constexpr std::string_view kDoomed = "Doomed";

class DeletionsTest : public AppTest {
 protected:
  // Each case starts from the tutorial's data as it ships.
  void EnterFreshTutorial() {
    if (TutorialMode) {
      user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "Yes"));
      user.Menu("Help", "Tutorial...", Box("fresh copy", "Yes"),
                Box("about to be replaced", "Yes"));
    } else {
      user.Menu("Help", "Tutorial...");
    }
    ASSERT_TRUE(TutorialMode);
  }

  static ClassNum Class(std::string_view name) { return FindClassByName(name); }
  static ObjNum Item(std::string_view category, std::string_view name) {
    return FindObjByName(Class(category), name);
  }
  static LinkNum WorksFor() { return FindLink("Works For", Class("Person"), Class("Company")); }

  PrivateBus bus;
};

// A deletion of something that filters can name. The filter is on the Person category; a view, a
// detail form, a tagged window, a ViewData cursor and an agent are given it, and a colour template
// and an import template are made on the thing where they can be.
struct FilterCase {
  std::string what;
  std::function<QualCond()> cond;
  // Of the colour template: its category, its field and, on a connection, the one item coloured.
  // On a radio group whose button is deleted the template stays, without the button.
  std::string colorCategory;
  std::string colorField;
  std::string colorItem;
  std::string colorButton;
  // Of the import template: its category and the fields that it maps. The entry of `gone` has to
  // go; the Name entry goes only with the template.
  std::string templateCategory;
  std::vector<std::string> templateFields;
  std::string gone;
  // The company that had the last letter, and whether the deletion takes it.
  std::string letterItem;
  bool letterGone = false;
  // The cursor is set up by `ddeSetup`; `ddeCheck` answers `ddeAfter` once the thing is deleted.
  std::vector<std::string> ddeSetup;
  std::string ddeCheck;
  std::string ddeAfter;
  std::function<void()> remove;
};

// The one button of a company's Relation that nobody wants.
ClassEditBfr WithoutSupplier() {
  const ClassNum company = FindClassByName("Company");
  ClassEditBfr edit = BeginClassEdit(EditMode::kEdit, company).value();
  DeleteEditFld(edit, Fld(company, "Supplier"));
  return edit;
}

TEST_F(DeletionsTest, WhatFiltersNameFollowsItsDeletion) {
  const std::string ownView = "[ViewView(Doomed)]";
  const auto worksAtAlder = [] {
    return QualCond{.link = WorksFor(), .item = Item("Company", "Alder Quay Hotel")};
  };
  const FilterCase cases[] = {
      {.what = "a category",
       .cond = worksAtAlder,
       .colorCategory = "Company",
       .colorField = "Relation",
       .templateCategory = "Company",
       .templateFields = {"Name", "Relation"},
       .gone = "Name",
       .letterItem = "Alder Quay Hotel",
       .letterGone = true,
       .ddeSetup = {ownView},
       .ddeCheck = "[ViewItemCount]",
       .ddeAfter = "refused 201",
       .remove = [] { ASSERT_TRUE(DeleteClass(Class("Company"))); }},
      {.what = "a field",
       .cond =
           [] {
             return QualCond{.field = Fld(Class("Person"), "Gets Newsletter"),
                             .op = QualOp::kChecked};
           },
       .colorCategory = "Person",
       .colorField = "Gets Newsletter",
       .templateCategory = "Person",
       .templateFields = {"Name", "Gets Newsletter", "City"},
       .gone = "Gets Newsletter",
       .ddeSetup = {ownView},
       .ddeCheck = "[ViewItemCount]",
       .ddeAfter = "refused 201",
       .remove =
           [] {
             std::optional<ClassEditBfr> edit = BeginClassEdit(EditMode::kEdit, Class("Person"));
             ASSERT_TRUE(edit);
             DeleteEditFld(*edit, Fld(Class("Person"), "Gets Newsletter"));
             ASSERT_EQ(SaveClassEdit(*edit).category, Class("Person"));
           }},
      {.what = "a radio button",
       .cond =
           [] {
             const ClassNum company = Class("Company");
             return QualCond{.link = WorksFor(),
                             .field = Fld(company, "Relation"),
                             .op = QualOp::kEqualTo,
                             .value = std::string(1, static_cast<char>(Fld(company, "Supplier")))};
           },
       .colorCategory = "Company",
       .colorField = "Relation",
       .colorButton = "Supplier",
       .ddeSetup = {ownView},
       .ddeCheck = "[ViewItemCount]",
       .ddeAfter = "refused 201",
       .remove = [] { ASSERT_EQ(SaveClassEdit(WithoutSupplier()).category, Class("Company")); }},
      {.what = "a connection",
       .cond = worksAtAlder,
       .colorCategory = "Person",
       .colorField = "Works For Company",
       .colorItem = "Alder Quay Hotel",
       .templateCategory = "Person",
       .templateFields = {"Name", "Works For Company", "City"},
       .gone = "Works For Company",
       .letterItem = "Alder Quay Hotel",
       .ddeSetup = {ownView},
       .ddeCheck = "[ViewItemCount]",
       .ddeAfter = "refused 201",
       .remove = [] { ASSERT_TRUE(DeleteLinkDef(WorksFor())); }},
      {.what = "an item",
       .cond = worksAtAlder,
       .colorCategory = "Person",
       .colorField = "Works For Company",
       .colorItem = "Alder Quay Hotel",
       .letterItem = "Alder Quay Hotel",
       .letterGone = true,
       .ddeSetup = {"[ViewCategory(Company)]", "[ViewItemCount]"},
       .ddeCheck = "[ViewField(1, Name)]",
       .ddeAfter = "(deleted)",
       .remove = [] {
         DeleteObjsAndTell(Class("Company"), {Item("Company", "Alder Quay Hotel")});
       }}};

  for (const FilterCase& deletion : cases) {
    SCOPED_TRACE(deletion.what);
    EnterFreshTutorial();
    const ClassNum person = Class("Person");
    QualRec filter{.category = person};
    filter.conds[0] = deletion.cond();

    ViewRec view = std::get<ViewRec>(MakeDefaultViewRec(ViewType::kReport, filter));
    view.name = kDoomed;
    ASSERT_NE(AddViewRec(view), kNone);
    DetailForm form = ReadForm(person, 0).value();
    form.header.filter = filter;
    ASSERT_TRUE(WriteForm(person, 0, form));
    ChildSlot* report = DISPLAYCHILDWINDOW({.kind = ChildKind::kReport, .filter = filter});
    ASSERT_TRUE(report);
    TagViewWnd(*report);
    CloseChildWnd(*report);
    TrigRec trigger{.category = person, .filter = filter, .data = SaveItemTrig{.onAdd = true}};
    ASSERT_TRUE(AddRule({.record = {.name = std::string(kDoomed), .trigger = trigger}}).ok());

    const ClassNum colored = Class(deletion.colorCategory);
    ColorTmpl colors = NewColorTmpl(colored, Fld(colored, deletion.colorField));
    colors.name = kDoomed;
    if (!deletion.colorItem.empty()) {
      colors.slots[0] = {.value = Item("Company", deletion.colorItem), .color = 1};
    }
    ASSERT_EQ(AddColorTmpl(colors), ColorSave::kSaved);
    const FldNum button = deletion.colorButton.empty() ? kNone : Fld(colored, deletion.colorButton);
    LtrContext = {};
    if (!deletion.letterItem.empty()) {
      LtrContext = LtrItem::For({Class("Company"), Item("Company", deletion.letterItem)});
    }
    if (!deletion.templateCategory.empty()) {
      const ClassNum imported = Class(deletion.templateCategory);
      ImpTmpl tmpl{.name = std::string(kDoomed), .category = deletion.templateCategory};
      ColumnMap map;
      for (const std::string& field : deletion.templateFields) map.push_back(Fld(imported, field));
      StoreImpTplMap(tmpl, imported, map);
      ASSERT_EQ(SaveNewImpTpl(tmpl), NewImpTplResult::kSaved);
    }
    DdeCaller client("ViewData");
    for (const std::string& request : deletion.ddeSetup) client.Request(request);
    EXPECT_NE(client.Request(deletion.ddeCheck), deletion.ddeAfter);
    DdeCaller letters("GetData");
    const std::string letterSource = letters.Request("[GetLetterViewInfo]");

    deletion.remove();
    Settle();

    EXPECT_EQ(FindViewByName(kDoomed), kNone);
    EXPECT_FALSE(ReadFormHeader(person, 0).value().HasFilter());
    EXPECT_EQ(CountTaggedWnds(), 0);
    EXPECT_EQ(client.Request(deletion.ddeCheck), deletion.ddeAfter);
    EXPECT_EQ(letters.Request("[GetLetterViewInfo]"),
              deletion.letterGone ? "refused 121" : letterSource);
    EXPECT_FALSE(FindRuleByName(kDoomed).value().found);
    if (button == kNone) {
      EXPECT_EQ(FindColorTmpl(kDoomed), kNone);
    } else {
      const std::optional<ColorTmpl> kept = ReadColorTmpl(FindColorTmpl(kDoomed));
      ASSERT_TRUE(kept);
      EXPECT_THAT(kept->slots,
                  testing::Not(testing::Contains(testing::Field(&ColorSlot::value, button))));
      EXPECT_THAT(kept->slots,
                  testing::Contains(testing::Field(&ColorSlot::value, Fld(colored, "Partner"))));
    }
    const std::optional<ImpTmpl> tmpl = ReadImpTpl(FindImpTpl(kDoomed));
    if (tmpl) {
      EXPECT_THAT(
          tmpl->entries,
          testing::Not(testing::Contains(testing::Field(&ImpEntry::target, deletion.gone))));
    }
  }
}

// Each button keeps its own value in an item, so the deletion of one takes only its choice away,
// and the buttons after it keep their slots.
TEST_F(DeletionsTest, ADeletedRadioButtonTakesOnlyItsOwnChoice) {
  EnterFreshTutorial();
  const ClassNum company = Class("Company");
  const FldNum relation = Fld(company, "Relation");
  const FldNum partner = Fld(company, "Partner");
  ASSERT_EQ(SaveClassEdit(WithoutSupplier()).category, company);
  EXPECT_EQ(Fld(company, "Partner"), partner);
  EXPECT_EQ(GetObjRadioChoice(company, Item("Company", "Copperwick Stoneworks"), relation), kNone);
  EXPECT_EQ(GetObjRadioChoice(company, Item("Company", "Dunmarrow Architects"), relation), partner);
  EXPECT_EQ(GetObjRadioChoice(company, Item("Company", "Alder Quay Hotel"), relation),
            Fld(company, "Client"));
}

// A saved view and a detail form are named by agents; a view also by its open windows and tags.
TEST_F(DeletionsTest, WhatNamesAViewOrAFormFollowsItsDeletion) {
  EnterFreshTutorial();
  const ViewNum todos = FindViewByName("Open To-dos");
  ChildSlot* open =
      DISPLAYCHILDWINDOW({.filter = ReadViewFilter(todos).value(), .viewSlot = todos});
  ASSERT_TRUE(open);
  TagViewWnd(*open);
  DdeCaller client("ViewData");
  ASSERT_EQ(client.Request("[ViewView(Open To-dos)]"), "OK");
  const std::string count = client.Request("[ViewItemCount]");
  LtrContext = LtrView{todos};
  DdeCaller letters("GetData");
  EXPECT_THAT(letters.Request("[GetLetterViewInfo]"), testing::HasSubstr("Open To-dos"));

  ASSERT_TRUE(DeleteViewRec(todos));
  Settle();
  EXPECT_EQ(letters.Request("[GetLetterViewInfo]"), "refused 121") << "its slot may be reused";
  EXPECT_FALSE(FindRuleByName("Plan My Day").value().found);
  EXPECT_EQ(open->viewSlot, kNone);
  ASSERT_EQ(CountTaggedWnds(), 1);
  EXPECT_EQ(TagSlots()[0]->viewSlot, kNone);
  EXPECT_EQ(client.Request("[ViewItemCount]"), count) << "the cursor keeps its own copy";

  const ClassNum person = Class("Person");
  const FormNum doomed = AllocFormSlot(person).value();
  DetailForm form = ReadForm(person, 0).value();
  form.header.name = kDoomed;
  ASSERT_TRUE(WriteForm(person, doomed, form));
  Rule rule{.record = {.name = std::string(kDoomed),
                       .trigger = {.data = MenuPickTrig{std::string(kDoomed), ""}}}};
  rule.record.actions[0] = {.data = AddItemAct{.category = person, .form = doomed}};
  ASSERT_TRUE(AddRule(rule).ok());

  ASSERT_TRUE(DeleteForm(person, doomed));
  EXPECT_FALSE(FindRuleByName(kDoomed).value().found);
  EXPECT_TRUE(FindRuleByName("Welcome New Person").value().found) << "it adds with no form";
}

}  // namespace
}  // namespace vantrell
