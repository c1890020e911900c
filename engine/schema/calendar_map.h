// calendar.mlw: for each category, the fields that give an item's date and times, and whether
// saving an item checks it for time conflicts.
#pragma once

#include <array>
#include <optional>

#include "engine/types.h"

namespace vantrell {

struct CalLyt {
  static constexpr size_t kStoredSize = 28;

  bool inForce = false;
  FldNum dateField = kNone;
  FldNum startField = kNone;
  FldNum endField = kNone;
  int colorTemplate = kNone;
  std::array<FldNum, 2> furtherFields{kNone, kNone};
  bool checksConflicts = false;

  bool operator==(const CalLyt&) const = default;
};

void Layout(auto& io, CalLyt& layout) {
  io.Word(layout.inForce);
  for (FldNum* field : {&layout.dateField, &layout.startField, &layout.endField}) {
    io.Word(*field);
    io.Check(*field == kNone || IsFldNum(*field));
  }
  io.Word(layout.colorTemplate);
  io.FixedWord(kNone);
  for (FldNum& field : layout.furtherFields) io.Word(field);
  io.FixedWord(kNone);
  io.Reserved(2);
  io.Word(layout.checksConflicts);
  io.Reserved(2);
  io.FixedWord(5);
  io.Reserved(2);
}

[[nodiscard]] std::optional<CalLyt> ReadCalLyt(ClassNum category);
[[nodiscard]] bool SaveCalLyt(ClassNum category, const CalLyt& layout);

// A database without calendar.mlw gets one, with a new record for every category; an existing
// file is left as it is.
bool CreateMissingCalLytFile();
// For a new category: takes the fields named "Date", "Start Time" and "End Time". The settings are
// in force when all three exist and are mandatory.
bool InitCalLyt(ClassNum category);
// The category's fields changed: one that no longer suits gives way to the one of the usual name.
bool FixCalLyt(ClassNum category);
// The category is being deleted.
bool ClearCalLyt(ClassNum category);
// A field, or a colour template, was deleted.
bool DropCalLytFld(ClassNum category, FldNum field);
bool DropCalLytColor(ClassNum category, int colorTemplate);

}  // namespace vantrell
