// The dialogs of the agent log.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::agent_history {
enum { kMessages = kFirstControl };
inline const DialogTemplate kDialog{
    1553, "Agent History",
    Column{Label{"&Agent Messages:"},
           List{kMessages}.Headings("Date\tTime\tMessage").Chars(80).Lines(14),
           Buttons{Default{kOk, "OK"}}}};
}  // namespace vantrell::res::agent_history
