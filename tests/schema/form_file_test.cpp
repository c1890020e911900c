/*
 * Exercises the forms stored in a class's .LYT file: reserving and freeing slots, choosing a form
 * for an item, and keeping forms in step when fields, links, items or classes change. AddForm
 * derives a form from form 0 and stores it; tests then delete or edit something and read back the
 * filters and the class's auto-select flag. The last test turns to the font table and its own
 * file.
 */
#include "schema/forms/form_file.h"

#include "engine/files/data_file.h"
#include "engine/items/obj_delete.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_life.h"
#include "engine/settings/font_table.h"
#include "schema/editing/field_edit.h"
#include "schema/forms/form_choice.h"
#include "schema/forms/form_upkeep.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

class FormFileTest : public DatabaseTest {
 protected:
  // The classes below are default member initialisers, which run before this body, so both are
  // built before the upkeep is hooked.
  FormFileTest() { HookFormUpkeep(); }

  // Needs a free slot, since AllocFormSlot answers kNone once all are taken. The filter's category
  // and remaining conditions come over from form 0.
  FormNum AddForm(const QualCond& cond = {}, uint16_t flags = 0) {
    const FormNum slot = AllocFormSlot(books).value();
    DetailForm form = ReadForm(books, 0).value();
    form.header.name = "Form " + std::to_string(slot);
    form.header.flags = flags;
    form.header.filter.conds[0] = cond;
    EXPECT_TRUE(WriteForm(books, slot, form));
    return slot;
  }
  bool HasFilter(FormNum form) { return ReadFormHeader(books, form).value().HasFilter(); }
  bool AutoSelects() { return GetClassSpec(books).Has(kSpecAutoSelect); }
  // The field leaves the edit buffer first and the class only at SaveClassEdit.
  void DeleteFld(ClassNum category, FldNum field) {
    ClassEditBfr edit = BeginClassEdit(EditMode::kEdit, category).value();
    DeleteEditFld(edit, field);
    EXPECT_EQ(SaveClassEdit(edit).category, category);
  }

  const ClassNum books = BuildClass("Books", {{"Read", FldType::kCheckBox}});
  const ClassNum people = BuildClass("People", {{"Alive", FldType::kCheckBox}});
  const QualCond isRead{.field = kFirstUserFld, .op = QualOp::kChecked};
};

TEST_F(FormFileTest, SlotsAreReservedFoundAndFreed) {
  EXPECT_EQ(FindFormByName(books, "initial form"), 0);
  EXPECT_EQ(os::FileSize(DataFilePath(LytFileName(books))), 4200u);
  // Slot 0 holds the initial form. Each call must reserve its slot although no form is written, or
  // the next would answer the same number.
  for (FormNum form = 1; form < kMaxForms; ++form) EXPECT_EQ(AllocFormSlot(books), form);
  EXPECT_EQ(AllocFormSlot(books), kNone);
  EXPECT_THAT(ChooseAddForm(books)->candidates, ElementsAre(0));

  EXPECT_TRUE(DeleteForm(books, 4));
  // The other slots are still reserved, so only the freed 4 can come back. It holds the sole
  // filter in Books, so the flag comes and goes with it.
  EXPECT_EQ(AddForm(isRead), 4);
  EXPECT_TRUE(AutoSelects());
  EXPECT_TRUE(DeleteForm(books, 4));
  EXPECT_FALSE(AutoSelects());

  const ClassNum merged = BuildMergedClass("All", {books, people});
  EXPECT_FALSE(ReadFormHeaders(merged));
  EXPECT_FALSE(os::Exists(DataFilePath(LytFileName(merged))));
}

TEST_F(FormFileTest, ChoosesByFilterThenByDefault) {
  const ObjRef read{books, BuildObj(books, "Emma", {{"Read", "TRUE"}})};
  const ObjRef unread{books, BuildObj(books, "Ulysses")};
  AddForm(isRead);
  EXPECT_THAT(ChooseAddForm(books)->candidates, ElementsAre(0, 1));
  // Emma passes form 1's filter, which outranks the unfiltered form 0. Ulysses passes none, so
  // both forms remain.
  EXPECT_THAT(ChooseDetailForm(read)->candidates, ElementsAre(1));
  EXPECT_THAT(ChooseDetailForm(unread)->candidates, ElementsAre(0, 1));
  EXPECT_EQ(PickFormForObj(unread), 0);

  // A default narrows the choice only where no filter matches: form 2 is left alone for adding and
  // for Ulysses, while Emma keeps 1 and 2.
  AddForm(isRead, kFormAddDefault | kFormDetailDefault);
  EXPECT_THAT(ChooseAddForm(books)->candidates, ElementsAre(2));
  EXPECT_THAT(ChooseDetailForm(read)->candidates, ElementsAre(1, 2));
  EXPECT_THAT(ChooseDetailForm(unread)->candidates, ElementsAre(2));
  // The merged class has no forms, so those of Books serve; between candidates 1 and 2 the default
  // decides.
  EXPECT_EQ(PickFormForObj({BuildMergedClass("All", {books, people}), read.item}), 2);
}

