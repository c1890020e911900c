// The commands Create Letter and Print Letters To All.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/broadcast.h"
#include "platform/os/program_state.h"
#include "shell/child_window.h"

namespace vantrell {

struct LtrView {
  ViewNum slot = kNone;
  ChildKind kind = ChildKind::kReport;
};

// An item that a letter was made for, kept in its own category's numbers: those of a merged
// category shift when a member grows.
struct LtrItem {
  ClassNum category = kNone;  // The letter's, perhaps a merged one.
  ObjRef own;

  static LtrItem For(ObjRef item);
  // Its number in the letter's category; kNone once the category no longer shows it.
  ObjNum Number() const;
};

// What the last letter was made for. A word processor asks for it by DDE while it merges.
inline std::variant<std::monostate, LtrItem, LtrView> LtrContext;
inline const StateReset ltrContextReset = StateReset::ToStart(LtrContext);

// The context forgets an item or a saved view that is deleted, so that nobody is told of
// whatever takes its number next.
void FollowLtrContext(const PimMsg& message);
void ForgetLtrView(ViewNum slot);

void CreateLtr(ObjRef item);
void PrintLtrsToAll(const ChildSlot& window, std::vector<ObjNum> items);

}  // namespace vantrell
