// What is fixed for each kind of child window.
#pragma once

#include "shell/child_window.h"

namespace vantrell {

struct ChildKindInfo {
  ChildKind kind;
  std::string_view name;
  ui::Icon icon;
  ui::Size chars;  // The first size, in characters and lines of the host's font.
  ChildProc procedure = nullptr;
};

// Null for a number that is no kind.
const ChildKindInfo* FindChildKind(ChildKind kind);

}  // namespace vantrell
