// fonts.pim gives every face that the database uses a small number. The table is read whole and
// served from memory.
#pragma once

#include <optional>
#include <string_view>

#include "engine/records/font_rec.h"

namespace vantrell {

// Reads the open database's table, creating the file when it is missing.
bool LoadFontTable();

// The number of an equal record, which is added when there is none; kNone when that fails.
int FindFontRec(const FontRec& record);
std::optional<FontRec> GetFontRec(int index);

// The interface face: what new layouts and prints start with, and what stands in for a missing
// record.
inline constexpr std::string_view kInterfaceFace = "Arial";
FontRec DefaultFontRec();
int GetDefaultFontIdx();
constexpr int GetDefaultFontSize() {
  return 80;
}

// The one bold interface font, of the default size: the status bar, the buttons of item windows
// and of the form designer, and the values of a form's fields that have no font of their own.
inline constexpr FontSpec kBoldUiFont{kNone, GetDefaultFontSize(), kFontBold};

}  // namespace vantrell
