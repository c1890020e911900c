// What the user is told when another program cannot be reached by DDE.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr Message kMsgDdeCannotExecute{260, "Couldn't execute DDE command!"};
inline constexpr Message kMsgDdeTimedOut{261, "The DDE channel has timed out."};
inline constexpr Message kMsgDdeNoPartner{262, "Couldn't communicate with application: %s"};

}  // namespace vantrell
