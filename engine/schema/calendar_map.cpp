#include "engine/schema/calendar_map.h"

#include "engine/files/record_file.h"

namespace vantrell {
namespace {

// Applies an edit to a category's record and stores the record if that changed it.
bool EditCalLyt(ClassNum category, auto edit) {
  const std::optional<CalLyt> stored = ReadCalLyt(category);
  if (!stored) return false;
  CalLyt edited = *stored;
  edit(edited);
  return edited == *stored || SaveCalLyt(category, edited);
}

}  // namespace

std::optional<CalLyt> ReadCalLyt(ClassNum category) {
  const auto file = RecordFile<CalLyt>::Open(kCalendarFile, DataMode::kRead);
  return file ? file->Read(category) : std::nullopt;
}

bool SaveCalLyt(ClassNum category, const CalLyt& layout) {
  auto file = RecordFile<CalLyt>::Open(kCalendarFile, DataMode::kCreate);
  return file && file->Write(category, layout);
}

bool ClearCalLyt(ClassNum category) {
  return EditCalLyt(category, [](CalLyt& layout) { layout.inForce = false; });
}

bool DropCalLytFld(ClassNum category, FldNum field) {
  return EditCalLyt(category, [&](CalLyt& layout) {
    if (!layout.inForce) return;
    for (FldNum* needed : {&layout.dateField, &layout.startField, &layout.endField}) {
      if (*needed != field) continue;
      *needed = kNone;
      layout.inForce = false;
    }
    std::ranges::replace(layout.furtherFields, field, kNone);
  });
}

bool DropCalLytColor(ClassNum category, int colorTemplate) {
  return EditCalLyt(category, [&](CalLyt& layout) {
    if (layout.colorTemplate == colorTemplate) layout.colorTemplate = kNone;
  });
}

}  // namespace vantrell
