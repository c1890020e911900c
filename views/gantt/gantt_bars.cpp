/*
 * Turns the two date fields of a view's items into bars, in row order, together with their color
 * codes. The whole table is built once, after which single items can be moved, added or removed,
 * and the days it spans are derived from the bars on request.
 */
#include "views/gantt/gantt_bars.h"

#include <algorithm>

#include "engine/items/obj_fields.h"
#include "engine/values/date.h"

namespace vantrell {
namespace {

GanttBar ReadGanttBar(ObjRef ref, const GanttLyt& layout, int colorCode) {
  const auto read = [&](FldNum field) -> DayNum {
    return std::min<int>(GetObjFldShort(ref.category, ref.item, field).value_or(kNoDate), kLastDay);
  };
  // Puts the days in order and relies on kNoDate sorting before real days. Start 120 and end 100
  // give a bar from 100 to 120; with only 100 filled in, it runs from 100 to 100.
  const auto [early, late] = std::minmax({read(layout.startFld), read(layout.endFld)});
  return {ref.item, early == kNoDate ? late : early, late, colorCode};
}

}  // namespace

GanttTable BuildGanttBarTable(const ViewRec& view, std::span<const ObjNum> items) {
  const GanttLyt layout = view.Gantt();
  GanttTable table{ColorCoding(view)};
  table.bars.reserve(items.size());
  for (const ObjNum item : items) {
    const std::optional<int> code = table.colors.CodeOf(item);
    if (!code) table.colors = {};  // Every code is then blue, also those read so far.
    table.bars.push_back(ReadGanttBar({view.category(), item}, layout, code.value_or(0)));
  }
  return table;
}

void UpdGanttObj(GanttTable& table, const ViewRec& view, ObjNum item, int row) {
  // The old bar goes first, so that `row` is the final position and a moved item does not appear
  // twice. `row` may be at most the number of bars left.
  std::erase_if(table.bars, [&](const GanttBar& bar) { return bar.item == item; });
  if (row == kNone) return;
  const int code = table.colors.CodeOf(item).value_or(kUnconnectedSlot);
  table.bars.insert(table.bars.begin() + row,
                    ReadGanttBar({view.category(), item}, view.Gantt(), code));
}

DayRange GetGanttRange(const GanttTable& table) {
  // Starts inside out, so that the first bar sets both ends. If `to` is still kNoDate afterwards,
  // no bar was found.
  DayRange range{kLastDay, kNoDate};
  for (const GanttBar& bar : table.bars) {
    if (bar.start == kNoDate) continue;
    range = {std::min(range.from, bar.start), std::max(range.to, bar.end)};
  }
  if (range.to != kNoDate) return range;
  const DayNum today = GetToday();
  return {today, static_cast<DayNum>(std::min<int>(today + kDaysPerWeek, kLastDay))};
}

}  // namespace vantrell
