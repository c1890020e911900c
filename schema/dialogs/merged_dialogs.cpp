/*
 * Collects the name and members of a merged category and then hands over to the dialog for its
 * fields, where the category is saved. The first dialog writes the name to a MergedClassWork and
 * the rest to a Members, which SetMembers() applies to the work once OK is accepted. Cancel in the
 * first dialog ends the whole run. A plain category made on the way through AddCandidate() is
 * saved at once and remains even then.
 */
#include "schema/dialogs/merged_dialogs.h"

#include "engine/schema/class_table.h"
#include "resources/dialogs/merged.h"
#include "resources/strings/schema.h"
#include "schema/dialogs/class_dialog.h"
#include "schema/dialogs/merged_fields_dialog.h"
#include "schema/dialogs/shared.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::merged;

struct Members {
  std::vector<ClassNum> categories;
  MergeChoice choice = MergeChoice::kAllFields;
};

// Must run after each change to the included list, as the button's state is what holds the number
// of members to kMaxMergedMembers.
void UpdateInclude(const Dialog& dlg) {
  dlg.Enable({kInclude}, dlg.List(kIncluded).Count() < kMaxMergedMembers);
}

void FillMemberLists(const Dialog& dlg, const MergeDef& def) {
  for (const ClassNum category : ListClasses()) {
    // Merged categories appear in neither list, so one cannot become a member of another.
    if (IsMergedClass(category)) continue;
    const bool isMember = std::ranges::count(def.members, category) > 0;
    dlg.List(isMember ? kIncluded : kExcluded).Add(GetClassEntry(category).name, category);
  }
  dlg.List(kIncluded).Select(0);
  dlg.List(kExcluded).Select(0);
  UpdateInclude(dlg);
}

void MoveSelected(const Dialog& dlg, ControlId from, ControlId to) {
  // A double click gets here without the button, so the limit is tested again through the button's
  // state.
  if (to == kIncluded && !dlg.Control(kInclude).IsEnabled()) return;
  if (!RequireSelection(dlg.List(from))) return;
  MoveListEntry(dlg.List(from), dlg.List(from).Selected(), dlg.List(to));
  UpdateInclude(dlg);
}

void AddCandidate(const Dialog& dlg) {
  const ClassNum added = OpenClassDlg(EditMode::kAdd);
  const ui::List excluded = dlg.List(kExcluded);
  // The new category joins the candidates, selected but not yet included. Add() gives the row to
  // select.
  if (added != kNone) excluded.Select(excluded.Add(GetClassEntry(added).name, added));
}

void TakeMembers(const Dialog& dlg, MergedClassWork& work, Members& members) {
  work.entry.name = dlg.Edit(kName).TrimmedText();
  // A whole new value, which also empties the categories. Otherwise an OK after a refused one
  // would append the same members again.
  members = {.choice = dlg.Checked(kAll) ? MergeChoice::kAllFields : MergeChoice::kCommonNames};
  for (int index = 0; index < dlg.List(kIncluded).Count(); ++index) {
    members.categories.push_back(dlg.List(kIncluded).DataAt(index));
  }
  if (Passes(work.CheckName(work.entry.name), dlg, kName) &&
      Passes(CheckMembers(members.categories))) {
    dlg.End(ui::kDialogAccepted);
  }
}

void ADDNEWMERGEDDLG(Dialog& dlg, MergedClassWork& work, Members& members) {
  if (work.mode != EditMode::kAdd) {
    dlg.SetText(work.IsEdit() ? kStrEditMergedCaption : kStrCopyMergedCaption);
    // The choice of how to merge fields is open only for a new merged category.
    dlg.Enable({kMergeGroup}, false);
  }
  dlg.Edit(kName).Set(work.entry.name, kMaxTypedClassName);
  dlg.Check(kAll);
  FillMemberLists(dlg, work.def);
  dlg.Focus(kName);

  const auto include = [&] { MoveSelected(dlg, kExcluded, kIncluded); };
  const auto exclude = [&] { MoveSelected(dlg, kIncluded, kExcluded); };
  dlg.On(kInclude, include);
  dlg.OnDoubleClick(kExcluded, include);
  dlg.On(kExclude, exclude);
  dlg.OnDoubleClick(kIncluded, exclude);
  dlg.On(kAddCategory, [&] { AddCandidate(dlg); });
  dlg.On(kOk, [&] { TakeMembers(dlg, work, members); });
}

}  // namespace

void OpenMergedDlgs(EditMode mode, ClassNum category) {
  MergedClassWork work = BeginMergedWork(mode, category);
  Members members;
  // Room is tested first, so the dialog does not open when there is none.
  if (!HasRoomFor(mode) ||
      DISPLAYDLGPARAM(kDialog, ADDNEWMERGEDDLG, work, members) == ui::kDialogCancelled)
    return;
  // Has to come before the next dialog, which lists the work's items and shows a row for each
  // member.
  SetMembers(work, members.categories, members.choice);
  OpenMergedFieldsDlg(work);
}

}  // namespace vantrell
