// Messages and questions of import, export and their templates.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Serves both directions of data transfer and the templates that steer them. The template texts
// deal with positions, mappings and names that must be right before a run, the file texts with
// data or disk errors that stop one, and the questions with choices such as truncating or
// replacing. Some counts go in through %d and others through %s, so look up the argument type for
// each text.
inline constexpr Message kMsgExportMismatch{
    270,
    "Check the export template.  It does not match the data.  Vantrell cannot continue exporting."};
inline constexpr Message kMsgDefineImportCategory{
    271, "Define the category '%s' so that Vantrell can import the file."};
inline constexpr Message kMsgStartNotPositive{272,
                                              "Enter a positive number for the 'Start Position'."};
inline constexpr Message kMsgEndNotPositive{273, "Enter a positive number for the 'End Position'."};
inline constexpr Message kMsgCannotSaveImported{
    274, "Vantrell cannot save an imported item.  The import will end."};
inline constexpr Message kMsgNotDif{
    275, "Unrecognized format in the import file.  Make sure file is in DIF format."};
inline constexpr Message kMsgNoTextDelimiter{
    276, "Vantrell did not find the text delimiter for a field and cannot import the file."};
// Record and field numbers are both passed as text, the record first.
inline constexpr Message kMsgValueMapsToNothing{
    277,
    "Record %s, Field %s of this import file does not map to a field, and Vantrell cannot continue "
    "importing."};
inline constexpr Message kMsgNothingToExport{278, "There are no items in the export category."};
// Equal positions do not meet this wording either: a start of 10 needs an end of at least 11.
inline constexpr Message kMsgEndBeforeStartPosition{
    279, "Make the 'End Position' greater than the 'Start Position'."};
inline constexpr Message kMsgPositionsOverlap{
    280, "You defined field positions for '%s' that overlap with those defined for %s."};
inline constexpr Message kMsgNameNotMapped{
    281, "Vantrell cannot save the template.  The item name field must map to an import field."};
inline constexpr Message kMsgImpTplCategoryGone{
    282, "Delete this import template.  It is associated with a category that no longer exists."};
inline constexpr Message kMsgNotASample{283, "The specified file is not a '%s' file."};
inline constexpr Message kMsgInvalidFileName{505, "Enter a valid file name."};
// The field of the file comes first, the program's own field second. Both are %s, so swapped
// arguments would still read well but mislead the user.
inline constexpr Message kMsgDbfTypeConflict{
    284,
    "The dBase field '%s' cannot be imported into the Vantrell field '%s'.  They are of "
    "conflicting types."};
inline constexpr Message kMsgDifColumnCount{
    285,
    "The number of columns in this DIF file (%d) is not the same as was given in the import "
    "template.  Vantrell cannot continue importing."};
// The third %s is the reason, worded as the rest of the sentence with its own full stop. With 12,
// 3 and "has an invalid date." it reads "Record 12, Field 3 of this import file has an invalid
// date.  Vantrell cannot continue importing."
inline constexpr Message kMsgValueRefused{
    286, "Record %s, Field %s of this import file %s  Vantrell cannot continue importing."};
// Takes the same three arguments as kMsgValueRefused, in the same order, and then the refused
// value.
inline constexpr Message kMsgValueRefusedShown{
    289,
    "Record %s, Field %s of this import file %s  Vantrell cannot continue importing.  The field's "
    "value is '%s'."};
// Reports afterwards that records were left out, whereas kAskImportUntilFull asks beforehand. The
// limit is %d here but %s there, so it is passed as a number to one and as text to the other.
inline constexpr Message kMsgImportFilledCategory{
    290,
    "The maximum number (%d) of items was reached for this category.  Not all records were "
    "imported."};
inline constexpr Message kMsgPositionsMissing{
    291,
    "Import field '%s', mapped to Vantrell field '%s', must be given start and end positions."};
// The largest position that this wording admits is 32766; the same goes for the end position.
inline constexpr Message kMsgStartTooLarge{
    292, "Enter a number less than 32767 for the 'Start Position'."};
inline constexpr Message kMsgEndTooLarge{293,
                                         "Enter a number less than 32767 for the 'End Position'."};
inline constexpr Message kMsgDbfColumnCount{
    294,
    "The number of fields in this file does not match the number defined in the import template.  "
    "Cannot import."};
// A mapping or a default string is enough for a mandatory field, so this applies when it has
// neither.
inline constexpr Message kMsgMandatoryNotMapped{
    295,
    "The Vantrell mandatory field '%s' is not mapped to an import field and has no default string "
    "defined.  Halting import."};
inline constexpr Message kMsgUnknownConnections{
    296, "There were connections to unknown items.  These connections could not be made."};
inline constexpr Message kMsgTooManyImpTpls{
    329, "Delete an existing template. The maximum number of saved templates has been reached."};
inline constexpr Message kMsgImpTplNameTaken{
    348, "You entered an import template name that already exists.  Try a new name."};
inline constexpr Message kMsgNewImpTplNotSaved{
    629, "Vantrell cannot save this import template because a disk error occurred."};
inline constexpr Message kMsgImpTplNotSaved{
    630, "Vantrell cannot save the template because of a disk error."};
inline constexpr Message kMsgImportDiskError{
    637, "Vantrell cannot continue importing because of a disk error on the file '%s'."};
inline constexpr Message kMsgExportDiskError{
    638, "There is a disk error on the file %s. Vantrell cannot continue exporting."};

// The import questions below share this help number, so changing it changes the help for all of
// them.
inline constexpr int kImportHelp = 1614;

inline constexpr Question kAskImportTruncated{
    919, kImportHelp,
    "Some fields from the import file will be truncated. Do you want to continue the import?"};
// Agreeing gives up the present data of the whole category; kAskReplaceWithImported is about a
// single item.
inline constexpr Question kAskImportReplacesAll{
    920, kImportHelp,
    "The data from this import file will totally replace all the data for this category. Are you "
    "sure this is what you want to do?"};
inline constexpr Question kAskReplaceWithImported{
    921, kImportHelp, "Do you want to replace item '%s' with the one being imported?"};
inline constexpr Question kAskImportUntilFull{
    922, kImportHelp,
    "The number of items to import will cause the maximum number (%s) of items allowed to be "
    "exceeded. Continue to import until the maximum number of items has been reached?"};
inline constexpr Question kAskAddImported{954, kImportHelp, "Do you want to add the item '%s'?"};

}  // namespace vantrell
