/*
 * Carries out the commands that add and delete items, from the first question to the closing
 * broadcast. Adding settles on a category, checks that it has room and hands over to
 * OpenAddObjWnd(). Deleting asks first and works under a wait cursor. It then looks in the store
 * for what has really gone, because a deletion may fail halfway, and broadcasts just that.
 */
#include "detail/item_commands.h"

#include <algorithm>

#include "detail/draft/prepared_item.h"
#include "detail/item_windows.h"
#include "detail/recurring/series.h"
#include "detail/recurring/series_commands.h"
#include "detail/window/obj_wnd.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_table.h"
#include "engine/schema/merged_map.h"
#include "engine/settings/prefs.h"
#include "platform/ui/application.h"
#include "resources/commands.h"
#include "resources/messages/common.h"
#include "resources/messages/item_window.h"
#include "resources/strings/common.h"
#include "resources/strings/item_window.h"
#include "schema/class_chooser.h"
#include "shell/child_windows.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

void AddObjTo(ClassNum category, FormNum form = kNone) {
  if (RequireRoomForObj(category)) OpenAddObjWnd(category, form);
}

bool IsBeingEdited(ObjRef item) {
  // A window counts when its saveState is set and its draft belongs to this very item.
  // DeleteObjConfirm() therefore passes the member reference, by which item windows read their
  // drafts, and not a merged one.
  return std::ranges::any_of(OpenObjWnds(), [&](const ObjWndData* wnd) {
    return wnd->saveState && wnd->draft.Ref() == item;
  });
}

bool DeleteWithHourglass(ObjRef item) {
  const ui::WaitCursor wait;
  return DeleteObj(item.category, item.item);
}

bool DeleteWithHourglass(ClassNum category, const ObjSet& items) {
  const ui::WaitCursor wait;
  return DeleteObjSet(category, items);
}

}  // namespace

bool RequireRoomForObj(ClassNum category) {
  if (MakeRoomForObj(category)) return true;
  ShowPimMsg(kMsgCategoryFull, kMaxObjs, GetClassEntry(category).name);
  return false;
}

void AddObjCmd(bool fromActiveWindow) {
  ChildSlot* child = fromActiveWindow ? ActiveChild() : nullptr;
  // A calendar gets the command itself, while views and item windows merely supply a category.
  // Without a fitting active window the user chooses, and an empty choice adds nothing.
  if (child != nullptr && child->kind == ChildKind::kCalendar) {
    SendToChild(*child, PIM_COMMAND{kCmdAddItem});
  } else if (child != nullptr && (IsViewKind(child->kind) || IsItemKind(child->kind))) {
    AddObjTo(child->Category());
  } else if (const auto choice = ChooseClassAndForm()) {
    AddObjTo(choice->category, choice->form);
  }
}

bool DeleteObjConfirm(ObjRef item) {
  // The reference stays as given when no member is found for it, so the steps below have one to
  // work with in either case.
  const ObjRef member = MergedObjToMember(item.category, item.item).value_or(item);
  const bool recurs = IsRecurringObj(member);
  const std::string name = GetObjDispName(item.category, item.item);
  // A recurring item skips this question because the one-or-many box below offers its own cancel,
  // and does so even with confirmDeletes off.
  if (Prefs.confirmDeletes && !recurs && !AskYesNo(kAskDeleteItem, name)) return false;
  if (IsBeingEdited(member) && !AskYesNo(kAskDeleteOpenItem)) return false;
  if (recurs) {
    const FlexAnswer answer =
        ShowFlexMsgBox(kStrProductName, kStrDeleteOneOrMany, kStrOneButton, kStrManyButton);
    if (answer == FlexAnswer::kCancel) return false;
    // The series deletion replaces the steps below. The first button falls through to them and
    // deletes this item alone.
    if (answer == FlexAnswer::kSecond) return DeleteRecurringSeries(member);
  }
  if (!DeleteWithHourglass(item)) ShowPimMsg(kMsgNotDeleted, kStrItemWord.text);
  // A deletion can fail after the item itself has gone.
  if (IsObjSlotFree(member.category, member.item)) {
    BroadcastPimMsg(PIM_ITEMCHANGED{Change::kDeleted, member.category, member.item});
  }
  // True says that the user went ahead; a failed deletion has been reported above.
  return true;
}

bool DeleteViewObjs(ClassNum category, ObjSet items) {
  if (!AskYesNoDefNo(kAskDeleteViewItems, GetClassEntry(category).name)) return false;
  DeleteObjsAndTell(category, items);
  return true;
}

void DeleteObjsAndTell(ClassNum category, ObjSet items) {
  if (!DeleteWithHourglass(category, items)) {
    ShowPimMsg(kMsgNotDeleted, kStrItemWord.text);
    // Taking away what is still stored leaves the items that have gone. If 3, 5 and 8 were to go
    // and 5 survived, the broadcast names 3 and 8.
    items -= GetClassObjSet(category).value_or(ObjSet());
  }
  BroadcastPimMsg(PIM_ITEMSDELETED{category, items});
}

void OpenPhoneLogObj(ObjRef dialled) {
  const ClassNum log = Prefs.phoneLogCategory;
  if (!ClassExists(log)) return ShowPimMsg(kMsgNoPhoneLog);
  // Room is checked before the connection is prepared. OpenAddObjWnd() frees the prepared text on
  // every way out, but a return from here would leave it for the next Add Item window.
  if (!RequireRoomForObj(log)) return;
  if (dialled.item != kNone) {
    const ObjRef member = MergedObjToMember(dialled.category, dialled.item).value_or(dialled);
    ConnectInObjBfr(GetPreparedObjBfr(log), member.category, {member.item});
  }
  OpenAddObjWnd(log);
}

}  // namespace vantrell
