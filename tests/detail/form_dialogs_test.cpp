// Category > Detail Forms: the list of forms, one form's fields and options, and the defaults.
#include "engine/schema/class_table.h"
#include "resources/dialogs/detail_forms.h"
#include "resources/dialogs/filters.h"
#include "schema/forms/form_file.h"
#include "tests/detail/item_test.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
namespace forms = res::detail_forms;
namespace def = res::form_def;

// Gives each test a category "Books" with one mandatory field and a report on it, so that the
// Category menu has a category to work on. Tests drive the dialogs with nested scripts, one for
// each box, and then read the stored forms to see what was really saved.
class FormDialogsTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    books = BuildClass("Books", {{"Pages", FldType::kNumber},
                                 {"Notes", FldType::kText},
                                 {"Title", FldType::kText, kFldMandatory}});
    // The name field comes with every category and is not in the list above, so its label is read
    // from the category.
    nameFld = GetClassFlds(books)[kNameFld].name;
    DISPLAYCHILDWINDOW({.kind = ChildKind::kReport, .filter = {.category = books}});
    Settle();
  }

  // The scripts answer the boxes in the order in which these appear, including boxes that come
  // before the dialog itself.
  template <typename... Scripts>
  void DetailForms(Scripts... scripts) {
    user.Menu("Category", "Detail Forms...", scripts...);
  }

  // Reads the forms anew on each call, so it sees what is stored at that moment. The name must
  // exist, because the index found is used unchecked.
  LytHdr Header(const std::string& name) const {
    return ReadForms(books).value()[FindFormByName(books, name)].header;
  }
  LytBody Body(const std::string& name) const {
    return ReadForms(books).value()[FindFormByName(books, name)].body;
  }

  ClassNum books = kNone;
  std::string nameFld;
};

TEST_F(FormDialogsTest, AddsCopiesAndDeletesForms) {
  DetailForms([&](UserDialog dlg) {
    EXPECT_EQ(dlg.Caption(), "Detail Forms - Books");
    EXPECT_THAT(dlg.Entries(forms::kForms), ElementsAre("Initial Form"));
    // The only form of a category cannot be deleted.
    dlg.Click("Delete", InfoBox(152));

    dlg.Click("Add", [&](UserDialog form) {
      Screenshot(form.window(), "form-definition");
      EXPECT_THAT(form.Entries(def::kHidden), IsEmpty());
      // A form needs a name, and the next try shows that one differing from an existing name only
      // in upper and lower case is taken as well.
      form.Click("Save", InfoBox(339));
      form.Type(def::kName, "initial FORM");
      form.Click("Save", InfoBox(347));
      form.Type(def::kName, "Short");
      form.Type(def::kDescription, "Pages only");
      // The item's name and a mandatory field have to stay on the form, because an item could not
      // be completed without them.
      for (const std::string& kept : {nameFld, std::string("Title")}) {
        form.Pick(def::kShown, kept);
        form.Click("Remove Field -->", InfoBox(150));
      }
      form.DoubleClick(def::kShown, "Notes");
      EXPECT_THAT(form.Entries(def::kHidden), ElementsAre("Notes"));
      form.Click("Arrange...", [](UserDialog arrange) {
        // The caption still calls the form new, although a name has been typed, since it has not
        // been saved.
        EXPECT_EQ(arrange.Caption(), "Arrange Detail Form - Books - <New Detail Form>");
        arrange.Click("OK");
      });
      form.Click("Form Options...", [](UserDialog options) {
        options.Click("Expand");
        options.Click("Filter...", [](UserDialog filters) {
          const Script byTitle = [](UserDialog fields) {
            fields.DoubleClick(res::select_filter::kFields, "Title");
          };
          const Script equalsPoem = [](UserDialog value) {
            value.Click("Equals");
            value.Type(res::field_value::kValue, "Poem");
            value.Click("OK");
          };
          // Two boxes open in turn: the choice of the field, then the value to compare it with.
          filters.Click(res::multiple_filters::kSelect, byTitle, equalsPoem);
          filters.Click("OK");
        });
        options.Click("OK");
      });
      form.Click("Save");
    });
    EXPECT_THAT(dlg.Entries(forms::kForms), ElementsAre("Initial Form", "Short"));
    // After every change the list starts again at its first form.
    EXPECT_EQ(dlg.Text(forms::kForms), "Initial Form");
    EXPECT_EQ(dlg.Text(forms::kDescription), Header("Initial Form").description);
    dlg.Pick(forms::kForms, "Short");
    EXPECT_EQ(dlg.Text(forms::kDescription), "Pages only");

    // The copy starts from "Short", picked above: it takes over the hidden field but not the name,
    // which must be new.
    dlg.Click("Copy", [&](UserDialog form) {
      EXPECT_EQ(form.Caption(), "Copy Detail Form - Books");
      EXPECT_EQ(form.Text(def::kName), "");
      EXPECT_THAT(form.Entries(def::kHidden), ElementsAre("Notes"));
      form.Pick(def::kHidden, "Notes");
      form.Click("<-- Add Field");
      form.Type(def::kName, "Long");
      form.Click("Save");
    });
    EXPECT_EQ(dlg.Text(forms::kForms), "Initial Form");
    dlg.Click("Add", [](UserDialog form) { form.Click("Cancel"); });
    // The list is in order of name, not of creation, and the cancelled form is not in it.
    EXPECT_THAT(dlg.Entries(forms::kForms), ElementsAre("Initial Form", "Long", "Short"));

    dlg.Pick(forms::kForms, "Long");
    // After "No" the form must still be there and still be picked, or the second click would ask
    // about another one.
    dlg.Click("Delete", Box("delete the detail form 'Long'?", "No"));
    dlg.Click("Delete", Box("delete the detail form 'Long'?", "Yes"));
    EXPECT_THAT(dlg.Entries(forms::kForms), ElementsAre("Initial Form", "Short"));
    dlg.Click("OK");
  });

  const LytHdr shortForm = Header("Short");
  EXPECT_EQ(shortForm.description, "Pages only");
  // The options were set in a box inside the form's box, and they reach the store only with the
  // form's own Save.
  EXPECT_TRUE(shortForm.Has(kFormExpandsInPrint));
  EXPECT_TRUE(shortForm.HasFilter());
  // A filter on one form must also be marked on the category itself.
  EXPECT_TRUE(GetClassSpec(books).Has(kSpecAutoSelect));
  EXPECT_FALSE(Body("Short")[Fld(books, "Notes")].shown);
  EXPECT_TRUE(Body("Short")[Fld(books, "Pages")].shown);
  // A new form is laid out again without the fields that it leaves out.
  EXPECT_LT(shortForm.size.height, Header("Initial Form").size.height);
  const std::optional<FormHeaders> headers = ReadFormHeaders(books);
  EXPECT_EQ(std::ranges::count_if(*headers, &LytHdr::InUse), 2);  // The cancelled slot is free.
}

