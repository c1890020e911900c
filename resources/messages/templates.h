// Messages that the templates for colour coding and for letters share.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr Message kMsgTooManyTemplates{
    330,
    "Delete a template before adding this one. The maximum number of saved templates has been "
    "reached."};
inline constexpr Message kMsgTemplateNotAdded{
    631, "Vantrell cannot save this template because of a disk error."};
inline constexpr Message kMsgTemplateNotChanged{632, "Vantrell cannot save the template changes."};

}  // namespace vantrell
