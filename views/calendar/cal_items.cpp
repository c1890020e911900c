/*
 * Turns the items of a view into dated entries and answers questions about them by plain scans.
 * Building and updating both read an item through `ReadCalItem`, with the colour coding that the
 * table holds. An item gets an entry even when it cannot be read, so that positions in the table
 * match those among the view's items.
 */
#include "views/calendar/cal_items.h"

#include <algorithm>

#include "engine/items/obj_fields.h"
#include "engine/values/date.h"

namespace vantrell {
namespace {

// Fails just when the item has no colour code to give. A missing date or time becomes kNoDate or
// kNoTime, and a date past kLastDay becomes kNoDate.
std::optional<CalItem> ReadCalItem(ObjRef ref, const CalViewLyt& layout,
                                   const ColorCoding& colors) {
  const std::optional<int> code = colors.CodeOf(ref.item);
  if (!code) return std::nullopt;
  const auto read = [&](FldNum field) { return GetObjFldShort(ref.category, ref.item, field); };
  const int date = read(layout.dateFld).value_or(kNoDate);
  return CalItem{.item = ref.item,
                 .date = date <= kLastDay ? static_cast<DayNum>(date) : kNoDate,
                 .start = read(layout.startTimeFld).value_or(kNoTime),
                 .end = read(layout.endTimeFld).value_or(kNoTime),
                 .colorCode = *code};
}

}  // namespace

CalTable BuildCalItemTable(const ViewRec& view, std::span<const ObjNum> items) {
  const CalViewLyt layout = view.Calendar();
  CalTable table{ColorCoding(view)};
  table.entries.reserve(items.size());
  for (const ObjNum item : items) {
    std::optional<CalItem> entry;
    // After the first failure no more items are read: `entry` stays empty, which keeps `complete`
    // false to the end.
    if (table.complete) entry = ReadCalItem({view.category(), item}, layout, table.colors);
    table.complete = entry.has_value();
    table.entries.push_back(entry.value_or(CalItem{item}));
  }
  return table;
}

void UpdCalItem(CalTable& table, const ViewRec& view, ObjNum item, int index) {
  // Removed first, since `index` counts without the old entry: to move C to 0, A B C becomes A B
  // and then C A B.
  std::erase_if(table.entries, [&](const CalItem& entry) { return entry.item == item; });
  if (index == kNone) return;
  const auto entry = ReadCalItem({view.category(), item}, view.Calendar(), table.colors);
  table.entries.insert(table.entries.begin() + index, entry.value_or(CalItem{item}));
}

std::vector<CalItem> CalItemsBetween(const CalTable& table, DayNum first, DayNum last) {
  std::vector<CalItem> found;
  std::ranges::copy_if(table.entries, std::back_inserter(found), [&](const CalItem& entry) {
    return entry.date != kNoDate && entry.date >= first && entry.date <= last;
  });
  std::ranges::stable_sort(found, {},
                           [](const CalItem& entry) { return std::pair(entry.date, entry.start); });
  return found;
}

// `from` itself does not count: with entries on days 10, 12 and 15, day 12 leads to 15 or back to
// 10.
DayNum FindItemDay(const CalTable& table, DayNum from, bool forward) {
  const auto isBefore = [&](DayNum a, DayNum b) { return forward ? a < b : a > b; };
  DayNum nearest = kNoDate;
  for (const CalItem& entry : table.entries) {
    if (entry.date == kNoDate || !isBefore(from, entry.date)) continue;
    if (nearest == kNoDate || isBefore(entry.date, nearest)) nearest = entry.date;
  }
  return nearest;
}

}  // namespace vantrell
