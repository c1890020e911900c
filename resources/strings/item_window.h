// The texts of Add Item and Item Detail windows.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the wording of windows that add or show an item: buttons, save errors, the question
// about a series, and the notes and tips of special fields. Several texts depend on one another or
// on texts in other headers, so a change of wording in one place may have to be repeated
// elsewhere. An ampersand in a button label marks the letter after it as the access key.
inline constexpr String kStrSaveButton{0, "&Save"};
inline constexpr String kStrRecurringItem{0, "&Recurring Item"};
inline constexpr String kStrRecurMark{0, "*"};
inline constexpr String kStrBadExpression{0, "?"};
inline constexpr String kStrTimeStart{0, "start"};
inline constexpr String kStrTimeBegin{0, "begin"};
inline constexpr String kStrUntitled{0, "(untitled)"};
inline constexpr String kStrItemSaved{0, "Item '%s' saved."};
inline constexpr String kStrItemWord{1001, "Item"};

// Why an item cannot be saved.
inline constexpr int kHelpFldError = 1803;
// The quotes are part of the template, so the item's name is passed without them.
inline constexpr String kStrCannotSaveItem{1040, "Vantrell cannot save item '%s'"};
inline constexpr String kStrFldHasError{1041, "The field '%s' has an error."};
// The texts in value_reasons.h start with a verb so that they can complete this sentence, as in
// "The field Due Date does not have a valid date."
inline constexpr String kStrFldReason{1042, "The field %s"};

// Deleting a member of a series.
inline constexpr String kStrDeleteOneOrMany{951,
                                            "Select 'One' to delete only this item.  Select 'Many' "
                                            "to delete a range of related recurring items."};
// The questions kStrDeleteOneOrMany and, in recurring.h, kStrChangeOneOrMany quote 'One' and
// 'Many' by name. A new label here or on the next line has to be carried into both questions.
inline constexpr String kStrOneButton{1076, "&One"};
inline constexpr String kStrManyButton{1077, "&Many"};

// Data File and Excel Cell fields.
inline constexpr String kStrExtensionsSection{299, "extensions"};
inline constexpr String kStrWordProcessor{779, "winword"};
inline constexpr String kStrWorkbookFilter{581, "*.xls"};
inline constexpr String kStrDataFileFilter{582, "*.*"};
inline constexpr String kStrFileLabel{848, "File:"};
inline constexpr String kStrViewButton{849, "View"};
inline constexpr String kStrSelectButton{850, "Select"};
inline constexpr String kStrValueLabel{851, "Value:"};
inline constexpr String kStrCellLabel{852, "Cell:"};
// The parentheses tell this note and the cell notes after it from text that was read out of a
// cell.
inline constexpr String kStrCellNoFile{832, "(File not found)"};
inline constexpr String kStrCellBadReference{833, "(Cell reference invalid)"};
inline constexpr String kStrCellNotText{834, "(Cell format not text)"};
inline constexpr String kStrCellFailed{835, "(Data access failed)"};
inline constexpr String kStrCellNotSpecified{836, "(No cell specified)"};
inline constexpr String kStrCellAccessing{0, "(Accessing data...)"};

inline constexpr String kStrCannotDisplay{839, "(Cannot display at this time)"};

// The buttons of a connection field.
inline constexpr String kStrPreviousLinkTip{0, "Previous connected item (Up)"};
// The key in parentheses is plain text and binds nothing, so a changed key has to be written into
// these tips as well.
inline constexpr String kStrNextLinkTip{0, "Next connected item (Down)"};
inline constexpr String kStrPickLinksTip{0, "Choose the connected items (Right)"};
inline constexpr String kStrAddLinkTip{0, "Add a connected item (Alt+Right)"};

}  // namespace vantrell
