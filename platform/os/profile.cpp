#include "platform/os/profile.h"

#include <algorithm>
#include <span>

#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/text.h"

namespace vantrell::os {
namespace {

using Lines = std::vector<std::string>;

// A missing file has no lines. One that cannot be read gives nothing, so it is never overwritten.
// A file that is not UTF-8 is read in the old 8-bit set, unless its bytes are wanted as they are.
std::optional<Lines> ReadLines(const Path& file, bool asStored = false) {
  if (!Exists(file)) return Lines();
  const std::optional<std::string> bytes = ReadTextFile(file);
  if (!bytes) return std::nullopt;
  Lines lines = Split(ToLf(asStored || IsValidUtf8(*bytes) ? *bytes : AnsiToUtf8(*bytes)), '\n');
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

bool WriteLines(const Path& file, const Lines& lines) {
  std::string contents;
  for (const std::string& line : lines) contents.append(line).append("\r\n");
  return ReplaceFile(file, AsBytes(contents));
}

bool IsHeading(const std::string& line) {
  return TrimSpace(line).starts_with('[');
}

// The heading and the lines below it; empty, at the end, when the section is absent.
std::ranges::subrange<Lines::iterator> FindSection(Lines& lines, const std::string& name) {
  const auto heading = std::ranges::find_if(lines, [&](const std::string& line) {
    return StartsWithNoCase(TrimSpace(line), "[" + name + "]");
  });
  if (heading == lines.end()) return {heading, heading};
  return {heading, std::find_if(heading + 1, lines.end(), IsHeading)};
}

std::string KeyOf(const std::string& line) {
  const size_t equals = line.find('=');
  if (equals == line.npos || IsHeading(line) || TrimSpace(line).starts_with(';')) return {};
  return Utf8ToAnsi(TrimSpace(line.substr(0, equals))).text;
}

Lines::iterator FindKey(std::ranges::subrange<Lines::iterator> section, std::string_view key) {
  return std::ranges::find_if(section, [&](const std::string& line) {
    return !key.empty() && EqualsNoCase(KeyOf(line), key);
  });
}

bool IsQuoted(std::string_view value) {
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

}  // namespace

Profile::Profile(Path file, std::string_view section)
    : file_(std::move(file)), section_(AnsiToUtf8(section)) {}

std::string Profile::Text(std::string_view key, std::string_view fallback) const {
  const std::optional<std::string> value = Read(key);
  return value ? Utf8ToAnsi(*value).text : std::string(fallback);
}

int Profile::Int(std::string_view key, int fallback) const {
  const std::string value = Text(key);
  return value.empty() ? fallback : LeadingInt(value);
}

Path Profile::PathValue(std::string_view key) const {
  return Read(key).value_or("");
}

Path Profile::StoredPathValue(std::string_view key) const {
  return Read(key, true).value_or("");
}

bool Profile::Has(std::string_view key) const {
  return Read(key).has_value();
}

std::vector<std::string> Profile::Keys() const {
  Lines lines = ReadLines(file_).value_or(Lines());
  std::vector<std::string> keys;
  for (const std::string& line : FindSection(lines, section_)) {
    if (std::string key = KeyOf(line); !key.empty()) keys.push_back(std::move(key));
  }
  return keys;
}

bool Profile::SetText(std::string_view key, std::string_view value) const {
  return Write(key, AnsiToUtf8(value));
}

bool Profile::SetInt(std::string_view key, int value) const {
  return Write(key, std::to_string(value));
}

bool Profile::SetPath(std::string_view key, const Path& value) const {
  return IsValidUtf8(value.native()) && Write(key, value.native());
}

bool Profile::Remove(std::string_view key) const {
  return Write(key, std::nullopt);
}

std::optional<std::string> Profile::Read(std::string_view key, bool asStored) const {
  Lines lines = ReadLines(file_, asStored).value_or(Lines());
  const auto section = FindSection(lines, section_);
  const auto line = FindKey(section, key);
  if (line == section.end()) return std::nullopt;
  const std::string value = TrimSpace(line->substr(line->find('=') + 1));
  return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

bool Profile::Write(std::string_view key, const std::optional<std::string>& value) const {
  std::optional<Lines> lines = ReadLines(file_);
  if (file_.empty() || !lines || (value && value->find_first_of("\r\n") != value->npos))
    return false;
  const auto section = FindSection(*lines, section_);
  const auto line = FindKey(section, key);
  if (!value) {
    if (line == section.end()) return true;
    lines->erase(line);
    return WriteLines(file_, *lines);
  }

  const bool needsQuotes = IsQuoted(*value) || TrimSpace(*value) != *value;
  const std::string entry = AnsiToUtf8(key) + "=" + (needsQuotes ? '"' + *value + '"' : *value);
  if (section.empty()) {
    if (!lines->empty() && !lines->back().empty()) lines->emplace_back();
    lines->insert(lines->end(), {"[" + section_ + "]", entry});
  } else if (line != section.end()) {
    *line = entry;
  } else {
    auto end = section.end();
    while (TrimSpace(*(end - 1)).empty()) --end;
    lines->insert(end, entry);
  }
  return WriteLines(file_, *lines);
}

Path WinIniPath() {
  return ConfigDir() / "win.ini";
}

Profile WinIni(std::string_view section) {
  return {WinIniPath(), section};
}

}  // namespace vantrell::os
