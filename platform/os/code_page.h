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
// Our text with what it carries of the host's given back as it was (see CarryHostText).
std::string AnsiToUtf8(std::string_view text);
Converted Utf8ToAnsi(std::string_view bytes);
Converted AnsiToCp437(std::string_view text);
Converted Cp437ToAnsi(std::string_view bytes);
std::string Cp437ToUtf8(std::string_view bytes);

// Host text, a file name say, inside our text: what our set can spell stands as it is, and each
// run of the rest (characters beyond it, bytes that are not UTF-8) as its bytes in hex between
// marks made of codes that Windows-1252 leaves undefined. The layer shows such a run as the host
// shows those bytes, and AnsiToUtf8 gives them back unchanged; so a name reaches the user as it
// is on disk. Only for what is shown or sent on: nothing stored holds it.
std::string CarryHostText(std::string_view bytes);
struct CarriedRun {
  std::string bytes;
  size_t length = 0;  // Of its form in our text.
};
// The run that `text` begins with, if it begins with one.
std::optional<CarriedRun> TakeCarriedRun(std::string_view text);

// Our text as the user reads it: a character of a carried run (one UTF-8 sequence, or one byte
// that is none) counts as one character, as each code of ours does.
size_t ShownLength(std::string_view text);
// The front of a text that is shown or sent on, shortened to at most `count` characters counted
// as ShownLength counts them, and at most `size` bytes where it is kept in a field of that size.
// A cut that falls inside a carried run falls between two of its characters, and what is kept of
// the run is closed again as a run of its own: its bytes are never cut, so no marks show.
std::string CutShownText(std::string_view text, size_t count, size_t size = std::string_view::npos);

// The contents of a text file as UTF-8: a byte-order mark and a final end-of-file mark (Ctrl+Z)
// are dropped, and a file that is not valid UTF-8 is taken to be code page 437.
std::string TextFileToUtf8(std::string_view bytes);

std::string ToCrLf(std::string_view text);  // A lone LF becomes CR LF.
std::string ToLf(std::string_view text);    // CR LF becomes LF.

}  // namespace vantrell::os
