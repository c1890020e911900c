// Texts of the tagged windows.
#pragma once

#include <array>

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrWindowTagged{530, "The current window is now tagged."};

// By the number of the window's kind; a kind without a name is not listed.
inline constexpr std::array<std::string_view, 12> kTagKindNames{
    "List View",   "Book View",    "Connection Diag.", "Report View",
    "Gantt Chart", "Calendar",     "Connection List",  "",
    "Item Detail", "General Help", "Outline",          "Connected Items"};

inline constexpr Message kMsgTagsFull{
    456, "The list of tagged items is full.  Untag some windows, and try again."};

}  // namespace vantrell
