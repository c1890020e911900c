/*
 * Lists the fields of a merged category and saves the category on OK. Add, Edit and Delete change
 * the caller's MergedClassWork, and after each accepted change the list is built again from it. An
 * item is a field or a connection, and for each member it holds the number of the field that
 * supplies it, or kNone. The single-item dialog shows these as one combo box per member.
 */
#include "schema/dialogs/merged_fields_dialog.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "platform/ui/application.h"
#include "resources/dialogs/merged.h"
#include "resources/strings/common.h"
#include "resources/strings/schema.h"
#include "schema/dialogs/shared.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"

namespace vantrell {
namespace {

using res::merged_fields::kFields;

void FillMemberRow(const Dialog& dlg, int row, ClassNum member, FldNum mapped) {
  using namespace res::merged_field;
  const ui::Combo choices = dlg.Combo(kFirstChoice + row);
  const FldTable& fields = GetClassFlds(member);
  dlg.Label(kFirstMember + row)
      .SetText(member == kNone ? kStrNone.str() : GetClassEntry(member).name);
  // The dialog has a row for each possible member, and those beyond the actual ones are greyed.
  dlg.Enable({kFirstMember + row, kFirstChoice + row}, member != kNone);
  FillFldList(choices, fields, kTypeInCategoryDialog);
  for (const LinkNum end : ListClassLinks(member, MergedTargets::kLeaveOut)) {
    // A connection is listed under the number of its field in the member, so each entry of the
    // combo box carries a field number, whichever kind it is.
    choices.Add(GetLinkDispName(end), FindLinkFld(fields, end));
  }
  // Inserted once the others are in, so that it stands on top. It means that this member supplies
  // nothing, and it is the entry that a mapped value of kNone finds.
  choices.Insert(0, kStrNone, kNone);
  SelectDataOrFirst(choices, mapped);
}

void ADDMERGEDFIELDDLG(Dialog& dlg, MergedClassWork& work, MergedItem& item) {
  using namespace res::merged_field;
  const std::string name = MergedItemName(work, item);
  // An empty name marks an item not yet defined, for which the template's own caption stays.
  if (!name.empty()) dlg.SetText(kStrEditMergedFldCaption);
  dlg.Edit(kName).Set(name, kMaxSchemaName);
  for (int row = 0; row < kMaxMergedMembers; ++row) {
    FillMemberRow(dlg, row, work.def.members[row], MergedItemFlds(work, item)[row]);
    // The name is always the members' names.
    if (item == kNameFld) dlg.Enable({kFirstChoice + row}, false);
  }
  dlg.Focus(kName);
  dlg.On(kOk, [&] {
    MemberFlds chosen;
    // Reads the disabled rows as well, so each place in chosen gets a value.
    for (int row = 0; row < kMaxMergedMembers; ++row) {
      chosen[row] = dlg.Combo(kFirstChoice + row).SelectedData();
    }
    const StoredMergedItem stored =
        StoreMergedItem(work, item, dlg.Edit(kName).TrimmedText(), chosen);
    // Taken over even when there is an objection, so that another OK works on the item the first
    // one gave. The reference also tells DefineItem() which row to select.
    item = stored.item;
    if (Passes(stored.objection)) dlg.End(ui::kDialogAccepted);
  });
}

void FillMergedFldList(const Dialog& dlg, const MergedClassWork& work, MergedItem selected) {
  const ui::List list = dlg.List(kFields);
  list.Clear();
  for (const MergedItem item : ListMergedItems(work)) list.Add(MergedItemText(work, item), item);
  SelectDataOrFirst(list, selected);
}

// Serves both Add, with a free slot, and Edit, with the selected item. Either may come as kNone,
// which ends it here. The dialog can change the local item, and the list then selects the new
// value.
void DefineItem(const Dialog& dlg, MergedClassWork& work, MergedItem item) {
  if (item == kNone) return;
  // One layout serves fields and connections, with the label chosen to suit.
  const DialogTemplate layout =
      res::merged_field::DialogFor(IsLinkItem(work, item) ? kStrLinkNameLabel : kStrFldNameLabel);
  if (DISPLAYDLGPARAM(layout, ADDMERGEDFIELDDLG, work, item) != ui::kDialogCancelled)
    FillMergedFldList(dlg, work, item);
}

MergedItem SelectedItem(const Dialog& dlg) {
  return RequireSelection(dlg.List(kFields)) ? dlg.List(kFields).SelectedData() : kNone;
}

void DeleteItem(const Dialog& dlg, MergedClassWork& work) {
  const MergedItem item = SelectedItem(dlg);
  // Both refusals come before the confirmation, so the question is put only for an item that may
  // go.
  if (item == kNone || !MayDeleteFld(item)) return;
  if (!ConfirmDeleteFld(work, MergedItemText(work, item))) return;
  DeleteMergedItem(work, item);
  FillMergedFldList(dlg, work, kNone);
}

Objection SaveWithHourglass(const MergedClassWork& work) {
  // Kept until the return, so the cursor shows for as long as the save takes.
  const ui::WaitCursor hourglass;
  return SaveMergedWork(work);
}

void MERGEDFIELDSDLG(Dialog& dlg, MergedClassWork& work) {
  using namespace res::merged_fields;
  if (work.IsEdit()) dlg.SetText(kStrEditMergedFldsCaption);
  dlg.Label(kName).SetText(work.entry.name);
  FillMergedFldList(dlg, work, kNone);

  const auto edit = [&] { DefineItem(dlg, work, SelectedItem(dlg)); };
  dlg.On(kAdd, [&] { DefineItem(dlg, work, RequireFreeFldSlot(work.fields)); });
  dlg.On(kEdit, edit);
  dlg.OnDoubleClick(kFields, edit);
  dlg.On(kDelete, [&] { DeleteItem(dlg, work); });
  dlg.On(kClarify, [&] { EditClarifyField(work.entry, work.fields); });
  dlg.On(kOk, [&] {
    // An objection leaves the dialog open and the work in place, so the user can correct it and
    // press OK again.
    if (Passes(SaveWithHourglass(work))) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

void OpenMergedFieldsDlg(MergedClassWork& work) {
  DISPLAYDLGPARAM(res::merged_fields::kDialog, MERGEDFIELDSDLG, work);
}

}  // namespace vantrell
