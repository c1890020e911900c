// Ini files. Sections and keys are found without regard to case; order, comments and unknown
// keys are kept; every change replaces the file in one step. The files are UTF-8, but a line
// that is not, one written by hand say, reads in the old 8-bit set. A change rewrites only the
// line of its entry, and not even that when the entry reads as the value already: every other line
// keeps its bytes and its end, CR LF or LF, and a line that is added ends as the others do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"

namespace vantrell::os {

// One section of one file. It holds no contents: every call sees the file as it is now.
class Profile {
 public:
  Profile(Path file, std::string_view section);

  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  int Int(std::string_view key, int fallback) const;
  Path PathValue(std::string_view key) const;  // The value as it stands, in any script.
  // The same as the file's bytes spell it, which differs only in a line that is not UTF-8: one
  // written by hand, say, with a name that is not UTF-8 in it.
  Path StoredPathValue(std::string_view key) const;
  bool Has(std::string_view key) const;
  std::vector<std::string> Keys() const;

  bool SetText(std::string_view key, std::string_view value) const;
  bool SetInt(std::string_view key, int value) const;
  bool SetPath(std::string_view key, const Path& value) const;
  bool Remove(std::string_view key) const;

 private:
  std::optional<std::string> Read(std::string_view key, bool asStored = false) const;
  bool Write(std::string_view key, const std::optional<std::string>& value) const;

  Path file_;
  std::string section_;
};

Path WinIniPath();
Profile WinIni(std::string_view section);

}  // namespace vantrell::os
