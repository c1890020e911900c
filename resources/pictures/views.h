// The icons of views. A saved view knows a built-in icon by its place in the list, from 1.
#pragma once

#include <array>

#include "platform/ui/picture.h"

namespace vantrell {

// Names the pictures for the four kinds of view, for the two scroll arrows and for the list of
// built-in icons. The first six are used by name and may be reordered freely, but the list is used
// by position.
inline constexpr ui::Icon kIconBookView{"vantrell-book"};
inline constexpr ui::Icon kIconReportView{"vantrell-report"};
inline constexpr ui::Icon kIconCalendarView{"vantrell-calendar"};
inline constexpr ui::Icon kIconGanttView{"vantrell-gantt"};

inline constexpr ui::Icon kIconScrollUp{"go-up"};
inline constexpr ui::Icon kIconScrollDown{"go-down"};

// The order is part of the saved data: place 1 is kViewIcons[0], and place 16 is kViewIcons[15],
// "folder-blue". Inserting, removing or moving an entry would give saved views another picture, so
// add new ones at the end and raise the 34 to match.
inline constexpr std::array<ui::Icon, 34> kViewIcons{{
    {"preferences-system-users"},
    {"preferences-desktop-user"},
    {"x-office-address-book"},
    {"x-office-calendar"},
    {"preferences-system-time"},
    {"preferences-desktop-notification-bell"},
    {"preferences-system-network-server-mail"},
    {"preferences-kde-connect"},
    {"applications-office"},
    {"x-office-document"},
    {"x-office-spreadsheet"},
    {"x-office-presentation"},
    {"preferences-releasenotes"},
    {"financial-schedule"},
    {"accessories-calculator"},
    {"folder-blue"},
    {"folder-green"},
    {"folder-yellow"},
    {"folder-red"},
    {"folder-violet"},
    {"folder-favorites"},
    {"user-home"},
    {"applications-internet"},
    {"preferences-desktop-locale"},
    {"applications-education"},
    {"applications-science"},
    {"applications-engineering"},
    {"applications-development"},
    {"applications-graphics"},
    {"applications-multimedia"},
    {"applications-games"},
    {"preferences-desktop-emoticons"},
    {"preferences-security"},
    {"preferences-desktop-search"},
}};

}  // namespace vantrell
