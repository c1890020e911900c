// What the engine tells the rest of the program. app/ fills these; without it they do nothing.
#pragma once

#include <string>

#include "engine/broadcast.h"
#include "platform/os/hook.h"
#include "resources/text.h"

namespace vantrell {

struct EngineHooks {
  Hook<void(const PimMsg&)> broadcast;
  // Shows a numbered message; `argument` fills its "%s", if it has one.
  Hook<void(const Message&, const std::string& argument)> showMessage;
  Hook<void(const std::string&)> showStatus;
};

inline EngineHooks engineHooks;

}  // namespace vantrell
