// The directories that the predecessor has registered, and what a directory holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"
#include "resources/text.h"

namespace vantrell::converter {

enum class DirVersion {
  kConvertible,
  kNothingTyped,
  kNotFound,
  kVersion10,
  kUnknown,
  kConverted,
  kVersion20,
};

DirVersion GetDirVersion(const Path& dir);
// The same, but also tells an empty path and a missing directory.
DirVersion CheckSrcDir(const Path& dir);
// Why the directory cannot be converted, or else how to begin.
String DirVersionMsg(DirVersion version);

struct PredDir {
  std::string name;
  Path dir;
  std::string listText;   // The name, and a label for the version.
  bool proposed = false;  // The active entry, or else the first of the file.
};

// In the order of the predecessor's own list; empty when it has none.
std::vector<PredDir> ListPredDirs();

}  // namespace vantrell::converter
