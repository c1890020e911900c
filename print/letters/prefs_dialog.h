// The Letter Preferences dialog. Adding a word processor, and leaving one for another, are
// written at once; Cancel does not take them back.
#pragma once

namespace vantrell {

void RunLetterPrefsDlg();

}  // namespace vantrell
