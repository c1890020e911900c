// Why the formula of a calculated field is refused.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Names the reasons for turning a formula down; the label text quotes the offending label through
// %s, while the others speak of the calculation or formula as a whole.
inline constexpr Message kMsgFormulaBadLabel{118,
                                             "Correct the invalid label '%s' in the equation."};
inline constexpr Message kMsgFormulaNotWhole{
    124, "The calculation is invalid. It must only contain whole numbers."};
inline constexpr Message kMsgFormulaInvalid{
    125, "This calculation has a delimiter or a field name that is not valid."};
inline constexpr Message kMsgFormulaTooLong{
    130, "The formula entered is too long.  It cannot be saved."};

}  // namespace vantrell
