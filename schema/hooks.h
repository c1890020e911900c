// What defining the schema needs of the item windows. app/ fills these.
#pragma once

#include "platform/os/hook.h"
#include "platform/os/program_state.h"
#include "platform/ui/controls.h"

namespace vantrell {

struct SchemaHooks {
  // Asks every Add Item and Item Detail window to close; true when one refused.
  Hook<bool()> itemWindowsStayOpen;
  // Lets an edit take a number into the telephone template.
  Hook<void(const ui::Edit&)> makePhoneBox;
};

void DescribeHooks(auto& list, SchemaHooks& hooks) {
  list("itemWindowsStayOpen", hooks.itemWindowsStayOpen);
  list("makePhoneBox", hooks.makePhoneBox);
}

inline SchemaHooks schemaHooks;
inline const HookSet schemaHooksReset("schemaHooks", schemaHooks);

}  // namespace vantrell
