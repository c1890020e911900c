/*
 * Carries out the Category menu by passing each command to the dialog or deletion that does the
 * work. Commands on an existing category start from ActiveClass() and do nothing when it gives
 * kNone. Whether the category is merged then decides which dialog or question is used, or, for
 * connections, that nothing opens.
 */
#include "schema/commands.h"

#include "engine/schema/class_table.h"
#include "resources/messages/schema.h"
#include "schema/delete_class.h"
#include "schema/dialogs/class_dialog.h"
#include "schema/dialogs/link_dialogs.h"
#include "schema/dialogs/merged_dialogs.h"
#include "schema/hooks.h"
#include "shell/child_windows.h"

namespace vantrell {
namespace {

ClassNum ActiveClass() {
  const ChildSlot* child = ActiveChild();
  // A window can be active without standing for an existing category, so both are tested.
  return child && ClassExists(child->Category()) ? child->Category() : kNone;
}

void OpenActiveClass(EditMode mode) {
  const ClassNum category = ActiveClass();
  if (category == kNone) return;
  if (IsMergedClass(category)) {
    OpenMergedDlgs(mode, category);
  } else if (mode == EditMode::kCopy || !schemaHooks.itemWindowsStayOpen()) {
    OpenClassDlg(mode, category);
  }
}

}  // namespace

void AddClassCmd() {
  OpenClassDlg(EditMode::kAdd);
}

void AddMergedClassCmd() {
  OpenMergedDlgs(EditMode::kAdd);
}

void EditClassCmd() {
  OpenActiveClass(EditMode::kEdit);
}

void CopyClassCmd() {
  OpenActiveClass(EditMode::kCopy);
}

void DeleteClassCmd() {
  const ClassNum category = ActiveClass();
  if (category == kNone) return;
  ConfirmDeleteClass(category, IsMergedClass(category) ? kAskDeleteMergedClass : kAskDeleteClass);
}

void ConnectionsCmd() {
  const ClassNum category = ActiveClass();
  // The hook comes last, so it is called only for an existing plain category.
  if (category == kNone || IsMergedClass(category) || schemaHooks.itemWindowsStayOpen()) return;
  OpenConnectionsDlg(category);
}

}  // namespace vantrell
