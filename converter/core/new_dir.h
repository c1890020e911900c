// The directory that becomes the new database: judging it, making it and clearing it again.
// "Its files" are those in it and in its two letter directories; nothing else is ever deleted.
#pragma once

#include <optional>
#include <string>

#include "platform/os/path.h"

namespace vantrell::converter {

inline constexpr int kMaxDirPath = 128;

struct NewDataDir {
  Path path;
  Path createdFrom;  // The longest part of the path that existed before.
};

// Why `dir` cannot take the conversion of `source`; nothing when it can.
std::optional<std::string> FindNewDirFault(const Path& dir, const Path& source);

bool IsDirEmpty(const Path& dir);
enum class KeepLog { kNo, kYes };
bool DeleteDirContents(const Path& dir, KeepLog keepLog);

// Makes every missing level and the letter directories. A failure leaves none of them.
std::optional<NewDataDir> CreateNewDirPath(const Path& dir);

// Takes away what CreateNewDirPath made while it holds nothing but its empty letter directories:
// those, the directory and every level above it that was made for it. A directory that was there
// before, and anything another program has put in the meantime, stays.
void RemoveNewDirPath(const NewDataDir& dir);

// After a failure the directory keeps only the log. After a cancel the log goes too, and so does
// every level that was made for the conversion.
void ClearNewDataDir(const NewDataDir& dir, bool cancelled);

}  // namespace vantrell::converter
