/*
 * Defines import and export templates through their dialogs, runs them, and compares the resulting
 * items and files. A template needs a name, a category and a format before its fields can be
 * mapped, and the scripts nest in the same way as the dialogs: definition, map, then field
 * position. Refusals are provoked on the way, and the same dialog is then completed.
 */
#include "engine/items/obj_names.h"
#include "exchange/impexp/formats/dbf.h"
#include "exchange/impexp/mapping.h"
#include "exchange/impexp/template_file.h"
#include "resources/dialogs/impexp.h"
#include "tests/driver/app_test.h"
#include "tests/exchange/dialogs/scripts.h"
#include "tests/support/database.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

using res::imp_mapping::kColumns;
using res::imp_mapping::kFields;
using testing::ElementsAre;
using testing::IsEmpty;

class TemplateDialogsTest : public AppTest {
 protected:
  // The base class goes first, because the category is built in the database that it prepares.
  void SetUp() override {
    AppTest::SetUp();
    books = BuildClass("Books", {{"Pages", FldType::kNumber}, {"Read", FldType::kCheckBox}});
  }

  static void Begin(UserDialog definition, const std::string& format) {
    definition.Type(res::imp_definition::kName, "Mine");
    definition.Pick(res::imp_definition::kCategory, "Books");
    definition.Click(format);
  }
  // For a column that has no position yet: the first OK must be refused with 272 before both ends
  // are typed in.
  static Script Position(std::string start, std::string end) {
    return [=](UserDialog dlg) {
      dlg.Click("OK", InfoBox(272));
      dlg.Type(res::imp_position::kStart, start);
      dlg.Type(res::imp_position::kEnd, end);
      dlg.Click("OK");
    };
  }

  const Path file = home / "books.txt";
  ClassNum books = kNone;
};

TEST_F(TemplateDialogsTest, DefinesAColumnTemplateAndImportsThroughIt) {
  BuildClass("Comics");  // With two categories neither is chosen for the user.
  PutFile(file, "474 Emma\n 12 Thin\n");
  const Script map = [](UserDialog dlg) {
    // A map without Name is refused, so Read alone gives 281. Double-clicking a field puts it in,
    // and double-clicking it among the columns takes it out again and back into the list of
    // fields.
    dlg.DoubleClick(kFields, "Read");
    dlg.Click("OK", InfoBox(281));
    dlg.DoubleClick(kFields, "Name");
    dlg.Pick(kFields, "Pages");
    dlg.Click("<-- Insert Field");
    dlg.DoubleClick(kColumns, "Read");
    // Pages was put in after Name and yet stands before it, so a new field does not simply go to
    // the end.
    EXPECT_THAT(dlg.Entries(kColumns), ElementsAre("Pages", "Name"));
    EXPECT_THAT(dlg.Entries(kFields), ElementsAre("<Skip Field>", "Read"));
    dlg.Click("Field Position", Position("1", "3"));
    dlg.Click("OK");
  };
  const Script define = [&](UserDialog dlg) {
    dlg.Click("Map...", InfoBox(500));
    Begin(dlg, "ASCII, column delimited");
    dlg.Click("Save", InfoBox(281));
    dlg.Click("Map...", map);
    // Pages has a position by now but Name has none, and the template cannot be saved until the
    // second visit to the map supplies it. In "474 Emma", positions 1 to 3 give the pages and 5 to
    // 20 the name; the line may end before 20.
    dlg.Click("Save", InfoBox(291));
    dlg.Click("Map...", [](UserDialog mapping) {
      mapping.Pick(kColumns, "Name");
      mapping.Click("Field Position", Position("5", "20"));
      mapping.Click("OK");
    });
    dlg.Click("Import Rules...", [](UserDialog rules) {
      EXPECT_TRUE(rules.Checked(res::imp_rules::kAskReplaceAll));
      // Turns on the question before each new item, which is why the import below asks about Emma
      // and about Thin.
      rules.Click("Ask before adding");
      rules.Click("OK");
    });
    dlg.Click("Save");
  };
  user.Menu("File", "Import...", [&](UserDialog dlg) {
    dlg.Click("Import", InfoBox(500));
    dlg.Click("Add", define);
    dlg.Click("Import", ChoosesFile(file), Box("add the item 'Emma'", "Yes"), Box("'Thin'", "No"),
              Completes("Import completed."));
    dlg.Click("Delete", Box("Import/Export Template 'Mine'", "Yes"));
    dlg.Click("OK");
  });
  EXPECT_THAT(NamesOf(books), ElementsAre("Emma"));
  EXPECT_EQ(TextOf(books, FindObjByName(books, "Emma"), "Pages"), "474");
  EXPECT_THAT(ListImpTpls(), IsEmpty());
}

