// Arranging the fields of a detail form.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::arrange {
// clang-format off
enum {
  kMasterAttrs = kFirstControl, kFields, kFieldAttrs, kRearrange, kAlignment, kWorkArea,
};
// clang-format on
inline const DialogTemplate kDialog{
    1533, "Arrange Detail Form - ",
    Column{Row{Group{"Master Attributes", Row{Button{kMasterAttrs, "S&et..."}}},
               Group{"&Field Attributes",
                     Row{Combo{kFields}.Sorted().Chars(26), Button{kFieldAttrs, "Se&t..."}}},
               Column{Button{kRearrange, "&Rearrange"}, Button{kAlignment, "Set &Alignment..."}},
               Stretch{}, Column{Default{kOk, "&OK"}, Button{kCancel, "&Cancel"}}},
           Area{kWorkArea}.Pixels(760, 440).Grow()}};
}  // namespace vantrell::res::arrange

namespace vantrell::res::snap {
enum { kFine = kFirstControl, kMedium, kCoarse };
inline const DialogTemplate kDialog{
    1669, "Set Alignment Resolution",
    Column{Group{"Resolution",
                 Row{Radio{kFine, "&Fine"}, Radio{kMedium, "&Medium"}, Radio{kCoarse, "&Coarse"}}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::snap
