// What the view windows need of the features above them. app/ fills these.
#pragma once

#include <vector>

#include "platform/os/hook.h"
#include "platform/os/program_state.h"
#include "shell/child_window.h"
#include "views/store/view_items.h"

namespace vantrell {

struct ViewHooks {
  // The Print command of each type of view; the arguments are the callee's own copies.
  Hook<void(ViewRec, ViewItems)> printBookView;
  Hook<void(ViewRec, ViewItems)> printReportView;
  Hook<void(ViewRec, ViewItems)> printGanttView;
  Hook<void(ViewRec, ViewItems, DayNum shown)> printCalView;
  Hook<bool(ObjRef)> itemHasRuleAlarm;  // Whether an Item Alarm agent watches it.
  Hook<void(ObjRef)> createLtr;
  Hook<void(const ChildSlot&, std::vector<ObjNum> inViewOrder)> printLtrsToAll;
  // With the telephone fields that the view shows, whether the item has them filled or not.
  Hook<void(ObjRef, const std::vector<FldNum>&)> dialFromView;
};

void DescribeHooks(auto& list, ViewHooks& hooks) {
  list("printBookView", hooks.printBookView);
  list("printReportView", hooks.printReportView);
  list("printGanttView", hooks.printGanttView);
  list("printCalView", hooks.printCalView);
  list("itemHasRuleAlarm", hooks.itemHasRuleAlarm);
  list("createLtr", hooks.createLtr);
  list("printLtrsToAll", hooks.printLtrsToAll);
  list("dialFromView", hooks.dialFromView);
}

inline ViewHooks viewHooks;
inline const HookSet viewHooksReset("viewHooks", viewHooks);

}  // namespace vantrell
