// Strings of detail forms.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies names, captions and button labels for detail forms, with a line for the audit trace.
// Numbers 324 and 325 also belong to Commands in calendar.h, so they identify a text only among
// Strings.
inline constexpr String kStrInitialFormName{324, "Initial Form"};
inline constexpr String kStrInitialFormDescription{325, "Form created by Vantrell"};
inline constexpr String kStrAuditMergedFormFile{
    5529, "Attempt to really open merged .LYT Contact technical support."};
inline constexpr String kStrAutoSelect{0, "Auto-Select"};
inline constexpr String kStrRecurringItemBox{0, "&Recurring Item"};

// Ends in a dash and a space, ready for a form's name: "Edit Detail Form - Initial Form".
inline constexpr String kStrEditFormCaption{454, "Edit Detail Form - "};
inline constexpr String kStrCopyFormCaption{455, "Copy Detail Form - "};

inline constexpr String kStrNewFormName{467, "<New Detail Form>"};
inline constexpr String kStrSaveArrangement{479, "&Save Arrangement"};

}  // namespace vantrell
