// Messages and questions of defining categories, fields and connections.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Categories.
inline constexpr Message kMsgHasDuplicateNames{
    100,
    "This category contains items with duplicate names.  'Allow Duplicate Names' may not be "
    "unchecked while this is true."};
inline constexpr Message kMsgInvalidClassName{101, "%s is an invalid category name."};
inline constexpr Message kMsgRecurringNeedsDuplicates{
    102, "A category with a recurring date field must allow duplicate names."};
// The limit of one is spelled out here and in kMsgTooManyRecurringFlds, not passed in through %d
// as in kMsgTooManyClasses. If the limit changes, the wording has to change with it.
inline constexpr Message kMsgTooManySequenceFlds{
    129,
    "There is a maximum of one Sequence number field per category.  Delete any extra sequence "
    "number fields."};
inline constexpr Message kMsgTooManyRecurringFlds{
    131,
    "There is a maximum of one recurring date field per category.  Deselect this option from all "
    "but one date field."};
// %s takes the name of the calculation field that holds the formula, not the outdated name inside
// the formula. The compiler joins the pieces of a text with nothing between them, so a piece that
// breaks between two words must end in its own space.
inline constexpr Message kMsgStaleFormula{
    133,
    "The formula for the calculation field '%s' contains a field name that is no longer valid.  "
    "Delete this calculation field or change its formula."};
// The limit comes in through %d, so the text stays right when the limit changes. It needs an
// integer argument: 32 gives "The maximum number (32) of categories has been reached."
inline constexpr Message kMsgTooManyClasses{
    323,
    "The maximum number (%d) of categories has been reached.  You must delete an existing category "
    "before adding a new one."};
inline constexpr Message kMsgNameTheClass{334, "Name the category before proceeding."};
inline constexpr Message kMsgClassNameTaken{
    341, "You entered a category name that already exists.  Try a new name."};
inline constexpr Message kMsgWrongPassword{516, "Incorrect password.  Try again or select Cancel."};
// A Question carries a second number before its text, which a Message lacks; kHelpSaveView in
// views.h fills that place with a help number. The text promises that member categories stay as
// they are, so it suits merged categories only.
inline constexpr Question kAskDeleteMergedClass{
    936, 1802,
    "Are you sure that you want to delete the merged category '%s'?  Member categories will NOT be "
    "changed in any way!"};
// Here the loss is real, since the views and items go with the category. kAskDeleteMergedClass has
// the same type and the same single %s, so the compiler does not notice when the two are mixed up.
inline constexpr Question kAskDeleteClass{
    942, 1802,
    "Are you sure that you want to delete the category '%s'?  Note that all views and items in "
    "that category will also be deleted."};

// Fields.
inline constexpr Message kMsgCannotDeleteName{110, "You cannot delete the Item Name field."};
inline constexpr Message kMsgDefaultTooLong{
    112,
    "The default string's length is greater than the text field's size.  You must reduce the size "
    "of the default string."};
inline constexpr Message kMsgDefaultButtonUnnamed{
    113, "The default selection must have a label.  Change the default or add a label."};
inline constexpr Message kMsgTooFewButtons{
    114, "Add another radio button.  You must define at least two buttons."};
inline constexpr Message kMsgCannotDeleteButtons{
    115, "You cannot delete radio buttons from existing fields."};
inline constexpr Message kMsgTooManyFlds{116, "Delete an existing field before adding a new one."};
inline constexpr Message kMsgTooManyButtons{
    117, "Remove an existing radio button before adding a new one."};
// Zero is a valid start. Taken with kMsgStartValueTooLarge, the texts allow whole numbers from 0
// to 1,999,999,999.
inline constexpr Message kMsgEnterStartValue{
    119, "Enter a whole number that is zero or greater for this field."};
inline constexpr Message kMsgReservedFldName{
    121, "The reserved word '%s' cannot be used as a field name. Please enter a new field name."};
inline constexpr Message kMsgButtonNamesEqual{
    122, "Multiple radio buttons have the same name.  Make each name unique."};
inline constexpr Message kMsgTextLimitTooLarge{
    123, "The maximum number of characters cannot be greater than %d."};
// "Less than" shuts out 2,000,000,000 itself. The bound is part of the text, so it has to be kept
// in step by hand with the check that leads to this message.
inline constexpr Message kMsgStartValueTooLarge{
    132, "Enter an initial sequence number less than 2,000,000,000."};
inline constexpr Message kMsgNameTheFld{335, "Name the field before saving it."};
inline constexpr Message kMsgFldNameTaken{
    342, "You entered a field name that already exists.  Try a new name."};
inline constexpr Message kMsgInvalidDefault{
    414, "The default value entered is not valid for this field. Try again."};
// The answer decides whether the save goes on, and going on may cut stored data, so the question
// has to come before anything is written.
inline constexpr Question kAskShrinkText{
    939, 1811,
    "The new total sizes that you have selected are smaller than the current total sizes, and data "
    "may be truncated to fit the new size.  Do you want to continue the save operation?"};
inline constexpr Question kAskDeleteNewFld{940, 1810,
                                           "Are you sure that you want to delete the field '%s'?"};
// Takes its text from kAskDeleteNewFld, so both questions always read the same and a new wording
// is made once, up there. That constant must stay declared above this one. Only the numbers, 940
// and 941, tell the two apart.
inline constexpr Question kAskDeleteFld{941, 1810, kAskDeleteNewFld.text};

