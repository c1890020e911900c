// An edit that takes a telephone number into the digit positions of a template. The caret is a
// selection of one character, which typing overwrites.
#pragma once

#include <string>

#include "platform/ui/controls.h"

namespace vantrell {

struct PhoneBox {
  ui::Edit edit;
  std::string mask;    // While it is empty the box is a plain edit.
  ui::Action changed;  // The user changed the text.
  ui::Action dial;     // On a double click; may be empty.
};

// Takes the edit's events: pass them on from its OnEvent(). It lays the text into the template
// when the focus comes and goes.
bool NEWPHONEBOXWNDPROC(const PhoneBox& box, const ui::Event& event);

// The edit commands, which must keep the template whole. The box hears of their keys by itself.
void ClearPhoneText(const PhoneBox& box);
void CutPhoneText(const PhoneBox& box);
void PastePhoneText(const PhoneBox& box);

}  // namespace vantrell
