// Messages and questions of the agent engine.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Holds what the agent engine tells and asks the user: a message for a command that needs a
// highlighted item, and two questions for when many items change at once.
inline constexpr Message kMsgHighlightItemFirst{
    172, "This command requires you to highlight an item in the %s category."};

// One help topic for both questions, which differ just in added or edited.
inline constexpr int kHelpAgentBulkFire = 1852;
// The argument is the agent's name, put between the quotes. A yes after adding 20 items means 20
// runs of the agent.
inline constexpr Question kAskFireForEachAdded{
    961, kHelpAgentBulkFire,
    "Multiple items were just added.  Do you want to trigger the '%s' agent once for each new "
    "item?"};
inline constexpr Question kAskFireForEachEdited{
    962, kHelpAgentBulkFire,
    "Multiple items were just edited.  Do you want to trigger the '%s' agent once for each edited "
    "item?"};

}  // namespace vantrell
