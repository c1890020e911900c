/*
 * Plays a user in the dialogs that choose a class, form, field or font, and checks what the calls
 * give back. Expecting pairs scripts with the call that opens the dialogs; a script can hand a
 * nested one to a click that opens a further dialog. Answers are checked in the call or after it.
 */
#include "resources/dialogs/pickers.h"
#include "engine/schema/class_table.h"
#include "resources/dialogs/fonts.h"
#include "schema/class_chooser.h"
#include "schema/field_pickers.h"
#include "schema/form_lists.h"
#include "schema/forms/form_file.h"
#include "shell/fonts.h"
#include "tests/driver/app_test.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using PickersTest = AppTest;

TEST_F(PickersTest, ChoosesACategoryAndAForm) {
  using namespace res::select_class;
  const ClassNum books = BuildClass("Books");
  const ClassNum films = BuildClass("Films");
  const ClassNum media = BuildMergedClass("Media", {films});
  DetailForm brief = ReadForm(films, 0).value();
  brief.header.name = "Brief";
  brief.header.description = "The title alone";
  // Slots 1 and 2 stay empty, so the answer 3 below must be the slot and not the place in the
  // list.
  ASSERT_TRUE(WriteForm(films, 3, brief));

  const Script filmsInBrief = [](UserDialog dlg) {
    // Media is left out: it is a merged class.
    EXPECT_THAT(dlg.Entries(kCategories), ElementsAre("Books", "Films"));
    dlg.Pick(kCategories, "Films");
    dlg.Pick(kForm, "Brief");
    dlg.Click("Select");
  };
  Expecting({filmsInBrief}, [] { EXPECT_EQ(ChooseClassAndForm().value().form, 3); });
  Expecting({Clicks("Select")}, [&] { EXPECT_EQ(ChooseClass("Title"), books); });
  Expecting({Clicks("Select")}, [&] { EXPECT_EQ(ChooseMemberClass(media), films); });
  Expecting({Clicks("Cancel")}, [&] { EXPECT_EQ(ChooseMemberClass(media), kNone); });
  // Select alone gives form 3, though 0 comes first among the candidates, and the text shown is
  // the description of form 3.
  Expecting({Box("The title alone", "Select")}, [&] {
    EXPECT_EQ(AskDetailForm(films, {0, 3}), 3);
  });
}

TEST_F(PickersTest, PicksAFieldThroughAConnection) {
  using res::select_field::kFields;
  const ClassNum books = BuildClass("Books", {{"Cover", FldType::kImage}});
  const ClassNum people = BuildClass("People", {{"Town"}, {"Letter", FldType::kDataFile}});
  BuildLink(books, "By", people, "Wrote");

  std::optional<PickedFld> picked;
  const Script authorsTown = [](UserDialog dlg) {
    // Cover is missing because it is an image; Letter, a data file, is likewise missing from the
    // second list.
    EXPECT_THAT(dlg.Entries(kFields), UnorderedElementsAre("(-Category-)", "(-Date-)", "(-Time-)",
                                                           "By People...", "Name"));
    // Cancelling the second dialog returns to the first with the connection still selected, so OK
    // opens it again.
    dlg.DoubleClick(kFields, "By People...", Clicks("Cancel"));
    dlg.Click("OK", [](UserDialog indirect) {
      EXPECT_THAT(indirect.Entries(kFields), ElementsAre("Name", "Town"));
      indirect.DoubleClick(kFields, "Town");
    });
  };
  Expecting({authorsTown}, [&] { picked = PickFld(GetClassFlds(books)); });
  EXPECT_EQ(picked.value().field, Fld(books, "By People"));
  EXPECT_EQ(picked.value().indirect, Fld(people, "Town"));
}

TEST_F(PickersTest, SelectsAFont) {
  using namespace res::select_font;
  FontSpec spec{kNone, 85, kFontBold};
  const Script choose = [](UserDialog dlg) {
    dlg.Type(kSize, "big");
    // A size that is no number brings up a message and leaves the dialog open for another try.
    dlg.Click("OK", InfoBox(578));
    dlg.Type(kSize, "10.50");
    dlg.Type(kFace, "Some Face");
    dlg.Check(kItalic);
    dlg.Click("OK");
  };
  Expecting({choose}, [&] { EXPECT_TRUE(SelectFont(spec)); });
  // Sizes are in tenths, so 10.50 becomes 105. Bold was set in the spec beforehand and must
  // survive the dialog.
  EXPECT_EQ(MakeLogFont(spec), (ui::Font{"Some Face", 105, true, true}));
}

}  // namespace
}  // namespace vantrell
