// Saving an item window: the checks and their messages, the store, and what follows it.
#include "detail/draft/draft_check.h"
#include "detail/item_commands.h"
#include "detail/recurring/series.h"
#include "detail/recurring/series_commands.h"
#include "detail/window/obj_wnd.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/settings/prefs.h"
#include "platform/ui/application.h"
#include "resources/messages/common.h"
#include "resources/messages/item_window.h"
#include "resources/strings/item_window.h"
#include "resources/strings/shell.h"
#include "shell/messages.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

// The two are independent: when a picture can't be written, `saved` is false, yet there is news,
// because the item itself was stored.
struct SaveOutcome {
  bool saved = false;
  std::optional<PIM_ITEMCHANGED> news;  // To be broadcast once the window is in its next state.
};

template <typename... Args>
void RefuseFld(const ObjWndData& wnd, FldNum field, const Message& message, const Args&... args) {
  // The message comes first, so that the focus is set after its box has been closed.
  ShowPimMsg(message, args...);
  FocusFld(wnd, field);
}

void ShowFldError(const ObjWndData& wnd, const FldFault& fault) {
  const std::string text =
      Format(kStrCannotSaveItem, wnd.draft.TrimmedText(kNameFld)) + "\r\n\r\n" +
      Format(kStrFldHasError, GetFldDispName(wnd.draft.category, fault.field)) + "\r\n" +
      Format(kStrFldReason, fault.reason.text);
  ui::MessageBox box;
  box.text = text;
  box.buttons = {kStrOkButton};
  PIMMESSAGEBOX(box, kHelpFldError);
  FocusFld(wnd, fault.field);
}

// What is to be stored; nothing once the user has been told of a fault, or has thought better.
std::optional<ObjBfr> CheckObjWnd(const ObjWndData& wnd) {
  // The checks run from the cheapest to the one that asks a question, and the first fault ends
  // them. Nothing is stored here.
  const ObjDraft& draft = wnd.draft;
  if (draft.TrimmedText(kNameFld).empty()) {
    RefuseFld(wnd, kNameFld, kMsgNameItem);
    return std::nullopt;
  }
  // A category without a calendar layout gets an empty one, so the calls below need no special
  // case.
  const CalLyt calendar = ReadCalLyt(draft.category).value_or(CalLyt());
  FldValues values = ParseDraftFlds(draft);
  if (const std::optional<FldFault> fault = ValidateObjWnd(draft, values, calendar)) {
    ShowFldError(wnd, *fault);
    return std::nullopt;
  }
  // Must precede the search for conflicts, which works on the same values.
  if (!SettleEndTime(draft, calendar, values)) {
    RefuseFld(wnd, calendar.endField, kMsgEndBeforeStartTime);
    return std::nullopt;
  }
  const ObjNum rival = FindTimeConflict(draft, calendar, values);
  // A conflict is only a question: with Yes the item is stored all the same. With No the focus
  // isn't moved.
  if (rival != kNone && !AskYesNo(kAskTimeConflict, GetObjName(draft.category, rival))) {
    return std::nullopt;
  }
  // The window may have been closed while the question was open.
  if (!wnd.IsOpen()) return std::nullopt;
  return CollectObjWndText(draft, values);
}

void ShowStoreError(const ObjWndData& wnd, StoreStatus status) {
  const ObjDraft& draft = wnd.draft;
  if (status == StoreStatus::kCategoryFull) {
    // The fault lies in no particular field, so the focus goes to the name in all these cases.
    RefuseFld(wnd, kNameFld, kMsgCategoryFull, kMaxObjs, GetClassEntry(draft.category).name);
  } else if (status != StoreStatus::kFailed) {
    RefuseFld(wnd, kNameFld, kMsgInternalError);
  } else if (draft.IsNew()) {
    RefuseFld(wnd, kNameFld, kMsgNotAdded, draft.TrimmedText(kNameFld));
  } else {
    RefuseFld(wnd, kNameFld, kMsgNotChanged, kStrItemWord.text);
  }
}

// From here on the draft is that of a stored item, so that saving again only tries the pictures.
bool StorePictures(ObjWndData& wnd, ObjNum item) {
  ObjDraft& draft = wnd.draft;
  const FldNum failed = WriteObjPictures(draft, item);
  for (auto& [field, slot] : draft.pictures) {
    // Must run before the draft gets its item number, as IsNew() is still needed. After a failure
    // a new item has all its pictures marked, so the next save tries them all; a stored item keeps
    // the marks it had. After success none stays marked.
    slot.changed = failed != kNone && (slot.changed || draft.IsNew());
  }
  draft.item = item;
  if (failed == kNone) return true;
  // Keeps the question on closing alive, since the pictures are still unsaved.
  wnd.modified = true;
  RefuseFld(wnd, failed, kMsgCannotWriteFile, PictureFileName(draft.category, item, failed));
  return false;
}

