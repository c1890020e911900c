// Help > Tutorial: switches the whole program to the tutorial database, or back.
#pragma once

namespace vantrell {

void TutorialCmd();

}  // namespace vantrell
