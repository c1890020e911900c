// Which category is the to-do list of a printed day planner, and which of its fields it shows.
// They are kept by name in data.ini.
#pragma once

#include "engine/types.h"

namespace vantrell {

// kNone for each name that the database does not have.
struct ToDoPrefs {
  ClassNum category = kNone;
  FldNum dueDate = kNone;
  FldNum priority = kNone;
  FldNum completed = kNone;
};

ToDoPrefs ReadToDoPrefs();
[[nodiscard]] bool WriteToDoPrefs(const ToDoPrefs& prefs);

}  // namespace vantrell
