/*
 * Sets up form upkeep and lends the schema code two services of item windows: closing them and the
 * phone box.
 */
#include "app/wiring/wiring.h"
#include "detail/controls/phone_box.h"
#include "detail/item_windows.h"
#include "engine/settings/prefs.h"
#include "schema/forms/form_upkeep.h"
#include "schema/hooks.h"
#include "schema/screen_forms.h"

namespace vantrell {

void WireSchema() {
  HookFormUpkeep();
  MeasureFormsOnScreen();
  // Asking this has an effect: it tries to close the windows, and is true if that did not succeed.
  schemaHooks.itemWindowsStayOpen = [] { return !CloseAllObjWnds(); };
  schemaHooks.makePhoneBox = [](const ui::Edit& edit) {
    // The handler owns its PhoneBox, so each edit control has its own.
    edit.OnEvent([box = PhoneBox{edit, Prefs.phone.mask, [] {}}](const ui::Event& event) {
      return NEWPHONEBOXWNDPROC(box, event);
    });
  };
}

}  // namespace vantrell
