// fonts.pim gives every face that the database uses a small number. The table is read whole and
// served from memory.
#pragma once

#include <optional>

#include "engine/records/font_rec.h"

namespace vantrell {

// Reads the open database's table, creating the file when it is missing.
bool LoadFontTable();

// The number of an equal record, which is added when there is none; kNone when that fails.
int FindFontRec(const FontRec& record);
std::optional<FontRec> GetFontRec(int index);

// The interface face: what new layouts start with, and what stands in for a missing record.
FontRec DefaultFontRec();
int GetDefaultFontIdx();
constexpr int GetDefaultFontSize() {
  return 80;
}

}  // namespace vantrell
