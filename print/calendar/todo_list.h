// The to-dos that a Day Planner prints beside the appointments, as Calendar Preferences names them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/types.h"

namespace vantrell {

// The marks are one character each, or empty.
struct ToDo {
  DayNum due = kNoDate;
  std::string priority;
  std::string completed;
  std::string name;
};

struct ToDoList {
  ToDo titles;              // The initials of the two fields, and the category's name.
  std::vector<ToDo> items;  // By due date, completed, priority and name.
};

// Those due within the days; nothing when the category or its due date field does not exist.
std::optional<ToDoList> LoadToDoList(DayNum from, DayNum to);

}  // namespace vantrell
