/*
 * Connects saved views to the engine, the shell and the child windows. The engine reports deleted
 * classes, fields, links and items here, so that views depending on them can follow. The view
 * store reports its own changes to the view bar, the tags and the open windows. Its hook table is
 * shared: the wiring of letters and of agents fills other members of it.
 */
#include "app/wiring/wiring.h"
#include "engine/hooks.h"
#include "engine/schema/class_table.h"
#include "shell/child_windows.h"
#include "shell/hooks.h"
#include "shell/tags.h"
#include "views/bar/view_bar.h"
#include "views/book/book_wnd.h"
#include "views/calendar/calendar_wnd.h"
#include "views/gantt/gantt_wnd.h"
#include "views/report/report_wnd.h"
#include "views/store/color_store.h"
#include "views/store/report_columns.h"
#include "views/store/view_cleanup.h"
#include "views/store/view_directory.h"
#include "views/store/view_store_hooks.h"
#include "views/window/open_view.h"

namespace vantrell {

void WireViews() {
  // The default view is a Report built from the fields the class has at the time of the call. A
  // slot of kNone means that no view was added, which the engine learns as kNoView.
  engineHooks.addDefaultView = [](ClassNum category) {
    const ViewNum slot = AddDefaultView(category, MakeDefaultReport(GetClassFlds(category)));
    return slot == kNone ? DefaultViewResult::kNoView : DefaultViewResult::kAdded;
  };
  engineHooks.delViewsOfClass = DelViewsOfClass;
  engineHooks.delViewsOfFld = DelViewsOfFld;
  engineHooks.dropFldFromReports = DropFldFromReports;
  engineHooks.delViewsOfLink = DelViewsOfLink;
  engineHooks.delViewsOfObjSet = DelViewsOfObjSet;
  HookColorTplUpkeep();

  viewStoreHooks.listsChanged = RefreshViewLists;
  viewStoreHooks.untagView = DetachTaggedView;
  viewStoreHooks.detachWindows = DetachViewSlot;

  shellHooks.loadViewRec = LoadRequestedView;
  shellHooks.viewName = GetViewName;
  RegisterChildKind(ChildKind::kBook, BOOKWNDPROC);
  RegisterChildKind(ChildKind::kReport, REPORTWNDPROC);
  RegisterChildKind(ChildKind::kCalendar, CALENDARWNDPROC);
  RegisterChildKind(ChildKind::kGantt, GANTTCHARTWNDPROC);
}

}  // namespace vantrell
