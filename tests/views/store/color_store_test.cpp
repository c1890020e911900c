/*
 * Tests how color templates are stored: unique names, reuse of freed records, failed writes, and
 * removal when the items, field, link or class they depend on go away. Make builds a template in
 * memory, Add saves it and returns its record number, and Names joins the listed names in order,
 * so one-letter names make the state of the file easy to compare.
 */
#include "views/store/color_store.h"

#include <gmock/gmock.h>

#include "engine/files/record_file.h"
#include "engine/schema/link_table.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"
#include "views/store/default_view.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using namespace testing;

class ColorStoreTest : public DatabaseTest {
 protected:
  // The member initializers below run before this body, so the classes and the link exist by the
  // time the directory is loaded.
  ColorStoreTest() { LoadViewDirectory(); }

  ColorTmpl Make(const std::string& name, const std::string& field = "Done") const {
    ColorTmpl tmpl = NewColorTmpl(tasks, Fld(tasks, field));
    tmpl.name = name;
    return tmpl;
  }

  static int Add(const ColorTmpl& tmpl) {
    EXPECT_EQ(AddColorTmpl(tmpl), ColorSave::kSaved);
    return FindColorTmpl(tmpl.name);
  }

  static std::string Names() {
    std::string names;
    for (const StoredColorTmpl& stored : ListColorTmpls()) names += stored.tmpl.name;
    return names;
  }

  const ClassNum people = BuildClass("People");
  const ClassNum tasks =
      BuildClass("Tasks", {{"Due", FldType::kDate}, {"Done", FldType::kCheckBox}});
  const LinkNum owner = BuildLink(tasks, "Owner", people, "Owns");
};

TEST_F(ColorStoreTest, KeepsNamesUniqueAndReusesRecords) {
  EXPECT_EQ(Add(Make("a")), 0);
  // Names that differ only in case count as different.
  EXPECT_EQ(Add(Make("A")), 1);
  EXPECT_EQ(AddColorTmpl(Make("a")), ColorSave::kNameTaken);
  EXPECT_EQ(WriteColorTmpl(1, Make("a")), ColorSave::kNameTaken);
  // A record may be written again under its own name; only another record's name is refused.
  EXPECT_EQ(WriteColorTmpl(1, Make("A", "Owner People")), ColorSave::kSaved);
  EXPECT_EQ(ReadColorTmpl(1), Make("A", "Owner People"));
  {
    const FullDisk full;
    EXPECT_EQ(AddColorTmpl(Make("b")), ColorSave::kDiskError);
    // Deleting needs a write too, so it fails while the disk is full and leaves the template in
    // place for the next step.
    EXPECT_FALSE(DelColorTmpl(0));
  }
  EXPECT_TRUE(DelColorTmpl(0));
  EXPECT_EQ(Add(Make("b")), 0);
  // Records 0 and 1 are in use, so this fills the file up to its limit.
  for (int n = 2; n < kMaxColorTmpls; ++n) Add(Make(std::to_string(n)));
  EXPECT_EQ(AddColorTmpl(Make("c")), ColorSave::kFileFull);
}

TEST_F(ColorStoreTest, PassesOverARecordWithAColourOutsideThePalette) {
  ColorTmpl damaged = Make("a");
  damaged.slots[0].color = ColorTmpl::kColors;
  // Written straight to the record file, with a color one past the last valid one. The record is
  // not listed, yet its place is not reused, so b goes to record 1.
  ASSERT_TRUE(RecordFile<ColorTmpl>::Open(kColorFile, DataMode::kCreate)->Write(0, damaged));
  EXPECT_EQ(Add(Make("b")), 1);
  EXPECT_EQ(Names(), "b");
}

TEST_F(ColorStoreTest, ATemplateGoesWithItsLastItemOnly) {
  ColorTmpl named = Make("a", "Owner People");
  named.slots[0].value = 4;
  named.slots[3].value = 5;
  auto view = std::get<ViewRec>(MakeDefaultViewRec(ViewType::kGantt, {tasks}));
  view.name = "Plan";
  view.SetColorTemplate(Add(named));
  const ViewNum slot = AddViewRec(view);
  Add(Make("b", "Owner People"));

  // The values 4 and 5 stand for people, so the same numbers dropped from tasks must change
  // nothing.
  DropObjSetFromColorTpls(tasks, {4, 5});
  DropObjSetFromColorTpls(people, {4});
  EXPECT_EQ(ReadColorTmpl(0)->slots[0].value, kNone);
  EXPECT_EQ(Names(), "ab");
  // This was the last item, so the template goes and the saved view that used it is reset. The
  // template b never had an item and stays.
  DropObjSetFromColorTpls(people, {5});
  EXPECT_EQ(Names(), "b");
  EXPECT_EQ(ReadSavedView(slot)->ColorTemplate(), kNone);
}

TEST_F(ColorStoreTest, TemplatesGoWithTheirFieldConnectionOrCategory) {
  Add(Make("a"));
  Add(Make("b", "Owner People"));
  DelColorTplsOfClass(people);
  DelColorTplsOfLink(OtherEnd(owner));
  EXPECT_EQ(Names(), "a");
  Add(Make("c", "Owner People"));
  // Removes a, which is based on Done, and leaves c, which is based on the link.
  DelColorTplsOfFld(tasks, Fld(tasks, "Done"));
  EXPECT_EQ(Names(), "c");
  DelColorTplsOfClass(tasks);
  EXPECT_EQ(Names(), "");
}

}  // namespace
}  // namespace vantrell
