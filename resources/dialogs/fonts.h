// The Select Font dialog.
#pragma once

#include "platform/ui/dialog_template.h"
#include "resources/text.h"

namespace vantrell::res::select_font {

inline constexpr String kStrFontSample{496, "AaBbYyZz"};

enum { kFace = kFirstControl, kSize, kBold, kItalic, kUnderline, kSample };
inline const DialogTemplate kDialog{
    1600, "Select Font",
    Column{Form{{"&Font Name:", Combo{kFace}.Editable().Chars(28)},
                {"Font &Size:", Row{Combo{kSize}.Editable().Chars(6), Stretch{}}}},
           Group{"Style", Row{Check{kBold, "&Bold"}, Check{kItalic, "&Italic"},
                              Check{kUnderline, "&Underline"}}},
           Group{"Sample", Area{kSample}.Pixels(320, 80)},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};

}  // namespace vantrell::res::select_font
