// Conversions between the program's Windows-1252 text and the outside world: the host's UTF-8,
// and code page 437, in which old text files and dBase files are written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrell::os {

char32_t AnsiToUnicode(char c);
std::optional<char> UnicodeToAnsi(char32_t c);
// Windows-1252 leaves five codes undefined. They stand for themselves, so that text of ours keeps
// them on its way through the layer; but no character that another program sends is one of them.
bool IsDefinedAnsi(char c);

// The outcome of a conversion into a smaller set. What did not fit stands as "?" in `text`,
// which is then fit to be shown but not to be stored without asking.
struct Converted {
  std::string text;
  bool exact = true;
};

bool IsValidUtf8(std::string_view bytes);
std::string AnsiToUtf8(std::string_view text);
Converted Utf8ToAnsi(std::string_view bytes);
Converted AnsiToCp437(std::string_view text);
Converted Cp437ToAnsi(std::string_view bytes);
std::string Cp437ToUtf8(std::string_view bytes);

// The contents of a text file as UTF-8: a byte-order mark and a final end-of-file mark (Ctrl+Z)
// are dropped, and a file that is not valid UTF-8 is taken to be code page 437.
std::string TextFileToUtf8(std::string_view bytes);

std::string ToCrLf(std::string_view text);  // A lone LF becomes CR LF.
std::string ToLf(std::string_view text);    // CR LF becomes LF.

}  // namespace vantrell::os
