// The Letter Templates dialog, and those that add and edit a formatted template.
#pragma once

namespace vantrell {

void RunLetterTemplatesDlg();

}  // namespace vantrell
