/*
 * Carries out the commands that make, change and delete a series. Making asks for a rule and a
 * range, finds room in the category, stores one item for each date under a progress box, then
 * links and announces them as one set; the state of the run travels in one request. Changing and
 * deleting share a path: the series is read, the user narrows it to a range of days, and the
 * members in that range are passed on.
 */
#include "detail/recurring/series_commands.h"

#include "detail/draft/draft_check.h"
#include "detail/item_commands.h"
#include "detail/recurring/range_dialogs.h"
#include "engine/files/data_file.h"
#include "engine/items/link_sets.h"
#include "engine/items/obj_order.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_life.h"
#include "engine/values/date_text.h"
#include "platform/ui/application.h"
#include "resources/dialogs/recurring.h"
#include "resources/messages/common.h"
#include "resources/messages/engine.h"
#include "resources/messages/item_window.h"
#include "resources/messages/recurring.h"
#include "resources/strings/common.h"
#include "resources/strings/item_window.h"
#include "resources/strings/recurring.h"
#include "shell/messages.h"
#include "shell/progress.h"

namespace vantrell {
namespace {

// One run of making a series. The record is a copy, since each member's date is written into it
// before storing. An item enters `made` as soon as it is stored, even if its pictures then cannot
// be written; `failed` sets a failure apart from a run that merely ended early.
struct RecurReq {
  ObjBfr record;
  FldNum dateField = kNone;
  RecurRule rule;
  int planned = 0;
  ObjSet made;
  bool failed = false;
};

// How many of the wanted items to make; 0 when the user would rather have none than too few.
int MakeRoomForSeries(ClassNum category, int wanted) {
  const auto room = [&] { return GetClassEntry(category).capacity - GetObjOrderCount(category); };
  // With 30 wanted, 10 free and 20 left below kMaxObjs, this is 20: the category grows by 10, and
  // as 20 is still too few, the user is asked; yes makes 20, no makes none. The room is measured
  // anew each time because growing changes it.
  const int fitting = std::min(wanted, kMaxObjs - GetObjOrderCount(category));
  if (room() < fitting) GrowClassCapacity(category, fitting - room());
  if (room() >= wanted) return wanted;
  return AskYesNo(kAskFillCategory, kMaxObjs) ? room() : 0;
}

bool AddMember(ObjWndData& wnd, RecurReq& request, DayNum day) {
  const ObjDraft& draft = wnd.draft;
  // The date goes into the window's draft, whose name is checked next, and into the separate
  // record, which is what gets stored.
  SetObjWndFldText(wnd, request.dateField, FormatDate(day));
  request.record.SetValue(request.dateField, day);
  if (IsDraftNameTaken(draft)) {
    ShowPimMsg(kMsgItemNameTaken);
    return false;
  }
  const StoreResult stored = StoreObjFromFldText(request.record);
  if (!stored) {
    ShowPimMsg(kMsgNotAdded, draft.TrimmedText(kNameFld));
    return false;
  }
  request.made.Add(stored.item);
  ConnectToOpener(wnd, stored.item);
  const FldNum unwritten = WriteObjPictures(draft, stored.item);
  if (unwritten == kNone) return true;
  ShowPimMsg(kMsgCannotWriteFile, PictureFileName(draft.category, stored.item, unwritten));
  return false;
}

void CreateRecurringObjs(ObjWndData& wnd, RecurReq& request, Progress& progress) {
  // A closed window or a false from Step() ends the run with `failed` still false, so the members
  // made so far count as a success.
  for (int done = 1; done <= request.planned && wnd.IsOpen(); ++done) {
    request.failed = !AddMember(wnd, request, NextRecurDate(request.rule));
    if (request.failed || !progress.Step(done, request.planned)) return;
  }
}

void RECURRINGENTERTAINMENTDLG(ObjWndData& wnd, RecurReq& request) {
  RunWithProgress(res::recur_progress::kDialog, res::recur_progress::kBar,
                  [&](Progress& progress) { CreateRecurringObjs(wnd, request, progress); });
}

// The members in the range that the user gives; at first, from today to the last of them.
std::optional<ObjSet> AskSeriesRange(ObjRef item) {
  std::optional<Series> series = ReadSeries(item);
  if (!series) return std::nullopt;
  // If all members lie in the past, the range stays at today alone.
  DayRange range{GetToday(), GetToday()};
  for (const SeriesMember& member : *series) range.to = std::max(range.to, member.day);
  if (DISPLAYDLGPARAM(res::date_range::kDialog, GETMODIFYEVERYRANGEDLG, range) ==
      ui::kDialogCancelled) {
    return std::nullopt;
  }
  series = ReadSeries(item);  // Agents and other programs went on working meanwhile.
  if (!series) return std::nullopt;
  return MembersWithin(*series, range);
}

bool ApplyWithHourglass(const ObjBfr& record, const FldSet& changed, const ObjSet& members) {
  const ui::WaitCursor wait;
  return ApplyFldsToSeries(record, changed, members);
}

}  // namespace

bool MakeRecurringObj(ObjWndData& wnd, const ObjBfr& record, FldNum dateField) {
  const ClassNum category = record.category;
  RecurReq request{record, dateField};
  DayRange range;
  if (DISPLAYDLGPARAM(res::recur_rule::kDialog, GETEVERYRANGEDLG, range, request.rule) ==
      ui::kDialogCancelled) {
    return false;
  }
  const LinkNum related = EnsureRelatedDateLink(category);
  const int wanted = CountRecurrences(request.rule, range.from, range.to);
  // With no dates, the room check below returns 0 without asking, and the command ends after this
  // one message.
  if (wanted == 0) ShowPimMsg(kMsgNoRecurrences);
  request.planned = MakeRoomForSeries(category, wanted);
  if (request.planned == 0) return false;

  // AddMember() overwrites the date field with each date; after a failure the user's own word is
  // put back.
  const std::string recurWord = wnd.draft.TrimmedText(dateField);
  request.rule.from = range.from;
  RECURRINGENTERTAINMENTDLG(wnd, request);
  if (related != kNone && !LinkSetMutually(related, request.made)) {
    ShowPimMsg(kMsgNoRelatedDateLink);
  }
  if (request.failed && wnd.IsOpen()) {
    SetObjWndFldText(wnd, dateField, recurWord);
    FocusFld(wnd, kNameFld);
  }
  if (request.made.Empty()) return false;
  BroadcastPimMsg(PIM_ITEMSADDED{category, request.made});
  return !request.failed;
}

bool ModifyRecurringSeries(ObjRef edited, const ObjBfr& record) {
  const FldNum dateField = FindRecurDateFld(GetClassFlds(edited.category));
  if (dateField == kNone) return true;
  // Compared with the stored item, so the caller must store it only afterwards. The date is left
  // out, or the members would all land on one day.
  const FldSet changed = DiffObjFlds(record, edited.item).reset(dateField);
  if (changed.none()) return true;
  const FlexAnswer answer =
      ShowFlexMsgBox(kStrProductName, kStrChangeOneOrMany, kStrOneButton, kStrManyButton);
  // The first button means this item alone, so the caller may go on and store it; any answer but
  // the two buttons holds it back.
  if (answer != FlexAnswer::kSecond) return answer == FlexAnswer::kFirst;

  // The edited item comes last: as long as it differs, saving again makes the offer again.
  const std::optional<ObjSet> members = AskSeriesRange(edited);
  if (!members) return false;
  if (ApplyWithHourglass(record, changed, *members - ObjSet{edited.item})) return true;
  ShowPimMsg(kMsgNotChanged, kStrItemWord.text);
  return false;
}

bool DeleteRecurringSeries(ObjRef item) {
  const std::optional<ObjSet> members = AskSeriesRange(item);
  // The item itself goes too if its day is in the range.
  if (members) DeleteObjsAndTell(item.category, *members);
  return members.has_value();
}

}  // namespace vantrell
