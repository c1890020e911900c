// Printer and page setup, and the progress of a print.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::printing {
enum { kDocument = kFirstControl, kPage, kPrinter };
inline const DialogTemplate kDialog{
    1575, "Vantrell",
    Column{Label{kDocument, "Processing print request."}.Chars(44).Centered(),
           Label{kPage}.Centered(), Label{kPrinter}.Centered(),
           Buttons{Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::printing
