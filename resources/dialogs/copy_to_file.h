// Asks for the file of the Copy To command.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::copy_to_file {

enum { kFile = kFirstControl };

inline const DialogTemplate kDialog{
    1550, "Copy To File",
    Column{Form{{"File:", Edit{kFile}.Chars(44)}},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "&Cancel"}}}};

}  // namespace vantrell::res::copy_to_file
