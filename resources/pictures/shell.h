// The pictures of the main window.
#pragma once

#include "platform/ui/picture.h"

namespace vantrell {

// Names the pictures for the program, its commands, its window buttons and its kinds of window. An
// Icon here holds just a name, not an image; names such as document-print and edit-delete follow
// the freedesktop icon naming.
inline constexpr ui::Icon kIconProgram{"vantrell"};

inline constexpr ui::Icon kIconPrint{"document-print"};
inline constexpr ui::Icon kIconLayout{"view-file-columns"};
inline constexpr ui::Icon kIconSortOrder{"view-sort-ascending"};
inline constexpr ui::Icon kIconFilter{"view-filter"};
inline constexpr ui::Icon kIconAddAnyItem{"document-new"};
// The same picture as kIconAddLink in item_window.h, while kIconAddAnyItem has one of its own.
inline constexpr ui::Icon kIconAddItem{"list-add"};
inline constexpr ui::Icon kIconDeleteItem{"edit-delete"};
inline constexpr ui::Icon kIconDial{"call-start"};
inline constexpr ui::Icon kIconLetter{"mail-message-new"};

inline constexpr ui::Icon kIconRun{"system-run"};
inline constexpr ui::Icon kIconRestore{"window-restore"};
inline constexpr ui::Icon kIconClose{"window-close"};

inline constexpr ui::Icon kIconBookWindow{"view-pim-contacts"};
// Shares its picture with kIconPickLinks, so the picture alone does not tell the two uses apart.
inline constexpr ui::Icon kIconReportWindow{"view-list-details"};
inline constexpr ui::Icon kIconGanttWindow{"view-calendar-timeline"};
inline constexpr ui::Icon kIconCalendarWindow{"view-calendar"};
inline constexpr ui::Icon kIconItemWindow{"document-edit"};
inline constexpr ui::Icon kIconTagWindow{"tag"};

inline constexpr ui::Icon kIconFolder{"folder"};

}  // namespace vantrell
