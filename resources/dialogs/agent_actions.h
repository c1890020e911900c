// The message box of an agent's Message Box action.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::agent_message {
// Lays out the box that shows an agent's message, with four extra buttons whose captions are empty
// until code fills them in.
enum {
  kMessage = kFirstControl,
  kPending,
  kButton1,
  kButton2,
  kButton3,
  kButton4,
  kCancelAll,
};
// Button n, counted from 0, is kButton1 + n, so the four ids must stay consecutive.
inline constexpr int kButtons = 4;
inline const DialogTemplate kDialog{
    1597, "Vantrell Agent Message",
    Column{Label{kMessage}.Chars(50).Lines(5), Label{kPending}.Hidden(),
           Buttons{Button{kButton1, ""}, Button{kButton2, ""}, Button{kButton3, ""},
                   Button{kButton4, ""}, Stretch{}, Default{kOk, "OK"}, Button{kCancel, "Cancel"},
                   Button{kCancelAll, "Cancel &All"}.Hidden()}}};
}  // namespace vantrell::res::agent_message
