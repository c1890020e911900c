// Ostrevane's two windows.
#pragma once

#include "platform/ui/dialog_template.h"
#include "platform/ui/picture.h"

namespace vantrell::res::convert {

// Lays out the converter's main window and its dialog for choosing another directory, both as
// constant templates. Code reaches a control through the ids of the enum beside its template. Both
// enums start at kFirstControl, so the same number stands for different controls in the two
// dialogs, and an id must be used with the template of its own namespace.
inline constexpr ui::Icon kIcon{"ostrevane"};

enum { kAnimation = kFirstControl, kDirList, kSourceDir, kStatus };

// The letters marked with & are a, D and C; a new caption needs a letter that none of these uses.
inline const DialogTemplate kDialog{
    1, "Vantrell 1.0 Data Converter",
    Column{Row{Area{kAnimation}.Pixels(64, 64),
               Column{Stretch{}, Label{"Ostrevane converts Marlown 1.1 data for Vantrell."}.Bold(),
                      Label{"Marlown and Vantrell are products of Norvex."}, Stretch{}},
               Stretch{}},
           Label{"M&arlown Data Directories:"}, List{kDirList}.Sorted().Lines(6),
           Label{"&Directory to Convert:"}, Edit{kSourceDir}.Chars(60),
           Group{"Conversion Messages", Label{kStatus}.Chars(60).Lines(4)},
           Buttons{Default{kOk, "&Convert"}, Button{kCancel, "Cancel"}}}};

}  // namespace vantrell::res::convert

namespace vantrell::res::select_new_dir {

enum { kName = kFirstControl, kCurrentDir, kSubdirs, kSelect };

inline const DialogTemplate kDialog{
    2011, "Select New Vantrell Data Directory",
    Column{Label{"Directory &Name:"}, Edit{kName}.Chars(50), Label{kCurrentDir}.Chars(50),
           Label{"&Directory:"}, List{kSubdirs}.Sorted().Lines(10),
           Buttons{Button{kSelect, "&Select"}, Stretch{}, Default{kOk, "&OK"},
                   Button{kCancel, "Cancel"}}}};

}  // namespace vantrell::res::select_new_dir