TEST_F(FormDialogsTest, SetsTheDefaultFormsAndACopyIsNoDefault) {
  // The order matters: "Second" has to hold both defaults before it is copied, or the copy would
  // have nothing to inherit wrongly.
  DetailForms([&](UserDialog dlg) {
    dlg.Click("Copy", [](UserDialog form) {
      form.Type(def::kName, "Second");
      form.Click("Save");
    });
    dlg.Click("Set Defaults", [](UserDialog defaults) {
      defaults.Pick(res::default_forms::kAddItem, "Second");
      defaults.Pick(res::default_forms::kItemDetail, "Second");
      defaults.Click("OK");
    });
    dlg.Pick(forms::kForms, "Second");
    dlg.Click("Copy", [](UserDialog form) {
      form.Type(def::kName, "Third");
      form.Click("Save");
    });
    dlg.Click("OK");
  });
  EXPECT_EQ(Header("Second").flags & (kFormAddDefault | kFormDetailDefault),
            kFormAddDefault | kFormDetailDefault);
  // Each default belongs to one form at a time, so giving it to "Second" takes it from the first
  // form.
  EXPECT_EQ(Header("Initial Form").flags & (kFormAddDefault | kFormDetailDefault), 0);
  EXPECT_EQ(Header("Third").flags & (kFormAddDefault | kFormDetailDefault), 0);
}

TEST_F(FormDialogsTest, RefusesAnEleventhFormAndClosesItemWindowsFirst) {
  BuildObj(books, "Emma");
  // The unsaved change makes the window ask before it closes.
  Open(books, "Emma").Type(Fld(books, "Pages"), "12");
  const DetailForm initial = ReadForm(books, 0).value();
  // Counting starts at 1 because the initial form already takes one place. Each form is written
  // before the next slot is asked for, so that the slot counts as used.
  for (int n = 1; n < kMaxForms; ++n) {
    DetailForm form = initial;
    form.header.name = "Form " + std::to_string(n);
    ASSERT_TRUE(WriteForm(books, AllocFormSlot(books).value(), form));
  }
  // "Cancel" stops the whole command: the list of forms does not open, and the item window stays.
  DetailForms(Box("Save current changes: Emma?", "Cancel"));
  EXPECT_THAT(WindowTitles(), UnorderedElementsAre("Item Detail (Books)", "Report (New View)"));

  // After "No" the item window closes first, and only then does the list open.
  DetailForms(Box("Save current changes: Emma?", "No"), [](UserDialog dlg) {
    dlg.Click("Add", InfoBox(328));
    dlg.Click("OK");
  });
  EXPECT_THAT(WindowTitles(), ElementsAre("Report (New View)"));
  // The refused Add must not leave a slot behind.
  EXPECT_EQ(std::ranges::count_if(*ReadFormHeaders(books), &LytHdr::InUse), kMaxForms);
}

}  // namespace
}  // namespace vantrell
