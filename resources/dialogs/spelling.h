// The dialogs of the spell-checker.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::spell_check {
// Lays out the two steps of a spell check: one dialog shows a word's surroundings and lets it be
// accepted, the other takes a correction. Both have a kHere, a kEverywhere and a kSuggestions, but
// with different values: kHere here equals kSuggestions there, so the ids must not be mixed.
enum { kContext = kFirstControl, kHere, kEverywhere, kPermanently, kSuggestions };
// Enter asks for suggestions, as kOk is not the default here.
inline const DialogTemplate kDialog{
    1667, "Spell Checker",
    Column{Area{kContext}.Pixels(500, 84),
           Group{"Accept", Row{Button{kHere, "&Here"}, Button{kEverywhere, "&Everywhere"},
                               Button{kPermanently, "&Permanently"}}},
           Buttons{Default{kSuggestions, "&Suggestions"}, Button{kOk, "&Done"}}}};
}  // namespace vantrell::res::spell_check

namespace vantrell::res::correct_spelling {
enum { kCorrection = kFirstControl, kSuggestions, kHere, kEverywhere };
// There is no kOk: a correction is applied through kHere, the default, or kEverywhere.
inline const DialogTemplate kDialog{
    1668, "Correct Spelling",
    Column{Row{Column{Label{"&Correction:"}, Edit{kCorrection}, Label{"&Suggestions:"},
                      List{kSuggestions}.Lines(8)},
               Column{Group{"Apply",
                            Column{Default{kHere, "&Here"}, Button{kEverywhere, "&Everywhere"}}},
                      Stretch{}}},
           Buttons{Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::correct_spelling
