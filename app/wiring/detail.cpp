#include "app/wiring/wiring.h"
#include "detail/item_windows.h"
#include "shell/child_windows.h"
#include "shell/hooks.h"

namespace vantrell {

void WireDetail() {
  RegisterChildKind(ChildKind::kAddItem, ADDOBJECTPH2WNDPROC);
  RegisterChildKind(ChildKind::kItemDetail, ADDOBJECTPH2WNDPROC);
  shellHooks.openObjDetailWnd = [](ObjRef item) { OpenObjDetailWnd(item); };
}

}  // namespace vantrell