// Connections.
inline constexpr Message kMsgSelectFrom{140, "Select a 'From' item."};
inline constexpr Message kMsgSelectTo{141, "Select a 'To' item."};
inline constexpr Message kMsgLinkNamesEqual{142, "Give the connections different names."};
inline constexpr Message kMsgLinkBusy{
    143,
    "There is an open Add Item or Item Detail window for the category connection.  Close that "
    "window before adding, editing, or deleting this connection."};
inline constexpr Message kMsgNoRoomForLink{
    144, "There is not enough room to add this connection to the '%s' category."};
// The value lands between "recurring" and "items", so it must read well there: "Meeting" gives
// "recurring Meeting items". This is a Message, so the text warns but asks nothing.
inline constexpr Message kMsgDeletingRelatedDate{
    145,
    "Warning: If you delete this connection, recurring %s items will no longer be associated and "
    "cannot be edited or deleted in a group."};
inline constexpr Message kMsgRenamingRelatedDate{
    146,
    "Warning: If you change the name of this connection, recurring %s items will no longer be "
    "associated and cannot be edited or deleted in a group."};
// %s takes the connection name that the user entered. The name is kept for connections that the
// program makes itself, so the user has to rename or cancel.
inline constexpr Message kMsgReservedLinkName{
    147,
    "The connection '%s' is reserved for connecting recurring items.  Vantrell creates this "
    "connection automatically when recurring items are added.  Rename this connection or cancel "
    "this operation."};
inline constexpr Message kMsgTooManyLinks{
    324,
    "The maximum number (%d) of connections has been reached.  You must delete an existing "
    "connection before adding a new one."};
inline constexpr Message kMsgNameBothLinks{336, "Name both connections before saving them."};
// A connection is saved with two names, and this text and kMsgSecondLinkNameTaken say which of
// them clashes with an existing one. Two new names that equal each other are the case of
// kMsgLinkNamesEqual.
inline constexpr Message kMsgFirstLinkNameTaken{
    343, "Your first connection name already exists.  Try a new name."};
inline constexpr Message kMsgSecondLinkNameTaken{
    344, "Your second connection name already exists.  Try a new name."};
// Order matters: first the kind of thing, then its name. "connection" and "Employer" give "delete
// the connection 'Employer'?". Swapped arguments still compile, as both are text.
inline constexpr Question kAskDeleteNamed{915, 1844,
                                          "Are you sure that you want to delete the %s '%s'?"};

// Merged categories.
inline constexpr Message kMsgSelectMembers{
    360, "Select at least one category to be in the merged category."};
// The limit applies to the members' maximum numbers of items added together, so categories that
// are each within bounds can still be too large as a group.
inline constexpr Message kMsgMembersTooLarge{
    361,
    "The combined maximum number of items for members of a merged category must not exceed %d."};
inline constexpr Message kMsgTooManyMergedLinks{
    362,
    "The maximum number of connections will be exceeded if the merged category is saved.  Delete a "
    "merged connection field and try again."};
inline constexpr Message kMsgCannotMapTogether{364, "These fields cannot be mapped together."};
inline constexpr Message kMsgMergedTypeFixed{
    365,
    "The field type was determined when the field was added and it cannot be changed.  Delete the "
    "field and then re-add it if you need to change the type."};
inline constexpr Message kMsgMapAMember{366, "A merged field must have at least one member field."};

// Detail forms.
inline constexpr Message kMsgFldMustStayOnForm{
    150,
    "This field cannot be removed from the detail form because it is the name field or it is a "
    "mandatory field without a default string."};
// A question among messages: its number, 151, lies between those of kMsgFldMustStayOnForm and
// kMsgLastForm, so it is taken when a new message of this group needs one.
inline constexpr Question kAskDeleteForm{
    151, 1802, "Are you sure that you want to delete the detail form '%s'?"};
inline constexpr Message kMsgLastForm{
    152, "The detail form cannot be deleted since it is the only one defined for this category."};
// One of three texts for the same entry. By their wording, 2.5 belongs here, 0 belongs to
// kMsgTooFewButtonsPerRow, and a whole number above the limit to kMsgTooManyButtonsPerRow. Only
// the upper limit is passed in; the lower limit of 1 is fixed in the text.
inline constexpr Message kMsgWholeButtonsPerRow{
    126, "Enter a whole number for 'Buttons Per Row' and try again."};
inline constexpr Message kMsgTooManyButtonsPerRow{
    127, "Enter %d or less for 'Buttons Per Row' and try again."};
inline constexpr Message kMsgTooFewButtonsPerRow{
    128, "Enter at least 1 for 'Buttons Per Row' and try again."};
inline constexpr Message kMsgNoAttrsForType{153,
                                            "There are no attributes to set for this field type."};
inline constexpr Message kMsgBadVisibleSize{154, "Enter a valid decimal number greater than 0."};
// Both figures are the same length: 20 inches times 2.54 is 50.8 centimeters. Change them
// together. Exactly 20 inches is still allowed, since the size must only not exceed it.
inline constexpr Message kMsgVisibleSizeTooLarge{
    155, "Enter a number for the visible size that does not exceed 20 inches or 50.8 centimeters."};
inline constexpr Message kMsgTooManyForms{
    328,
    "The maximum number (%d) of detail forms has been reached.  You must delete an existing detail "
    "form before adding a new one."};
inline constexpr Message kMsgNameTheForm{339, "Name the detail form before saving it."};
inline constexpr Message kMsgFormNameTaken{
    347, "You entered a detail form name that already exists.  Try a new name."};

}  // namespace vantrell
