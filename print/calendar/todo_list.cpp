/*
 * Reads the preferred category and fields, keeps the items due from the first day to the last,
 * sorts them and reduces each to its due day, its name and two short marks. Without a due field of
 * the date type there is no list at all.
 */
#include "print/calendar/todo_list.h"

#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/query/sort.h"
#include "engine/schema/class_table.h"
#include "engine/settings/todo_prefs.h"
#include "platform/os/text.h"

namespace vantrell {

std::optional<ToDoList> LoadToDoList(DayNum from, DayNum to) {
  const auto [category, due, priority, completed] = ReadToDoPrefs();
  if (!GetFldDesc(category, due).Is(FldType::kDate)) return std::nullopt;

  const auto dueDay = [&](ObjNum item) -> DayNum {
    return GetObjFldShort(category, item, due).value_or(kNoDate);
  };
  ObjSet inRange;
  for (const ObjNum item : GetObjsInOrder(category)) {
    inRange.Set(item, dueDay(item) >= from && dueDay(item) <= to);
  }
  SortKeys keys;
  // A field that is not set is skipped without leaving a gap, so the keys after it move up.
  for (auto key = keys.begin(); const FldNum field : {due, completed, priority, kNameFld}) {
    if (field != kNone) (key++)->field = field;
  }

  const auto initial = [&](FldNum field) { return Left(GetFldDesc(category, field).name, 1); };
  ToDoList list{{kNoDate, initial(priority), initial(completed), GetClassEntry(category).name}};
  for (const ObjNum item : SortObjs(category, keys, inRange).items) {
    const auto mark = [&](FldNum field) {
      return Left(GetObjFldText(category, item, field).value_or(""), 1);
    };
    list.items.push_back(
        {dueDay(item), mark(priority), mark(completed), GetObjName(category, item)});
  }
  return list;
}

}  // namespace vantrell
