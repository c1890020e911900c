#include "platform/os/profile.h"

#include <algorithm>
#include <span>

#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/text.h"

namespace vantrell::os {
namespace {

// A line as the file holds it, and as the program reads it: a line that is not UTF-8, one written
// by hand in the old 8-bit set say, reads in that set, and the lines around it read as they are.
// A change rewrites only the line that it changes, so every other keeps its bytes and its end.
struct Line {
  std::string bytes;
  std::string end;  // CR LF or LF; nothing after a last line that the file does not end.
  std::string text;
};
using Lines = std::vector<Line>;

Line MakeLine(std::string bytes, std::string end) {
  std::string text = IsValidUtf8(bytes) ? bytes : AnsiToUtf8(bytes);
  return {std::move(bytes), std::move(end), std::move(text)};
}

// A missing file has no lines. One that cannot be read gives nothing, so it is never overwritten.
std::optional<Lines> ReadLines(const Path& file) {
  if (!Exists(file)) return Lines();
  const std::optional<std::string> bytes = ReadTextFile(file);
  if (!bytes) return std::nullopt;
  Lines lines;
  for (size_t start = 0; start < bytes->size();) {
    const size_t lf = bytes->find('\n', start);
    if (lf == bytes->npos) {
      lines.push_back(MakeLine(bytes->substr(start), ""));
      break;
    }
    const bool cr = lf > start && (*bytes)[lf - 1] == '\r';
    lines.push_back(MakeLine(bytes->substr(start, lf - start - cr), cr ? "\r\n" : "\n"));
    start = lf + 1;
  }
  return lines;
}

// A line that the program adds ends as the file's lines do.
std::string LineEnd(const Lines& lines) {
  const auto ended =
      std::ranges::find_if(lines, [](const Line& line) { return !line.end.empty(); });
  return ended == lines.end() ? "\r\n" : ended->end;
}

bool WriteLines(const Path& file, const Lines& lines, const std::string& end) {
  std::string contents;
  for (const Line& line : lines) {
    const bool last = &line == &lines.back();
    contents.append(line.bytes).append(line.end.empty() && !last ? end : line.end);
  }
  return ReplaceFile(file, AsBytes(contents));
}

bool IsHeading(const Line& line) {
  return TrimSpace(line.text).starts_with('[');
}

// The heading and the lines below it; empty, at the end, when the section is absent.
std::ranges::subrange<Lines::iterator> FindSection(Lines& lines, const std::string& name) {
  const auto heading = std::ranges::find_if(lines, [&](const Line& line) {
    return StartsWithNoCase(TrimSpace(line.text), "[" + name + "]");
  });
  if (heading == lines.end()) return {heading, heading};
  return {heading, std::find_if(heading + 1, lines.end(), IsHeading)};
}

std::string KeyOf(const Line& line) {
  const size_t equals = line.text.find('=');
  if (equals == line.text.npos || IsHeading(line) || TrimSpace(line.text).starts_with(';'))
    return {};
  return Utf8ToAnsi(TrimSpace(line.text.substr(0, equals))).text;
}

Lines::iterator FindKey(std::ranges::subrange<Lines::iterator> section, std::string_view key) {
  return std::ranges::find_if(
      section, [&](const Line& line) { return !key.empty() && EqualsNoCase(KeyOf(line), key); });
}

bool IsQuoted(std::string_view value) {
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// What follows the equals sign of an entry's line, without the blanks and quotes around it.
std::string ValueOf(std::string_view line) {
  const std::string value = TrimSpace(line.substr(line.find('=') + 1));
  return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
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
  for (const Line& line : FindSection(lines, section_)) {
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
  Lines lines = ReadLines(file_).value_or(Lines());
  const auto section = FindSection(lines, section_);
  const auto line = FindKey(section, key);
  if (line == section.end()) return std::nullopt;
  return ValueOf(asStored ? line->bytes : line->text);
}

bool Profile::Write(std::string_view key, const std::optional<std::string>& value) const {
  std::optional<Lines> lines = ReadLines(file_);
  if (file_.empty() || !lines || (value && value->find_first_of("\r\n") != value->npos))
    return false;
  const std::string newline = LineEnd(*lines);
  const auto section = FindSection(*lines, section_);
  const auto line = FindKey(section, key);
  if (!value) {
    if (line == section.end()) return true;
    lines->erase(line);
    return WriteLines(file_, *lines, newline);
  }
  // An entry that reads as the value already is left as it is spelled, and so is the file.
  if (line != section.end() && ValueOf(line->text) == *value) return true;

  const bool needsQuotes = IsQuoted(*value) || TrimSpace(*value) != *value;
  const std::string entry = AnsiToUtf8(key) + "=" + (needsQuotes ? '"' + *value + '"' : *value);
  if (section.empty()) {
    if (!lines->empty() && !lines->back().bytes.empty()) lines->push_back(MakeLine("", newline));
    lines->push_back(MakeLine("[" + section_ + "]", newline));
    lines->push_back(MakeLine(entry, newline));
  } else if (line != section.end()) {
    *line = MakeLine(entry, line->end);
  } else {
    auto end = section.end();
    while (TrimSpace((end - 1)->text).empty()) --end;
    lines->insert(end, MakeLine(entry, newline));
  }
  return WriteLines(file_, *lines, newline);
}

Path WinIniPath() {
  return ConfigDir() / "win.ini";
}

Profile WinIni(std::string_view section) {
  return {WinIniPath(), section};
}

}  // namespace vantrell::os
