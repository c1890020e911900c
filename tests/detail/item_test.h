// The fixture of the tests that drive item windows.
#pragma once

#include "detail/form/form_view.h"
#include "detail/item_windows.h"
#include "engine/items/obj_names.h"
#include "engine/settings/prefs.h"
#include "tests/driver/app_test.h"
#include "tests/support/database.h"

namespace vantrell {

// Helpers that open item windows, press their keys and read the store. Scripts passed along answer
// the boxes that an action brings up.
class ItemTest : public AppTest {
 protected:
  UserDialog Add(ClassNum category) {
    // The empty list says that no box may appear.
    Expecting({}, [&] { OpenAddObjWnd(category); });
    return Window();
  }

  template <typename... Scripts>
  UserDialog Open(ClassNum category, const std::string& name, Scripts... scripts) {
    Expecting({scripts...}, [&] { OpenObjDetailWnd({category, FindObjByName(category, name)}); });
    // The window in front after the call is the one just opened.
    return Window();
  }

  // Reads the store and not a window, so unsaved edits do not show.
  static std::string Stored(ClassNum category, const std::string& name, const std::string& field) {
    return TextOf(category, FindObjByName(category, name), field);
  }

  void Tab(int times = 1) {
    for (int i = 0; i < times; ++i) user.Press(ui::Key::kTab);
  }

  template <typename... Scripts>
  void Save(Scripts... scripts) {
    // Uses the key of the "&Save" button.
    user.Press(ui::CharKey('S'), ui::kAlt, scripts...);
  }

  template <typename... Scripts>
  void Close(Scripts... scripts) {
    user.Press(ui::Key::kF4, ui::kCtrl, scripts...);
  }

  static ui::ControlId Focused() { return ui::FocusedWindow().Id(); }
};

}  // namespace vantrell