TEST_F(FormFileTest, FiltersLoseWhatIsDeleted) {
  const LinkNum wrote = BuildLink(people, "Wrote", books, "By");
  const LinkNum by = OtherEnd(wrote);
  const ObjNum jane = BuildObj(people, "Jane");
  const FormNum own = AddForm(isRead);
  const FormNum byJane = AddForm({.link = by, .item = jane});
  // With a link set, the field belongs to the class at its far end: here kFirstUserFld is Alive of
  // People, not Read of Books.
  const FormNum byLiving = AddForm({.link = by, .field = kFirstUserFld, .op = QualOp::kChecked});
  const FormNum byAnyone = AddForm({.link = by});

  ASSERT_TRUE(DeleteObj(people, jane));
  EXPECT_FALSE(HasFilter(byJane));
  DeleteFld(books, kFirstUserFld);
  EXPECT_FALSE(HasFilter(own));
  // The deleted field had the same number but belonged to Books, so this filter stays.
  EXPECT_TRUE(HasFilter(byLiving));
  DeleteFld(people, kFirstUserFld);
  EXPECT_FALSE(HasFilter(byLiving));
  EXPECT_TRUE(HasFilter(byAnyone));
  // byAnyone names the link alone and holds the last filter, so the class flag falls with the
  // link.
  ASSERT_TRUE(DeleteLinkDef(wrote));
  EXPECT_FALSE(AutoSelects());
}

TEST_F(FormFileTest, ACopyGetsFormsThatFitIt) {
  const LinkNum by = BuildLink(books, "By", people, "Wrote");
  const FormNum named = AddForm({.field = kNameFld, .op = QualOp::kEqualTo, .value = "Emma"});
  const FormNum linked = AddForm({.link = by});
  ClassEditBfr edit = BeginClassEdit(EditMode::kCopy, books).value();
  edit.entry.name = "Films";
  // The slot and name stay but the type changes, so the check box's layout no longer fits; the
  // size of 15 by 1 below is the date's.
  StoreEditFld(edit, kFirstUserFld, {.name = "Read", .type = FldType::kDate});
  const ClassNum films = SaveClassEdit(edit).category;

  const FormSlots forms = ReadForms(films).value();
  EXPECT_EQ(forms[named].header.filter.category, films);
  EXPECT_TRUE(GetClassSpec(films).Has(kSpecAutoSelect));
  EXPECT_FALSE(forms[linked].header.HasFilter());
  EXPECT_EQ(forms[0].body[kFirstUserFld].size, (FormSize{15, 1}));
  EXPECT_FALSE(forms[0].body[Fld(books, "By People")].shown);
}

TEST_F(FormFileTest, AFailedRebuildIsReportedAndChangesNothing) {
  const FormSlots before = ReadForms(books).value();
  ClassEditBfr edit = BeginClassEdit(EditMode::kEdit, books).value();
  DeleteEditFld(edit, kFirstUserFld);
  // Created once the edit has begun, so that it is the save that meets the full disk.
  const FullDisk full("*.LYT*");
  EXPECT_EQ(SaveClassEdit(edit).trouble.value().message.number, 619);
  EXPECT_EQ(ReadForms(books), before);
}

TEST_F(FormFileTest, TheFontTableReusesEqualAndFreeRecords) {
  EXPECT_EQ(FindFontRec({"One"}), 0);
  EXPECT_EQ(FindFontRec({"Two", kFixedPitchFace}), 1);
  EXPECT_EQ(FindFontRec({"One"}), 0);
  std::string file = FileContents(DataFilePath(kFontFile));
  // Two records of 36 bytes after the first 6 make 78, so asking for One again added nothing.
  ASSERT_EQ(file.size(), 6u + 2 * 36);
  // A zero first byte marks record 0 as free. Reopening makes the table read the patched file; the
  // default font then takes record 0, and Two stays at index 1.
  file[6] = 0;
  PutFile(DataFilePath(kFontFile), file);
  Reopen();
  EXPECT_EQ(GetDefaultFontIdx(), 0);
  EXPECT_EQ(GetFontRec(1), (FontRec{"Two", kFixedPitchFace}));
  EXPECT_FALSE(GetFontRec(2));
}

}  // namespace
}  // namespace vantrell
