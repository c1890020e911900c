/*
 * Translates between the names kept in data.ini and the numbers of the open database. The category
 * is looked up first, as the fields are searched for within it.
 */
#include "engine/settings/todo_prefs.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/settings/ini_files.h"
#include "resources/strings/common.h"
#include "resources/strings/todo.h"

namespace vantrell {

ToDoPrefs ReadToDoPrefs() {
  const os::Profile section = DataIni(kStrSectionToDo);
  const ClassNum category =
      FindClassByName(GetIniStr(section, kStrKeyToDoCategory, kStrUsualToDoCategory));
  if (category == kNone) return {};
  const auto field = [&](const String& key) {
    // The key doubles as the usual field name, which GetIniStr() writes into the file when the
    // entry is empty.
    return FindFldByName(category, GetIniStr(section, key, key));
  };
  return {category, field(kStrKeyDueDate), field(kStrKeyPriority), field(kStrKeyCompleted)};
}

bool WriteToDoPrefs(const ToDoPrefs& prefs) {
  const os::Profile section = DataIni(kStrSectionToDo);
  // Without a category only its own entry is written; the field entries stay as they were.
  if (prefs.category == kNone) return section.SetText(kStrKeyToDoCategory, kStrNone);
  const auto write = [&](const String& key, FldNum field) {
    return section.SetText(key,
                           field == kNone ? kStrNone.str() : GetFldDispName(prefs.category, field));
  };
  // The first write that fails ends the chain, and entries before it stay written.
  return section.SetText(kStrKeyToDoCategory, GetClassEntry(prefs.category).name) &&
         write(kStrKeyDueDate, prefs.dueDate) && write(kStrKeyPriority, prefs.priority) &&
         write(kStrKeyCompleted, prefs.completed);
}

}  // namespace vantrell
