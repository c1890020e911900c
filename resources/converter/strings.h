// Ostrevane's own string table. A message carries its code inside its text.
#pragma once

#include "resources/text.h"

namespace vantrell::converter {

// Holds the texts that the converter shows, logs and writes into the new database, as constants
// that pair a number with a text. Texts with %s, %d or %2d are patterns: whoever fills them must
// pass arguments of the same kind, in the same order. Many entries carry the number 0, so the
// number alone cannot identify a text. The kStrLog lines end in a line break, so that they can be
// written to the log one after another.
inline constexpr String kStrBoxCaption{0, "Convert"};
inline constexpr String kStrOkButton{0, "OK"};
inline constexpr String kStrCancelButton{0, "Cancel"};
inline constexpr String kStrRetryButton{0, "&Retry"};
inline constexpr String kStrYesButton{0, "&Yes"};
inline constexpr String kStrNoButton{0, "&No"};

// The directory to convert.
inline constexpr String kStrSrcNotFound{
    1000, "The directory specified cannot be found, please enter a valid directory. (INFO 14)"};
// Data in the 1.0 format is turned away with advice and not converted directly: it has to pass
// through the 1.1 format first. The # in the text is an ordinary character, not a placeholder.
inline constexpr String kStrSrcIsVersion10{
    1001,
    "The directory specified contains Marlown 1.0 data.  Use MLWCONV1.EXE on disk #1 to convert it "
    "to Marlown 1.1 format first. (INFO 12)"};
inline constexpr String kStrEnterSrcDir{1002, "Please enter the name of a directory to convert."};
inline constexpr String kStrSrcIsConverted{
    1003, "The directory specified has already been converted. (INFO 15)"};
inline constexpr String kStrPressConvert{1005, "Press 'Convert' to convert this Data directory."};
inline constexpr String kStrSrcIsNoData{
    1006, "The directory specified is not a valid data directory. (INFO 18)"};
// Unlike 1.0 data, which has a way forward through 1.1, this is a final refusal.
inline constexpr String kStrSrcIsVersion20{
    1013,
    "The directory specified contains Marlown 2.0 data.  This data can NOT be converted to "
    "Vantrell! (INFO 20)"};
// The short labels name the state of a directory. This one has no version in it and stands for
// 1.1, the format that the converter accepts.
inline constexpr String kStrLabelVersion11{0, "(Marlown)"};
inline constexpr String kStrLabelConverted{0, "(Vantrell)"};
inline constexpr String kStrLabelVersion10{0, "(Marlown 1.0)"};
// The label for 2.0 data does not mention the version, although message 1013 does, so the two have
// to be matched by constant name and not by wording.
inline constexpr String kStrLabelVersion20{0, "(KWDX)"};
inline constexpr String kStrLabelUnknown{0, "(Unknown)"};

// Starting and ending.
inline constexpr String kStrAlreadyRunning{1004, "VtConv is already running. (INFO 17)"};
// Success does not end the program: the text invites another directory, so the window has to
// accept a new name after a finished run.
inline constexpr String kStrCompleted{
    1009,
    "Conversion completed successfully.  You may enter the name of another directory to convert or "
    "press Cancel to exit."};
inline constexpr String kStrCloseVantrell{1012,
                                          "Please close Vantrell before running the converter."};
inline constexpr String kStrAskStop{1014, "Are you sure you want to stop converting?"};
inline constexpr String kStrCancelled{1518, "Conversion was cancelled."};
inline constexpr String kStrCancelling{1683, "Cancelling conversion."};
// This is a partial success: the data is converted, but the user must add it to the list by hand.
// The first %s is the name in the list and the second is the directory; both are strings, so
// swapping them would go unnoticed by a type check.
inline constexpr String kStrNotRegistered{
    0,
    "The data was converted, but could not be added to Vantrell's list of databases as '%s'.  "
    "Please add the directory '%s' to the list in Vantrell."};

// The new directory and the copy.
inline constexpr String kStrAskDiskFull{1548,
                                        "Disk is full.  Make some space or cancel the conversion."};
inline constexpr String kStrNewDirCancelled{1549, "New directory selection was cancelled."};
inline constexpr String kStrFileTooLarge{
    1551, "%s is to large to fit.  Select a device with more space."};
inline constexpr String kStrNewDirIsSrc{
    1552, "The new directory can not be the same as the data directory!"};
// Agreeing here deletes files, so the box that shows this text needs buttons that read OK and
// Cancel, as the wording refers to them.
inline constexpr String kStrAskEmptyNewDir{
    1553,
    "The directory specified, '%s', is not empty. Press OK to DELETE ALL the files and continue "
    "the conversion or press Cancel to select another directory."};
inline constexpr String kStrNewDirNotCreated{
    1554, "The directory specified, '%s', could not be created.  Please select another directory."};
// Here another program holds the directory, while message 1543 covers a directory where the lock
// could not even be tried because opening it or making the lock file failed.
inline constexpr String kStrNewDirInUse{
    1550,
    "The directory specified, '%s', is in use by another program.  Please select another "
    "directory. (INFO 21)"};
inline constexpr String kStrNewDirNotLockable{
    1543,
    "The directory specified, '%s', cannot be locked against other programs, because the "
    "converter cannot open it or make its lock file there.  Please select another directory. "
    "(INFO 22)"};
inline constexpr String kStrInvalidPath{1557, "An invalid directory path was specified."};
// The limit that fills %d is exclusive: with 260, the longest path accepted under this wording has
// 259 characters.
inline constexpr String kStrPathTooLong{
    1558, "The directory path specified is too long.  It must be less than %d characters."};
// A directory name on disk can be a sequence of bytes that is not UTF-8, while the list of
// databases holds text. Such a directory may be perfectly usable and still has to be refused.
inline constexpr String kStrDirNameNotText{
    0,
    "The name of the directory '%s' is not valid UTF-8 text, so it cannot be kept in the list of "
    "databases.  Please select another directory."};
// The source comes first and the target second. The line break puts the names on a line of their
// own.
inline constexpr String kStrCopying{1559, "Copying:\r\n%s to %s."};

// Failures.
inline constexpr String kStrCannotOpen{
    1501, "Could not open file '%s'. Cannot continue conversion. (INFO 13)"};
inline constexpr String kStrCannotOpenTemp{
    1502, "Could not open temporary file. Cannot continue conversion. (INFO 2)"};
inline constexpr String kStrCannotWriteTemp{
    1505, "Could not write to temporary file. Cannot continue conversion. (INFO 5)"};
inline constexpr String kStrCannotSwap{
    1506, "Could not swap converted file '%s'. Cannot continue conversion. (INFO 6)"};
inline constexpr String kStrCannotMark{
    1507, "Could not update all headers. Cannot continue conversion. (INFO 7)"};
inline constexpr String kStrCannotOpenLog{
    1514,
    "Could not open the log file.  Please try again.  If this persists contact Technical Support. "
    "(INFO 3)"};
inline constexpr String kStrCannotRead{
    1519, "Could not read from file '%s'. Cannot continue conversion. (INFO 4)"};
inline constexpr String kStrCannotWrite{
    1520, "Could not write file '%s'. Cannot continue conversion. (INFO 10)"};
inline constexpr String kStrBadHeader{1521, "Unrecognized header on file %s.\r\n"};
inline constexpr String kStrNoDiskSpace{1522, "Not enough disk space for conversion. (INFO 9)"};
inline constexpr String kStrBadVersion{1525, "Unrecognized version of %s.\r\n"};
// This and the next two entries form one message of three lines and make sense only when written
// in order. Just the middle one has placeholders.
inline constexpr String kStrTextFileTooLarge1{
    1532, "The multi line text file containing the text for\r\n"};
// The field comes first and the category second, the reverse of the order in kStrLogField.
inline constexpr String kStrTextFileTooLarge2{
    1533, "all %s fields in the %s category is too large to convert.\r\n"};
inline constexpr String kStrTextFileTooLarge3{
    1534, "Some text must be deleted before this conversion can be performed.\r\n"};
inline constexpr String kStrBadFldType{1538, "Invalid field type.\r\n"};
inline constexpr String kStrTextTooLong{1535, "Maximum multi-line text file size exceeded.\r\n"};
// Unlike the errors that say the conversion cannot continue, this one and the next report a loss
// of some entries and say nothing of stopping.
inline constexpr String kStrTooManyViews{
    1546,
    "The maximum number of views was exceeded.  Some views or report layouts may be lost.\r\n"};
inline constexpr String kStrTooManyAgents{
    0, "The maximum number of agents was exceeded.  Some item alarms are lost.\r\n"};

// The check and the repair.
inline constexpr String kStrLogCheckStart{1661, "Starting data checking\r\n"};
// The second line break leaves an empty line after the check, which separates it from the phase
// that follows in the log.
inline constexpr String kStrLogCheckEnd{1662, "Data checking finished successfully\r\n\r\n"};
// This text ends the conversion, while kStrAskRepair asks a question about the same damage and
// needs an answer of yes or no.
inline constexpr String kStrDataDamaged{
    1663, "Your Norvex Marlown data is NOT in good repair!  Cannot continue conversion. (INFO-99)"};
// The lines are split by a bare \n, not by the \r\n of the log texts, so this one suits a message
// box.
inline constexpr String kStrAskRepair{
    1664,
    "Your Norvex Marlown Data is NOT in good repair, correct it?\nWARNING: During correction data "
    "may be lost!!"};
inline constexpr String kStrLogErrorsFound{1666, "Errors were found in %s.\r\n"};
inline constexpr String kStrChecking{
    1681, "Determining whether your Norvex Marlown data is in good repair."};
inline constexpr String kStrRepairing{1682, "Attempting to repair your Norvex Marlown data."};

// The log of the phases.
inline constexpr String kStrLogGammaStart{1515, "Starting GAMMA%2d\r\n"};
inline constexpr String kStrLogGammaEnd{1516, "Gamma%2d finished successfully\r\n\r\n"};
inline constexpr String kStrLogItems{1528, "Converting %s items...\r\n"};
inline constexpr String kStrLogClass{1530, "Converting %s ...\r\n"};
inline constexpr String kStrLogDeletedClass{1531, "Converting a deleted class...\r\n"};
// The category goes first here, then the field.
inline constexpr String kStrLogField{1537, "Category: %s, Field: %s\r\n"};
inline constexpr String kStrLogDeltaStart{1544, "Starting DELTA%2d\r\n"};
inline constexpr String kStrLogDeltaEnd{1545, "Delta%2d finished successfully\r\n\r\n"};

// What the window shows during each of them.
inline constexpr String kStrEstimating{
    1560, "Determining if there is enough memory and disk space to do the conversion."};
inline constexpr String kStrMarking{1561, "Marking files for conversion."};
inline constexpr String kStrTimeScales{1562, "Time scales can now be saved for Gantt Charts."};
inline constexpr String kStrLegends{
    1563, "Calendars and Gantts can now start up with their legends displayed."};
inline constexpr String kStrCategories{1566, "Updating categories"};
inline constexpr String kStrItemNames{1569, "Item names can now be up to 35 characters long."};
inline constexpr String kStrLinkNames{1572, "Updating connection titles."};
inline constexpr String kStrPhonesAndDates{1574, "Enhancing phone and date fields."};
inline constexpr String kStrDetailForms{1576, "Categories can now have multiple detail forms."};
inline constexpr String kStrCleaning{1579, "Cleaning up category information."};
inline constexpr String kStrImportRules{1581, "Updating import rules."};
inline constexpr String kStrReports{1593, "Updating report information."};
inline constexpr String kStrViews{1594, "Updating view information."};
inline constexpr String kStrLongTexts{1597,
                                      "Changing multi line text file format to be more efficient."};
inline constexpr String kStrLinkFiles{1598,
                                      "Changing connection file format to be more efficient."};
inline constexpr String kStrClassRes{1600,
                                     "Removing all category information that is no longer needed."};
inline constexpr String kStrIndexes{1601, "Updating data to support multiple index capabilities."};
inline constexpr String kStrAutoRules{1602,
                                      "Transforming auto assignment rules to the new rule format."};
inline constexpr String kStrLetters{1608, "Letters will now use your favorite word processor."};
inline constexpr String kStrReportFonts{1610, "Reports now have unlimited fonts."};
inline constexpr String kStrMarkingDone{1650, "Marking files as converted."};

// Texts that go into the new database.
inline constexpr String kStrUsualPhoneMask{2100, "(###) ###-####"};
inline constexpr String kStrUsualPhoneTemplate{2101, "?(??\?)??\?-????"};
inline constexpr String kStrPlainPhoneTemplate{2102, "??????????????????????????????????"};
inline constexpr String kStrItemAlarm{2103, "Item Alarm"};
// This and the next three entries are joined around three names to make the text of the alarm.
// With the field names Name, Day and Start it begins "The item, '(%Name%)'" and goes on with
// "Date: (%Day%)" and "Start Time: (%Start%)." The % signs belong to the (% and %) marks around a
// name, so these pieces must not be used as patterns.
inline constexpr String kStrAlarmBeforeName{2104, "The item, '(%"};
inline constexpr String kStrAlarmBeforeDate{2105, "%)'\r\n   is scheduled for:\r\n      Date: (%"};
inline constexpr String kStrAlarmBeforeTime{2106, "%)\r\n      Start Time: (%"};
inline constexpr String kStrAlarmEnd{2107, "%)."};
inline constexpr String kStrInitialFormName{0, "Initial Form"};
inline constexpr String kStrInitialFormDescription{0, "Form created by Vantrell"};
// This is the text "-1" and not a number.
inline constexpr String kStrBlankLinkName{0, "-1"};

}  // namespace vantrell::converter
