// Messages that the opening of a database and the category and connection life cycles show.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the texts for trouble while a database is opened or while a category or its connections
// are created, changed or removed. Three of them tell apart states of the files:
// kMsgItemFileCutShort means that some items are missing, kMsgItemFileUnreadable that the items
// cannot be read and the files are left alone, and kMsgChangeIncomplete that a change was made but
// did not reach everything.
inline constexpr Message kMsgNoDefaultView{205,
                                           "Couldn't create a default view for the '%s' category.  "
                                           "The maximum number of views may have been reached."};
inline constexpr Message kMsgNoDefaultReport{
    231,
    "Couldn't create a default report for the '%s' category.  The maximum number of reports may "
    "have been reached."};
inline constexpr Message kMsgFieldsDidNotFit{363, "All the fields did not fit."};
// What counts is the sum of the members' maximums, not the items they hold now: two members that
// allow 500 each count as 1000 even when both are empty.
inline constexpr Message kMsgMergedTooLarge{
    368,
    "Cannot create merged category %s because the total of its member categories' maximum items "
    "allowed is too large."};
inline constexpr Message kMsgNoRelatedDateLink{
    418,
    "The 'Related Recurring' connection could not be added for this category.  You must either "
    "delete a field or a connection before recurring date items in this category can be "
    "associated."};
inline constexpr Message kMsgLinkFldNotAdded{
    603, "Vantrell did not add the connection to the category."};
inline constexpr Message kMsgLinkFldNotDeleted{
    604, "Vantrell did not delete the connection from the category."};
inline constexpr Message kMsgLinkFldNotChanged{
    605, "Vantrell did not edit the connection correctly for the category."};
inline constexpr Message kMsgSpaceNeededForChange{
    646, "%s bytes of free disk space are needed to save this change."};
inline constexpr Message kMsgItemFileCutShort{
    648,
    "The item file of the '%s' category is incomplete, and some of its items are missing.  Restore "
    "a backup to get them back."};
inline constexpr Message kMsgItemFileUnreadable{
    650,
    "Vantrell cannot read the items of the '%s' category, so it leaves the category's files as "
    "they are and changes nothing in them.  Restore a backup to get its items back."};
// The category has already been changed when this is shown, so it does not suit a change that was
// refused outright.
inline constexpr Message kMsgChangeIncomplete{
    649,
    "The '%s' category was changed, but a disk error kept some of its long texts, pictures or "
    "merged categories from being updated."};

}  // namespace vantrell
