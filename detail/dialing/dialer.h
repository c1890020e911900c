// Dialing a number through the modem. Each of these reports its own failures.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace vantrell {

// Dials, counts the time-out down and hangs up. Without a port it only shows what it would dial.
// The item is the one that a log entry is connected to; kNone while it has not been saved.
void DialNumber(std::string_view number, ObjRef item);

// Dials that one of a view's telephone fields which holds a number, or the user's choice of them.
void DialFromView(ObjRef item, const std::vector<FldNum>& fields);

// Asks which of several fields is meant; the only one needs no question.
std::optional<FldNum> SelectPhoneField(ClassNum category, const std::vector<FldNum>& candidates);

// Whether win.ini lists a port, counted from 0.
bool IsPortListed(int port);

}  // namespace vantrell
