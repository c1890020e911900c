// The commands Create Letter and Print Letters To All.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/broadcast.h"
#include "shell/child_window.h"

namespace vantrell {

struct LtrView {
  ViewNum slot = kNone;
  ChildKind kind = ChildKind::kReport;
};

// What the last letter was made for. A word processor asks for it by DDE while it merges.
inline std::variant<std::monostate, ObjRef, LtrView> LtrContext;

// The context forgets an item or a saved view that is deleted, so that nobody is told of
// whatever takes its number next.
void FollowLtrContext(const PimMsg& message);
void ForgetLtrView(ViewNum slot);

void CreateLtr(ObjRef item);
void PrintLtrsToAll(const ChildSlot& window, std::vector<ObjNum> items);

}  // namespace vantrell