TEST_F(TemplateDialogsTest, AssignsFieldsToASampleAndArchivesThroughIt) {
  BuildObj(books, "Emma", {{"Pages", "474"}});
  const ImpColumn columns[] = {{.name = "TITLE", .dbfType = 'C', .dbfLength = 6},
                               {.name = "COUNT", .dbfType = 'N', .dbfLength = 4}};
  // Only the beginning of a table, without a record, since a sample has to supply no more than its
  // columns.
  std::string sample;
  DbfWriter(columns).Begin(0, sample);
  PutFile(home / "sample.dbf", sample);
  PutFile(file, "no table");

  const Script assign = [](UserDialog dlg) {
    dlg.DoubleClick(kFields, "Name");
    dlg.Pick(kColumns, "COUNT");
    dlg.Pick(kFields, "Read");
    // COUNT is a numeric column: the check box Read cannot be assigned to it, while the number
    // field Pages can.
    EXPECT_FALSE(dlg.Enabled(res::imp_mapping::kAssign));
    dlg.DoubleClick(kFields, "Pages");
    dlg.Click("OK");
  };
  const Script archive = [&](UserDialog chooser) {
    // Archive has to be chosen before the OK in ChoosesFile, which is applied to this same chooser
    // and ends it.
    chooser.Click("Archive");
    ChoosesFile(home / "out.dbf")(chooser);
  };
  user.Menu("File", "Export > By Category...", [&](UserDialog list) {
    list.Click("Add", [&](UserDialog dlg) {
      EXPECT_EQ(dlg.Text(res::imp_definition::kCategory), "Books");  // The only one.
      Begin(dlg, "dBase, sample file");
      // The first choice is not a table, so 283 is shown and the chooser comes back for another
      // file.
      dlg.Click("Map...", ChoosesFile(file), InfoBox(283), ChoosesFile(home / "sample.dbf"),
                assign);
      dlg.Click("Save");
    });
    list.Click("Edit", [](UserDialog dlg) {
      EXPECT_FALSE(dlg.Enabled(res::imp_definition::kComma));
      // The columns were saved with the template, so the map now opens without asking for a sample
      // file.
      dlg.Click("Map...", [](UserDialog mapping) {
        EXPECT_THAT(mapping.Entries(kColumns),
                    ElementsAre("TITLE\t<->\tName", "COUNT\t<->\tPages"));
        mapping.Click("Cancel");
      });
      dlg.Click("Save");
    });
    list.Click("Export", archive, Completes("Export completed."));
    list.Click("OK");
  });
  // After the carriage return that ends the header come a blank for a record that is not deleted,
  // "Emma" filled up to 6 characters, and 474 set to the right in 4.
  EXPECT_THAT(FileContents(home / "out.dbf"), testing::EndsWith("\r Emma   474"));
  EXPECT_THAT(NamesOf(books), IsEmpty());
}

TEST_F(TemplateDialogsTest, ExportsTheItemsOfAViewEvenOfAMergedCategory) {
  const ClassNum comics = BuildClass("Comics", {{"Pages", FldType::kNumber}});
  const ClassNum reading = BuildMergedClass("Reading", {books, comics});
  BuildObj(books, "Emma", {{"Pages", "474"}});
  BuildObj(books, "Thin", {{"Pages", "12"}});
  BuildObj(comics, "Strip", {{"Pages", "3"}});
  for (const auto& [name, category] : {std::pair{"Books", books}, {"Reading", reading}}) {
    ImpTmpl tmpl{.name = name, .category = name};
    StoreImpTplMap(tmpl, category, {kNameFld, Fld(category, "Pages")});
    ASSERT_EQ(SaveNewImpTpl(tmpl), NewImpTplResult::kSaved);
  }
  // Pages are compared as numbers: 12 and 3 are below 99 and 474 is not, although as text "474"
  // would come before "99".
  QualRec filter{reading};
  filter.conds[0] = {.field = Fld(reading, "Pages"), .op = QualOp::kLessThan, .value = "99"};
  ASSERT_TRUE(OpenNewView(ViewType::kReport, filter));

  user.Menu("File", "Export > By View...", [&](UserDialog list) {
    // The view shows Reading, so the template for Books is not offered, even though Books is
    // merged into it.
    EXPECT_THAT(list.Entries(res::imp_templates::kList), ElementsAre("Reading"));
    list.Click("Export", ChoosesFile(file), Completes("Export completed."));
    list.Click("OK");
  });
  // Thin comes before Strip, so the items follow the order of the merged categories and not that
  // of their names.
  EXPECT_EQ(FileContents(file), "\"Thin\",\"12\"\r\n\"Strip\",\"3\"\r\n");
}

}  // namespace
}  // namespace vantrell
