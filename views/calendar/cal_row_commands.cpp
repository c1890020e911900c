/*
 * Carries out the picking, adding and copying of a calendar row, given the row's items or its day
 * and time. The functions keep no state here; adding goes through the category's prepared item,
 * which is filled before the window opens.
 */
#include "views/calendar/cal_row_commands.h"

#include "detail/draft/prepared_item.h"
#include "detail/item_commands.h"
#include "detail/item_windows.h"
#include "engine/items/obj_names.h"
#include "engine/values/date_text.h"
#include "engine/values/time_of_day.h"
#include "platform/os/code_page.h"
#include "resources/dialogs/calendar.h"
#include "resources/messages/calendar.h"
#include "resources/strings/calendar.h"
#include "shell/messages.h"
#include "views/dialogs/date_layout.h"
#include "views/dialogs/list_choice.h"

namespace vantrell {
namespace {

constexpr size_t kMaxRowText = 92;

}  // namespace

// A single item is returned without asking; any other number, zero included, goes to the list
// dialog.
ObjNum ChooseCalItem(ClassNum category, const std::vector<ObjNum>& rowItems) {
  using namespace res::cal_select_item;
  if (rowItems.size() == 1) return rowItems.front();
  return ChooseFromList(kDialog, kList, [&](const ui::List& list) {
    for (const ObjNum item : rowItems) list.Add(GetObjDispName(category, item), item);
  });
}

void AddCalItemAtRow(const ViewRec& view, DayNum day, MinOfDay time) {
  if (!HasDateLayout(view)) return ShowPimMsg(kMsgCalFldsMissing);
  if (!RequireRoomForObj(view.category())) return;
  // Touched after both checks, so a refused command leaves the prepared item as it was. Each value
  // is set as a number together with its text.
  ObjBfr& prepared = GetPreparedObjBfr(view.category());
  prepared.SetValue(view.Calendar().dateFld, day, FormatDate(day));
  prepared.SetValue(view.Calendar().startTimeFld, time, FormatTime(time));
  OpenAddObjWnd(view.category());
}

std::string CalRowText(MinOfDay time, ObjRef item) {
  const std::string name =
      item.item == kNone ? kStrUnscheduled.str() : GetObjDispName(item.category, item.item);
  // The limit applies to the finished text, time included, so a long name is what gets cut.
  return os::CutShownText(Format(kStrCalRowText, FormatTime(time), name), kMaxRowText);
}

}  // namespace vantrell
