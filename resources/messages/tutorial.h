// What is asked and said on the way into the tutorial and out of it.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Covers entering and leaving the tutorial: notices when its directory or data is missing,
// questions before data is replaced, and a progress text.
inline constexpr Message kMsgNoTutorial{
    526, "The Tutorial is not available, because its directory does not exist."};
inline constexpr Message kMsgNoTutorialData{
    527, "The %s file could not be found.  New tutorial data will not be loaded."};

inline constexpr Question kAskLeaveTutorial{818, 1808, "Do you want to leave the Tutorial?"};
inline constexpr Question kAskReplaceTutorialData{
    819, 1809, "Do you want to replace the existing tutorial data with a fresh copy of the data?"};
// The text explains 'Yes' and 'No' by name, so the buttons must carry these labels. 'No' still
// starts the tutorial, with the old data kept.
inline constexpr Question kAskReallyReplaceTutorialData{
    820, 1857,
    "The Tutorial data is about to be replaced with new data which will delete the old data. "
    "Choose 'Yes' to continue, 'No' to start the tutorial without replacing the data."};

inline constexpr String kStrExpandingTutorial{677, "Expanding Tutorial files. . ."};

}  // namespace vantrell
