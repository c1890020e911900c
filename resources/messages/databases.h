// Messages about managing databases, backing them up and restoring them.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Holds the texts for the life of a database: reading and writing backups, restoring them, keeping
// the list of databases and locking a directory. Input, temporary and destination files have texts
// of their own, so the user learns which file failed. Two restore texts belong together:
// kMsgHalfRestored reports a restore that stopped midway, and kAskRestoreAgain asks before the
// files it wrote are deleted.
inline constexpr Message kMsgNotABackup{240, "This file is not in the proper backup format %s"};
inline constexpr Message kMsgCannotOpenInput{606, "Cannot open input file %s"};
inline constexpr Message kMsgCannotOpenTempOutput{608, "Cannot open temporary output file %s"};
inline constexpr Message kMsgCannotOpenOutput{609, "Cannot open output file %s"};
inline constexpr Message kMsgTempReadError{615, "Read error on temporary input file %s"};
// One text covers a failed write and a full disk, so the caller need not tell the two apart.
inline constexpr Message kMsgTempWriteError{
    625, "Write error or disk is full on temporary output file %s"};
inline constexpr Message kMsgDestinationWriteError{
    626, "Write error or disk is full on destination file %s"};

inline constexpr Message kMsgBackupIncomplete{241, "Backup did not complete."};
inline constexpr Message kMsgRestoreIntoActive{
    243, "You cannot restore into the active database.  Add a new database and restore into that."};
inline constexpr Message kMsgRestoreIntoFiles{
    244,
    "The directory '%s' contains files.  A backup can be restored only into an empty directory."};
// The refused name itself goes into %s, so the bytes filled in are not valid UTF-8 unless the
// caller converts them first.
inline constexpr Message kMsgNameNotInBackup{
    246,
    "The name of the file '%s' is not valid UTF-8 text, so a backup cannot keep it.  Rename the "
    "file, then back up again."};
inline constexpr Message kMsgHalfRestored{
    245,
    "The restore into '%s' did not complete.  Choose Restore in Manage Database to restore the "
    "backup again."};
inline constexpr Message kMsgDeleteActiveDb{
    300, "You cannot delete the active database.  Open another database first."};
inline constexpr Message kMsgTooManyDatabases{
    332, "Delete an existing database.  The maximum number of databases has been reached."};
inline constexpr Message kMsgDbNameTaken{
    351, "You entered a database name that already exists.  Try a new name."};
inline constexpr Message kMsgDbDirNameNotText{
    506,
    "The name of the directory '%s' is not valid UTF-8 text, so Vantrell cannot keep it in its "
    "list "
    "of databases.  Rename the directory, or choose another one."};
inline constexpr Message kMsgDbNotWritable{
    507,
    "Vantrell may not write to '%s', so it cannot use the database there.  Ask the owner of the "
    "database for the right to change it, or open another database."};
// For a path that was entered but cannot be used; a blank entry has kMsgEnterPath.
inline constexpr Message kMsgInvalidDbPath{509,
                                           "The path is not valid.  Enter the path of a directory "
                                           "or use the Select button to locate one."};
// Here the lock could not even be tried, because the directory or its lock file is out of reach. A
// lock that someone else holds has kMsgDbLockedAtStart or kMsgDbLocked.
inline constexpr Message kMsgDbNotLockable{
    510,
    "Vantrell cannot lock the database in '%s' against other programs, because it cannot open "
    "that directory or make its lock file there.  Ask the owner of the database for the right to "
    "read and change the directory, or open another database."};
// At the start the user can pick another database or exit, so the text offers both; kMsgDbLocked
// just asks to try again later.
inline constexpr Message kMsgDbLockedAtStart{
    517,
    "The database in '%s' is being used by someone else.  Select another database, or exit and try "
    "again later."};
inline constexpr Message kMsgDbLocked{
    518, "The database in '%s' is being used by someone else.  Try again later."};
// The article stands before %s, so pass a noun phrase without one: "Windows directory" gives "kept
// in the Windows directory".
inline constexpr Message kMsgReservedDir{
    520, "A database cannot be kept in the %s.  Choose another directory."};
inline constexpr Message kMsgDbDirMissing{521,
                                          "The directory of this database, '%s', does not exist."};
inline constexpr Message kMsgNoRoomToOpenDb{
    524, "There is not enough free disk space to open this database."};
inline constexpr Message kMsgDbListNotSaved{
    635, "Vantrell cannot save the list of databases because a disk error occurred."};
inline constexpr Message kMsgDbNotRemoved{
    639, "Vantrell cannot remove the database from the list because a disk error occurred."};

inline constexpr Question kAskOpenDatabase{821, 1834, "Do you want to open this database?"};
// The question covers subdirectories too, so the path filled in must be exactly the directory
// whose contents will go.
inline constexpr Question kAskDeleteAllData{
    822, 1843, "Do you want to DELETE ALL DATA AND SUBDIRECTORIES in the directory '%s'?"};
inline constexpr Question kAskRestoreAgain{
    823, 1843,
    "The restore into '%s' did not complete.  Do you want to delete the files that it wrote and "
    "restore again?"};
// A help number on its own; no Question in this header carries 1853.
inline constexpr int kDeleteDatabaseHelp = 1853;

}  // namespace vantrell
