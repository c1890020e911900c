// Messages of letters, their templates and their preferences.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Brings together the texts for writing letters, editing their templates and setting up word
// processors. Text letters and formatted letters are kept apart: TXT belongs to the former, so a
// formatted letter needs another extension. Logging a letter relies on preferences set beforehand,
// a log category and a directory for the saved letters, and the texts name the menu path to each.
inline constexpr Message kMsgEnterTemplateText{301,
                                               "Please enter text for the template before saving."};
inline constexpr Message kMsgNoLetterField{305,
                                           "There is not a letter field in the category '%s'."};
inline constexpr Message kMsgEnterWordProcName{
    306, "Please enter the name of the Word Processor before continuing."};
inline constexpr Message kMsgTooManyWordProcs{
    307,
    "The maximum number of Word Processor settings (%d) has already been reached.  Vantrell is "
    "unable to save the settings to disk."};
// %d must be the limit that the editor really applies, or the user shortens the text to the wrong
// length.
inline constexpr Message kMsgTemplateTextFull{
    308,
    "Text letter templates are limited to %d characters.  You have reached this limit.  If you are "
    "pasting from the clipboard, reduce the amount of text being pasted and try again."};
inline constexpr Message kMsgTxtIsReserved{322,
                                           "TXT is reserved for use with Text Letters only.  Enter "
                                           "a different formatted letter extension."};
inline constexpr Message kMsgNoLetterLog{
    423, "Vantrell cannot log this letter.  Select a log category first (Tools-Preferences-Log)."};
inline constexpr Message kMsgNoLetterTemplates{
    424, "There are no letter templates defined for this category."};
inline constexpr Message kMsgCannotSaveLetter{
    425,
    "Vantrell cannot save the letter.  Make sure you have selected a valid directory for saving "
    "logged letters (Tools-Preferences-Letter)."};
// Printing to all with a formatted template needs the view in its saved form, so pending changes
// to the view must be stored first.
inline constexpr Message kMsgSaveViewForLetters{
    426,
    "This view has been modified.  You must save the view in order to print letters to all with a "
    "formatted text template."};
inline constexpr Message kMsgBadLetterExt{515,
                                          "Please enter a valid file extension before saving."};
inline constexpr Message kMsgNoPrinterForFonts{
    576, "You need to select a printer in order for printer fonts to be available."};
inline constexpr Message kMsgCannotReadLetter{617, "Vantrell cannot read the letter."};
inline constexpr Message kMsgCannotEditLtrTmpl{618, "Vantrell cannot edit letter template '%s'."};
inline constexpr Message kMsgCannotSaveLtrTmpl{633, "Vantrell cannot save the letter template."};

// A help number on its own, not tied to a Question in this header.
inline constexpr int kHelpDeleteLtrTmpl = 1836;

}  // namespace vantrell
