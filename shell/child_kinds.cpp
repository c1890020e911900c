/*
 * Holds one table row for each kind of child window and finds rows by kind. Names, icons and sizes
 * are there from the start, while a kind's procedure is null until RegisterChildKind sets it,
 * which must happen before such a window is opened.
 */
#include "shell/child_kinds.h"

#include "platform/os/program_state.h"
#include "resources/pictures/shell.h"
#include "resources/strings/shell.h"
#include "shell/child_windows.h"

namespace vantrell {
namespace {

std::array<ChildKindInfo, 8> kinds{{
    {ChildKind::kBook, kStrKindBook, kIconBookWindow, {78, 24}},
    {ChildKind::kReport, kStrKindReport, kIconReportWindow, {60, 18}},
    {ChildKind::kGantt, kStrKindGantt, kIconGanttWindow, {68, 20}},
    {ChildKind::kCalendar, kStrKindCalendar, kIconCalendarWindow, {94, 27}},
    {ChildKind::kAddItem, kStrKindAddItem, kIconItemWindow, {60, 20}},
    {ChildKind::kItemDetail, kStrKindItemDetail, kIconItemWindow, {60, 20}},
    {ChildKind::kTaggedWindows, kStrKindTaggedWindows, kIconTagWindow, {74, 19}},
    {ChildKind::kLetterTemplate, kStrKindLetterTemplate, kIconLetter, {74, 24}},
}};

const StateReset reset = StateReset::ToStart(kinds);

}  // namespace

const ChildKindInfo* FindChildKind(ChildKind kind) {
  const auto found = std::ranges::find(kinds, kind, &ChildKindInfo::kind);
  // The pointer leads into the static table, so it stays valid and shows a procedure registered
  // later.
  return found == kinds.end() ? nullptr : &*found;
}

void RegisterChildKind(ChildKind kind, ChildProc procedure) {
  // The kind must have a row, as the search result is used directly.
  std::ranges::find(kinds, kind, &ChildKindInfo::kind)->procedure = procedure;
}

std::string_view ChildKindName(ChildKind kind) {
  const ChildKindInfo* info = FindChildKind(kind);
  return info ? info->name : "";
}

}  // namespace vantrell
