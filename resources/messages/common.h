// Messages that several parts of the program show.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Defines notices and questions as compile-time constants, so that code refers to a name instead
// of repeating a text. A Message pairs a number with its text; a Question carries a help number
// between the two. The constants are inline, so all source files that include the header share one
// object for each. No number occurs twice in these message headers, so a new entry needs a free
// one. The caller fills the %s marks in the order in which they stand.
inline constexpr Message kMsgEnterTemplateName{338, "Enter a name for this template."};
inline constexpr Message kMsgTemplateNameTaken{
    349, "You entered a template name that already exists.  Try a new name."};
// The limit comes first, then the category name. The limit goes in through %s, not %d, so it is
// passed as text: 200 and Contacts give "The maximum number (200) of items has been reached for
// category 'Contacts'."
inline constexpr Message kMsgCategoryFull{
    411,
    "The maximum number (%s) of items has been reached for category '%s'.  You must delete an "
    "existing item before adding a new one."};
inline constexpr Message kMsgSelectFromList{500, "Select from the list first."};
inline constexpr Message kMsgEnterWholeNumber{501, "Enter a valid whole number."};
inline constexpr Message kMsgEnterPositiveNumber{502, "Enter a whole number greater than zero."};
inline constexpr Message kMsgOldDataVersion{
    519,
    "The data in the specified database is of an incompatible version, please run necessary "
    "conversions."};
inline constexpr Message kMsgInternalError{547, "Vantrell Internal Error."};
// The text begins with a space, which stays in front of the name when it is filled in. The next
// two texts do the same.
inline constexpr Message kMsgNotAdded{600, " %s was not added."};
inline constexpr Message kMsgNotChanged{601, " %s was not changed."};
inline constexpr Message kMsgNotDeleted{602, " %s was not deleted."};
inline constexpr Message kMsgCannotCreateDir{612,
                                             "Vantrell is unable to create the directory '%s'."};
inline constexpr Message kMsgCannotReadFile{614,
                                            "Vantrell cannot read the file '%s' from the disk."};
inline constexpr Message kMsgFormsUnavailable{
    619, "Vantrell cannot access the detail forms file because a disk or memory error occurred."};
inline constexpr Message kMsgDetailNotFound{621, "Vantrell cannot find the detail information."};
inline constexpr Message kMsgCannotWriteFile{624, "Vantrell cannot write the file '%s' to disk."};
inline constexpr Message kMsgPrefsNotSaved{
    628, "Vantrell is unable to save the Preference file to disk."};

inline constexpr Message kMsgEnterPath{508,
                                       "The path entry must not be blank. Enter a valid path "
                                       "specification or use the Select button to locate one."};
inline constexpr Question kAskCreateDir{923, 1820,
                                        "Are you sure you want to create directory '%s'?"};
inline constexpr Question kAskOverwriteFile{
    929, 1805, "The file '%s' is not empty. Do you want to overwrite the existing file?"};

}  // namespace vantrell
