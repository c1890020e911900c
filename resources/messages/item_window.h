// The messages and questions of item windows and of the commands that add and delete items.
#pragma once

#include "resources/messages/shell.h"

namespace vantrell {

// Carries the texts for naming, editing, pasting into, saving and deleting items, and for finding
// the program that belongs to a file extension. Message and Question arrive through shell.h, so
// this header depends on that include for its types. Texts that concern one item or file mostly
// take its name through %s, so the user can tell which one is meant.
inline constexpr Message kMsgNoPhoneLog{309, "Select a category for the phone log."};
inline constexpr Message kMsgNameItem{333, "Name the item before saving it."};
inline constexpr Message kMsgItemNameTaken{
    346, "You entered an item name that already exists.  Try a new name."};
inline constexpr Message kMsgMergedItemNotFound{
    415, "Vantrell cannot find this item in any member of the merged category."};
inline constexpr Message kMsgNameItemToTag{455, "Name the item before tagging it."};
// Equal times are acceptable by this wording: 9:00 to 9:00 is fine, while 9:00 to 8:59 is not.
inline constexpr Message kMsgEndBeforeStartTime{
    504, "The End Time cannot be sooner than the Start Time."};
inline constexpr Message kMsgNotPrintableFile{
    528, "The file %s contains nonprintable characters and cannot be pasted."};
// Speaks of the entire file, so it fits a paste that was cut short; kMsgNotPrintableFile refuses a
// file because of its contents.
inline constexpr Message kMsgPasteCut{
    529, "Cannot paste the entire file.  The file may be too large to paste here."};
inline constexpr Message kMsgCannotPastePicture{
    554, "There is not enough memory to paste from the clipboard."};
inline constexpr Message kMsgPenPicture{
    581,
    "This image was stored under Windows for Pens, and cannot be read with this version of "
    "Windows.  Use Windows for Pens to display the image."};
inline constexpr Message kMsgOldPicture{583,
                                        "This image was stored under an older version of Windows, "
                                        "and cannot be read with this version of Windows."};
inline constexpr Message kMsgExtensionNotFound{
    590, "Vantrell did not find the extension '%s' in the WIN.INI file."};
// Files without an extension need their own wording, because an empty string in the text above
// would leave a bare pair of quotes.
inline constexpr Message kMsgNoExtension{
    591, "Vantrell did not find a program for files without an extension in the WIN.INI file."};
inline constexpr Message kMsgBadExtensionEntry{
    592, "The entry for the extension '%s' in the WIN.INI file is not valid."};
inline constexpr Message kMsgBadNoExtensionEntry{
    593, "The entry for files without an extension in the WIN.INI file is not valid."};
inline constexpr Message kMsgCannotReadPicture{616,
                                               "Vantrell cannot read the image from the disk."};
inline constexpr Message kMsgCannotFindFile{643, "Vantrell cannot find the file '%s' on the disk."};
// Excess length and characters that the field cannot hold share this text, so the caller need not
// say which it was.
inline constexpr Message kMsgPathNotStorable{
    597, "The path '%s' is too long for this field or has characters that it cannot hold."};
inline constexpr Message kMsgSpellTextOnly{693, "You may spell check only text fields."};
inline constexpr Message kMsgSpellUnprotectedOnly{694,
                                                  "You may spell check only unprotected fields."};

// %s names the item already in the way, not the new one, so the user sees what the new item
// collides with.
inline constexpr Question kAskTimeConflict{
    912, 1805,
    "Warning: The date/time specified for this item is in conflict with another item (%s). Do you "
    "want to add the new item anyway?"};
// For an item that was changed; kAskSaveNewItem is for one that is new. Both use help number 1801.
inline constexpr Question kAskSaveItemChanges{913, 1801, "Save current changes: %s?"};
inline constexpr Question kAskSaveNewItem{914, 1801, "Save new item: %s?"};
inline constexpr Question kAskDeleteItem{916, 1804,
                                         "Are you sure that you want to delete the item '%s'?"};
// Agreeing removes many items at once, so this is not interchangeable with kAskDeleteItem, which
// names a single item but has the same help number.
inline constexpr Question kAskDeleteViewItems{
    934, 1804, "Are you sure that you want to delete all the items in '%s' for this view?"};
inline constexpr Question kAskDeleteOpenItem{
    937, 1859,
    "There is an open item detail window for this item.  Are you sure you want to delete it?"};

}  // namespace vantrell
