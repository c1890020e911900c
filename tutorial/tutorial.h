// The tutorial database: the affairs of Fernhollow Gardens, a small firm of garden designers, in
// the first days of the year 2000. Every person and company in it is invented.
//
// Each step adds to the open database, and finds what earlier steps made by name.
#pragma once

#include <string_view>

#include "engine/types.h"
#include "platform/os/path.h"

namespace vantrell::tutorial {

void AddCategories();
void AddItems(const Path& itemsDir);
void AddForms();
void AddViews();
void AddLetters();
void AddAgents();
void SetPreferences();

// Of the forms' and the views' texts, in tenths of a point.
inline constexpr int kFontSize = 90;

// The colours used, by their places in the palette.
enum PaletteColor {
  kGreen = 1,
  kYellow = 2,
  kBlue = 3,
  kRed = 4,
  kCyan = 5,
  kMagenta = 6,
  kSilver = 8,
  kDarkGreen = 14,
  kNavy = 15,
};

// Ends the program, and with it the build, unless `done`.
void Require(bool done, std::string_view what);

// These require that there is one of the name.
ClassNum CategoryNamed(std::string_view name);
FldNum FieldNamed(ClassNum category, std::string_view name);
ViewNum ViewNamed(std::string_view name);

}  // namespace vantrell::tutorial