SaveOutcome StoreOneObj(ObjWndData& wnd, const ObjBfr& record) {
  const ObjDraft& draft = wnd.draft;
  // Kept in a variable because StorePictures turns the draft into that of a stored item.
  const bool isNew = draft.IsNew();
  const StoreResult stored =
      StoreObjFromFldText(record, draft.item, isNew ? StoreMode::kFull : StoreMode::kPartial);
  if (!stored) {
    ShowStoreError(wnd, stored.status);
    return {};
  }
  // Done before the pictures: should one of them fail, the next save finds a stored item and
  // wouldn't connect it any more.
  if (isNew) ConnectToOpener(wnd, stored.item);
  const PIM_ITEMCHANGED news{isNew ? Change::kAdded : Change::kChanged, draft.category,
                             stored.item};
  return {StorePictures(wnd, stored.item), news};
}

SaveOutcome StoreObjWnd(ObjWndData& wnd, const ObjBfr& record) {
  const ObjDraft& draft = wnd.draft;
  // Only a new item can start a series here. MakeRecurringObj then does the whole job, and no news
  // is left to broadcast.
  const FldNum recurring = draft.IsNew() ? FindRecurWordFld(draft) : kNone;
  if (recurring != kNone) return {MakeRecurringObj(wnd, record, recurring), {}};
  if (IsDraftNameTaken(draft)) {
    RefuseFld(wnd, kNameFld, kMsgItemNameTaken);
    return {};
  }
  const bool inSeries = !draft.IsNew() && IsRecurringObj(draft.Ref());
  // An item of a series has the series dealt with first; if that returns false, the item itself
  // isn't stored either.
  if (inSeries && !ModifyRecurringSeries(draft.Ref(), record)) return {};
  return wnd.IsOpen() ? StoreOneObj(wnd, record) : SaveOutcome();
}

// `afterwards` runs when all went well, and before anyone else hears of the item.
bool SaveObjWnd(ObjWndData& wnd, const ui::Action& afterwards) {
  // Comes before the checks, which read the draft and not the controls.
  FinishFocusedFld(wnd);
  const std::optional<ObjBfr> record = CheckObjWnd(wnd);
  if (!record) return false;
  const SaveOutcome outcome = StoreObjWnd(wnd, *record);
  if (outcome.saved) {
    SetStatusMsg(Format(kStrItemSaved, record->Text(kNameFld)));
    // Cleared before `afterwards`, which may close the window; otherwise MayCloseObjWnd would ask
    // about changes just saved.
    wnd.modified = false;
    if (wnd.IsOpen()) afterwards();
  }
  if (outcome.news) BroadcastPimMsg(*outcome.news);
  return outcome.saved;
}

}  // namespace

void PressSave(ObjWndData& wnd) {
  if (!wnd.saveState) return CloseObjWnd(wnd);
  // Worked out before saving, because by the time the action runs the draft is that of a stored
  // item. A copy is never followed by another blank item.
  const bool continues = wnd.draft.IsNew() && !wnd.isCopy && Prefs.continuousEntry;
  SaveObjWnd(wnd, [&] {
    // Without room for one more item the window closes as usual.
    if (continues && RequireRoomForObj(wnd.draft.category)) {
      ResetObjWnd(wnd);
    } else {
      CloseObjWnd(wnd);
    }
  });
}

bool MayCloseObjWnd(ObjWndData& wnd) {
  if (!wnd.modified) return true;
  // Read now, as saving changes the answer.
  const bool isNew = wnd.draft.IsNew();
  const std::string name = wnd.draft.TrimmedText(kNameFld);
  const Answer answer = AskYesNoCancel(isNew ? kAskSaveNewItem : kAskSaveItemChanges,
                                       name.empty() ? kStrUntitled.str() : name);
  if (answer == Answer::kCancel) return false;
  // With No the changes are simply left; a window already closed during the question has nothing
  // to refuse.
  if (answer == Answer::kNo || !wnd.IsOpen()) return true;
  // Another window may yet refuse the closing; this one must not stay to add its item again.
  return SaveObjWnd(wnd, [&] {
    // From now on PressSave merely closes the window. The closing is posted because this runs
    // while a closing is still being asked about.
    SetObjSaveState(wnd, false);
    if (isNew) ui::Post(wnd.frame, [&wnd] { CloseObjWnd(wnd); });
  });
}

}  // namespace vantrell
