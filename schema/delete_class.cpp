/*
 * Deletes a category after a question with No as its default and, if it is locked, a password,
 * then reports success in the status bar or failure in a box.
 */
#include "schema/delete_class.h"

#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "resources/messages/common.h"
#include "resources/strings/schema.h"
#include "schema/dialogs/shared.h"
#include "shell/messages.h"
#include "shell/status_bar.h"

namespace vantrell {

void ConfirmDeleteClass(ClassNum category, const Question& question) {
  // A copy, because the status message needs the name after the category is gone.
  const ClassEntry entry = GetClassEntry(category);
  if (!AskYesNoDefNo(question, entry.name)) return;
  if (entry.Has(kClassLocked) && !AskClassPassword(entry, kStrPasswordToDelete)) return;
  if (DeleteClass(category)) {
    SetStatusMsg(Format(kStrClassDeleted, entry.name));
  } else {
    ShowPimMsg(kMsgNotDeleted, kStrCategoryNoun.text);
  }
}

}  // namespace vantrell
