// The kinds of field control, among which CreateFldControl() chooses.
#pragma once

#include "detail/controls/fld_control.h"

namespace vantrell {

// CreateFldControl() finishes what these return: it sets the window's identifier, ties the control
// to its window and shows the draft's value.
std::shared_ptr<FldControl> CreateTextBox(const FldSite& site);
std::shared_ptr<FldControl> CreateTelephoneBox(const FldSite& site);
// Serves sequence fields, and also text-like fields that are static or hidden.
std::shared_ptr<FldControl> CreateStaticBox(const FldSite& site);
std::shared_ptr<FldControl> CreateCalcBox(const FldSite& site);
std::shared_ptr<FldControl> CreateCheckBox(const FldSite& site);
std::shared_ptr<FldControl> CreateRadioBox(const FldSite& site);
std::shared_ptr<FldControl> CreateImageBox(const FldSite& site);
std::shared_ptr<FldControl> CreateDataFileBox(const FldSite& site);
std::shared_ptr<FldControl> CreateCellBox(const FldSite& site);
std::shared_ptr<FldControl> CreateLinkBox(const FldSite& site);

}  // namespace vantrell
