// Printer and page setup, and the progress of a print.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::printing {
// Lays out four windows: the progress of a print, the list of printers, the settings of one
// printer, and the page's title and margins. Each namespace starts its ids again at kFirstControl,
// so an id has a meaning only together with its dialog: the first one is kDocument in the progress
// window and kPrinters in Printer Setup.
enum { kDocument = kFirstControl, kPage, kPrinter };
// The page and printer labels start without text, to be filled in as the print goes on. Cancel is
// the one button, so there is no kOk to wait for.
inline const DialogTemplate kDialog{
    1575, "Vantrell",
    Column{Label{kDocument, "Processing print request."}.Chars(44).Centered(),
           Label{kPage}.Centered(), Label{kPrinter}.Centered(),
           Buttons{Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::printing

namespace vantrell::res::printer_setup {
enum { kPrinters = kFirstControl, kSetup };
inline const DialogTemplate kDialog{1576, "Printer Setup",
                                    Column{Label{"&Printer:"}, List{kPrinters}.Lines(6).Chars(44),
                                           Buttons{Button{kSetup, "&Setup..."}, Stretch{},
                                                   Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::printer_setup

// It is named after its printer, and shares the help of Printer Setup.
namespace vantrell::res::printer_settings {
// kOutput is the id of the group that holds kFolder and kBrowse.
enum { kPaper = kFirstControl, kPortrait, kLandscape, kOutput, kFolder, kBrowse };
// The folder group starts hidden, so code has to show kOutput before the user can reach the box or
// the button. The orientation buttons stand in a form row without a Group, so a Choice holds the
// two together.
inline const DialogTemplate kDialog{
    1576, "Setup",
    Column{Form{{"Paper &Size:", Combo{kPaper}.Chars(24)},
                {"Orientation:", Choice{Row{Radio{kPortrait, "&Portrait"},
                                            Radio{kLandscape, "&Landscape"}, Stretch{}}}}},
           Group{"Save Documents &In", Row{Edit{kFolder}.Chars(40), Button{kBrowse, "&Browse..."}}}
               .Id(kOutput)
               .Hidden(),
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::printer_settings

namespace vantrell::res::page_setup {
// The margin boxes show no unit; kInch and kCm say how their numbers are to be read.
enum { kIncludeTitle = kFirstControl, kAndDate, kLeft, kRight, kTop, kBottom, kInch, kCm };
// The first two texts read on as one phrase, "Include Title And Date". The button that says Save
// still gives kOk.
inline const DialogTemplate kDialog{
    1627, "Page Setup",
    Column{Row{Check{kIncludeTitle, "Include Title"}, Check{kAndDate, "And Date"}, Stretch{}},
           Group{"Margin", Grid{Row{Label{"&Left:"}, Edit{kLeft}.Chars(10), Label{"&Right:"},
                                    Edit{kRight}.Chars(10)},
                                Row{Label{"&Top:"}, Edit{kTop}.Chars(10), Label{"&Bottom:"},
                                    Edit{kBottom}.Chars(10)}}},
           Choice{Row{Label{"Measurements:"}, Radio{kInch, "&Inch"}, Radio{kCm, "&Cm"}, Stretch{}}},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::page_setup
