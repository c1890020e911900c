// Messages of printer and page setup, and of printing.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Provides the texts for checking the printer, margins, copies, labels and dates, and for failures
// while printing. Margin texts with %s take the side as a word, so one text can serve left, right,
// top and bottom; two further texts deal with opposite margins as a pair.
inline constexpr Message kMsgLowerMargin{430, "Lower the %s margin setting and try again."};
inline constexpr Message kMsgLowerSideMargins{431,
                                              "Lower the left and right margins, and try again."};
inline constexpr Message kMsgLowerEndMargins{432,
                                             "Lower the top and bottom margins, and try again."};
inline constexpr Message kMsgNoPrinter{434,
                                       "You have not selected a printer.  Choose 'Printer Setup' "
                                       "from the File menu in order to print."};
inline constexpr Message kMsgCopiesNoNumber{435, "Enter a number of copies greater than zero."};
inline constexpr Message kMsgTooFewCopies{436, "Enter one or more copies for the print request."};
// The upper limit comes from the caller: 99 gives "between 1 and 99".
inline constexpr Message kMsgTooManyCopies{
    437, "Enter a number between 1 and %d for the number of copies."};
inline constexpr Message kMsgBadStartLabel{438, "Enter a starting label number greater than zero."};
// The wording asks for a later date, so the same day in both fields does not meet it.
inline constexpr Message kMsgToBeforeFrom{439, "Enter a 'To' date that is after the 'From' date."};
inline constexpr Message kMsgBadFromDate{440, "Enter a valid date for the 'From' field."};
inline constexpr Message kMsgBadToDate{441, "Enter a valid date for the 'To' field."};
inline constexpr Message kMsgPrintError{443,
                                        "An error occurred while printing.  Check the printer"};
inline constexpr Message kMsgBadMargin{444, "Enter a valid number for the %s margin."};
// The side comes first, then the minimum as text, so the caller decides on decimals and unit:
// "left" and "0.25" give "margin must be at least 0.25".
inline constexpr Message kMsgMarginTooSmall{
    445, "The selected printer's %s margin must be at least %s."};
inline constexpr Message kMsgBadLabelStyle{
    448, "Invalid label template or improper paper size.  Check the settings and try again."};
// The number of lines follows from the font height and the space between the margins, which is why
// smaller margins can help.
inline constexpr Message kMsgTooFewLines{
    450,
    "There aren't enough lines with the available fonts to print within the current margins.  "
    "Reduce the top or bottom margins to allow more space."};
inline constexpr Message kMsgNoSpoolSpace{451,
                                          "There is not enough disk space for print spooling."};
inline constexpr Message kMsgCannotOpenLayout{610, "Could not open the layout file."};
inline constexpr Message kMsgPictureNotPrinted{
    620, "An error occurred when accessing the image file. The image did not print."};

// A question rather than a refusal: the user may print a report that is wider than the page.
inline constexpr Question kAskReportTooWide{
    930, 1848,
    "The report to be printed is too wide to fit on the page.   Do you want to continue?"};

}  // namespace vantrell
