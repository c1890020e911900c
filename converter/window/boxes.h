// The converter's message boxes.
#pragma once

#include "platform/os/text.h"
#include "platform/ui/dialog.h"
#include "resources/converter/strings.h"

namespace vantrell::converter {

inline void ShowConvMsg(std::string_view text) {
  ui::ShowMessageBox(
      {.caption = kStrBoxCaption, .text = TrimTrailingSpace(text), .buttons = {kStrOkButton}});
}

// True for the first button. Each of our questions risks something, so the second is the default.
inline bool AskConv(std::string_view text, String agree = kStrYesButton,
                    String refuse = kStrNoButton) {
  return ui::ShowMessageBox({.caption = kStrBoxCaption,
                             .text = text,
                             .sign = ui::MessageBox::kQuestion,
                             .buttons = {agree, refuse},
                             .defaultButton = 1}) == 0;
}

}  // namespace vantrell::converter
