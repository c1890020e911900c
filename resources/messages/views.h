// Messages and questions of the view windows and their dialogs.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Holds what the view windows and their dialogs tell and ask the user: limits reached, names
// missing or taken, fields that a view needs, and whether to save, replace or delete. Limits come
// in through %d or %s where the text shows them. The questions also carry a help number, which
// related questions may share.
inline constexpr Message kMsgTooManyAutoStartViews{
    201,
    "The maximum number of automatic start views are already being used.  Turn off the automatic "
    "start option for this view."};
inline constexpr Message kMsgNoDateField{
    202, "This view needs a date field.  Add one to the category, or choose another view."};
inline constexpr Message kMsgNoTimeField{
    203, "This view needs a time field.  Add one to the category, or choose another view."};
// Both counts go in as text, the limit first and the lines needed second: "8" and "11" give "only
// 8 lines" and "require 11 lines".
inline constexpr Message kMsgTooManyBookLines{
    206,
    "The book can have only %s lines of output including the Name.  The fields you selected "
    "require %s lines.  Select different fields."};
inline constexpr Message kMsgTooManyViews{
    325,
    "The maximum number (%d) of views has been reached.  You must delete an existing view before "
    "adding a new one."};
inline constexpr Message kMsgViewMenuFull{
    326, "Delete an existing view from the pull-down before adding a new one."};
inline constexpr Message kMsgViewBarFull{327, "Delete a View Bar view before adding this one."};
inline constexpr Message kMsgNameTheView{337, "Name the view before saving it."};
inline constexpr Message kMsgViewNameTaken{
    345, "You entered a view name that already exists.  Try a new name."};
inline constexpr Message kMsgBadIconDir{
    512, "The selected Icon Directory is not a valid directory.  Please change the selection."};

// Named because both save questions lead to the same help, whether the view is new or changed.
inline constexpr int kHelpSaveView = 1830;
inline constexpr Question kAskSaveViewChanges{926, kHelpSaveView, "Save changes to view '%s'?"};
inline constexpr Question kAskSaveNewView{935, kHelpSaveView, "Save new view '%s'?"};
inline constexpr Question kAskReplaceView{928, 1519, "Replace existing view '%s'?"};
// Deleting the category here destroys its items, while kAskDeleteViewMergedClass leaves the
// members alone. Choose by the kind of category.
inline constexpr Question kAskDeleteViewClass{
    949, 1546,
    "Since this is the last view in the category, do you want to delete the category '%s'?  Note "
    "that all items in that category will also be deleted."};
inline constexpr Question kAskDeleteViewMergedClass{
    1005, 1546,
    "Since this is the last view in the category, do you want to delete the merged category '%s'?  "
    "Member categories will NOT be changed in any way!"};

}  // namespace vantrell
