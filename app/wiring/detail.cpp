/*
 * Registers one window procedure for both adding and showing an item, and offers item windows,
 * dialing and the filter editor to other folders through hooks.
 */
#include "app/wiring/wiring.h"
#include "detail/dialing/dialer.h"
#include "detail/hooks.h"
#include "detail/item_windows.h"
#include "shell/child_windows.h"
#include "shell/hooks.h"
#include "views/filter/filter_dialogs.h"
#include "views/hooks.h"

namespace vantrell {

void WireDetail() {
  RegisterChildKind(ChildKind::kAddItem, ADDOBJECTPH2WNDPROC);
  RegisterChildKind(ChildKind::kItemDetail, ADDOBJECTPH2WNDPROC);
  // The wrapper drops the window that OpenObjDetailWnd returns.
  shellHooks.openObjDetailWnd = [](ObjRef item) { OpenObjDetailWnd(item); };
  viewHooks.dialFromView = DialFromView;
  detailHooks.editQualifier = EditQualifier;
}

}  // namespace vantrell
