// Ties the layout of forms to the screen.
#pragma once

namespace vantrell {

// From now on screenFormMetrics measures with the screen's fonts.
void MeasureFormsOnScreen();

}  // namespace vantrell
