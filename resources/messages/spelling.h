// What the spell-checker has to say.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Gives the spell-checker its numbered notices, from dictionaries that cannot be found, opened or
// saved to the plain result of no mistakes; only kMsgNoDictionary has a placeholder, for the
// dictionary it names.
inline constexpr Message kMsgWordNotSaved{
    636, "The spell-checker cannot save the word in your local dictionary."};
inline constexpr Message kMsgBadDictionary{669, "Spell-checker Error - Bad Dictionary"};
inline constexpr Message kMsgDictionaryNotOpened{683, "Spell-checker Error - File Open Failed"};
inline constexpr Message kMsgNoMisspellings{690, "No spelling mistakes were found."};
inline constexpr Message kMsgNoDictionary{
    691, "The spell-checker cannot locate the spelling dictionary, '%s'."};

}  // namespace vantrell
