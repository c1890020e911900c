// The keys that an item window takes before its controls see them, and moving the focus.
#include <algorithm>

#include "detail/window/obj_wnd.h"
#include "engine/settings/prefs.h"
#include "platform/ui/application.h"

namespace vantrell {
namespace {

using ui::Key;

struct TabStop {
  ui::Window window;
  FldNum field;  // kNone for a button.
};

void AddFldStops(const FormView& view, FldNum field, std::vector<TabStop>& stops) {
  const FldControl* control = view.Control(field);
  if (control == nullptr) return;
  for (const ui::Window& window : control->TabStops()) {
    if (window.IsEnabled()) stops.push_back({window, field});
  }
}

// The fields in tab order, then the buttons.
std::vector<TabStop> ListTabStops(const ObjWndData& wnd) {
  const FormView& view = *wnd.view;
  std::vector<TabStop> stops;
  for (const FldNum field : view.order()) AddFldStops(view, field, stops);
  stops.push_back({view.save(), kNone});
  if (wnd.saveState) stops.push_back({view.cancel(), kNone});
  if (view.recurringBox().IsEnabled()) stops.push_back({view.recurringBox(), kNone});
  return stops;
}

void GoTo(const FormView& view, const TabStop& stop) {
  stop.window.SetFocus();
  if (FldControl* control = view.Control(stop.field)) control->Enter();
  view.ScrollFldIntoView(stop.field);
}

void Press(const ui::Button& button) {
  button.SetFocus();
  button.Click();
}

ui::Edit FocusedManyLines(const ObjWndData& wnd) {
  const FldControl* control = wnd.FocusedControl();
  const ui::Edit edit = control != nullptr ? control->CurrentEdit() : ui::Edit();
  return edit.HasManyLines() ? edit : ui::Edit();
}

bool HandleEnter(ObjWndData& wnd, const ui::KeyDown& key) {
  const ui::Edit edit = FocusedManyLines(wnd);
  if (edit && !edit.IsReadOnly()) return false;
  const bool onCancel = wnd.view->cancel().HasFocus();
  // Enter must still press a button, or nothing could be saved with it.
  if (Prefs.enterActsAsTab && !onCancel && !wnd.view->save().HasFocus()) {
    TabToNextCtl(wnd, key.Has(ui::kShift));
  } else {
    Press(onCancel ? wnd.view->cancel() : wnd.view->save());
  }
  return true;
}

// Alt with a character. One that is none of the window's own letters beeps, also when it comes
// from the menu bar, which names none of its menus by it; Alt with a blank is the main window's.
bool HandleMnemonic(const ObjWndData& wnd, const ui::KeyDown& key) {
  const FormView& view = *wnd.view;
  if (key.key == ui::CharKey(wnd.saveState ? 'S' : 'O')) {
    Press(view.save());
  } else if (key.key == ui::CharKey('R') && view.recurringBox().IsEnabled()) {
    view.recurringBox().Click();
  } else if (key.typed != 0 && key.typed != ' ') {
    ui::Beep();
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool HandleObjWndKey(ObjWndData& wnd, const ui::KeyDown& key) {
  if (key.Has(ui::kAlt)) return HandleMnemonic(wnd, key);
  switch (key.key) {
    case Key::kTab: TabToNextCtl(wnd, key.Has(ui::kShift)); return true;
    case Key::kEnter: return HandleEnter(wnd, key);
    case Key::kEscape: CloseObjWnd(wnd); return true;
    default: return !FocusedManyLines(wnd) && wnd.view->ScrollByKey(key);
  }
}

void TabToNextCtl(const ObjWndData& wnd, bool backwards) {
  std::vector<TabStop> stops = ListTabStops(wnd);
  if (backwards) std::ranges::reverse(stops);
  const auto from = std::ranges::find_if(stops, &ui::Window::HasFocus, &TabStop::window);
  const bool wraps = from == stops.end() || from + 1 == stops.end();
  GoTo(*wnd.view, wraps ? stops.front() : from[1]);
}

void FocusFirstCtl(const ObjWndData& wnd) {
  const TabStop first = ListTabStops(wnd).front();
  if (wnd.draft.IsNew()) return GoTo(*wnd.view, first);
  // Without selecting its text, which a stray key would replace.
  first.window.SetFocus();
  wnd.view->ScrollFldIntoView(first.field);
}

void FocusFld(const ObjWndData& wnd, FldNum field) {
  std::vector<TabStop> stops;
  AddFldStops(*wnd.view, field, stops);
  if (!stops.empty()) GoTo(*wnd.view, stops.front());
}

}  // namespace vantrell
