/*
 * Reads and rewrites the calendar record of a category. The file is opened for each call and no
 * copy stays in memory, so an edit reads the record, alters a copy and stores it whole. Dropping
 * and clearing only take settings away, while Fitted() chooses fields again and works out anew
 * whether the record is in force.
 */
#include "engine/schema/calendar_map.h"

#include "engine/files/record_file.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "resources/strings/calendar_fields.h"

namespace vantrell {
namespace {

// Applies an edit to a category's record and stores the record if that changed it.
bool EditCalLyt(ClassNum category, auto edit) {
  // A record that cannot be read makes the edit fail, while an edit that changes nothing succeeds
  // without a write.
  const std::optional<CalLyt> stored = ReadCalLyt(category);
  if (!stored) return false;
  CalLyt edited = *stored;
  edit(edited);
  return edited == *stored || SaveCalLyt(category, edited);
}

CalLyt Fitted(CalLyt layout, ClassNum category) {
  layout.inForce = true;
  // One field that is not mandatory is enough to put the record out of force: date and start
  // mandatory but end optional gives false. The field is replaced first, so the test applies to
  // the one finally chosen.
  const auto fit = [&](FldNum& field, FldType type, std::string_view name) {
    if (!GetFldDesc(category, field).Is(type)) field = FindFldByNameType(category, type, name);
    layout.inForce &= GetFldDesc(category, field).Has(kFldMandatory);
  };
  fit(layout.dateField, FldType::kDate, kStrDateFld);
  fit(layout.startField, FldType::kTime, kStrStartTimeFld);
  fit(layout.endField, FldType::kTime, kStrEndTimeFld);
  return layout;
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

bool CreateMissingCalLytFile() {
  if (os::Exists(DataFilePath(kCalendarFile))) return true;
  auto file = RecordFile<CalLyt>::Open(kCalendarFile, DataMode::kCreate);
  if (!file) return false;
  for (const ClassNum category : ListClasses()) {
    if (!file->Write(category, {})) return false;
  }
  return true;
}

bool InitCalLyt(ClassNum category) {
  return SaveCalLyt(category, Fitted({}, category));
}

bool FixCalLyt(ClassNum category) {
  // An unreadable record counts as a blank one, so all three fields are then looked up by name.
  return SaveCalLyt(category, Fitted(ReadCalLyt(category).value_or(CalLyt()), category));
}

bool ClearCalLyt(ClassNum category) {
  return EditCalLyt(category, [](CalLyt& layout) { layout.inForce = false; });
}

bool DropCalLytFld(ClassNum category, FldNum field) {
  return EditCalLyt(category, [&](CalLyt& layout) {
    // A record that is not in force keeps its field numbers, the further fields included.
    if (!layout.inForce) return;
    for (FldNum* needed : {&layout.dateField, &layout.startField, &layout.endField}) {
      if (*needed != field) continue;
      *needed = kNone;
      layout.inForce = false;
    }
    // Losing a further field leaves the record in force, unlike losing one of the three above.
    std::ranges::replace(layout.furtherFields, field, kNone);
  });
}

bool DropCalLytColor(ClassNum category, int colorTemplate) {
  return EditCalLyt(category, [&](CalLyt& layout) {
    if (layout.colorTemplate == colorTemplate) layout.colorTemplate = kNone;
  });
}

}  // namespace vantrell
