/*
 * Removes a category's files by comparing each name in the data directory with patterns built from
 * the category number.
 */
#include "engine/schema/class_files.h"

#include <algorithm>

#include "engine/files/data_file.h"
#include "engine/files/open_files.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_order.h"
#include "platform/os/format.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

// "#" stands for a digit and nothing else, so that a user's own 001notes.txt is safe.
bool MatchesDigits(std::string_view name, std::string_view pattern) {
  // Lengths must agree, and letters in a pattern must be capitals because just the name is raised.
  // For category 7 the pattern 007#####.### takes 00700012.003 but not 007notes.txt.
  return std::ranges::equal(name, pattern, [](char have, char want) {
    return want == '#' ? IsDigit(have) : AnsiUpperChar(have) == want;
  });
}

// A directory that cannot be listed is a failure; finding no match is not. One file that stays
// does not stop the removal of the others.
bool RemoveMatching(const std::vector<std::string>& patterns) {
  const auto entries = os::ListDirectory(DataDir);
  if (!entries) return false;
  bool removed = true;
  for (const os::DirEntry& entry : *entries) {
    const auto matches = [&](const std::string& pattern) {
      return MatchesDigits(entry.name, pattern);
    };
    if (std::ranges::any_of(patterns, matches)) removed &= os::RemoveFile(DataDir / entry.name);
  }
  return removed;
}

}  // namespace

bool RemoveClassFiles(ClassNum category) {
  // Open files and cached orders are let go first, since an open file can resist deletion.
  ObjFile::Forget(category);
  ForgetClassOrders(category);
  CloseAllFiles();
  return RemoveMatching({DtlFileName(category), LytFileName(category), IdxFileName(category),
                         Format("E%05d##.MED", category), Format("%03d#####.###", category)});
}

bool RemoveFldPictures(ClassNum category, FldNum field) {
  return RemoveMatching({Format("%03d#####.%03d", category, field)});
}

}  // namespace vantrell
