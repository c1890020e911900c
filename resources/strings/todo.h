// The to-do list's section of data.ini. A field's key is also its usual name.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrSectionToDo{6209, "ToDoPreferences"};
inline constexpr String kStrKeyToDoCategory{0, "Category"};
inline constexpr String kStrUsualToDoCategory{6210, "To-do"};
inline constexpr String kStrKeyDueDate{6211, "Due Date"};
inline constexpr String kStrKeyPriority{6212, "Priority"};
inline constexpr String kStrKeyCompleted{6213, "Completed"};

}  // namespace vantrell
