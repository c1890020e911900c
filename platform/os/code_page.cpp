/*
 * Converts text between Windows-1252, code page 437 and UTF-8, and carries host bytes that
 * Windows-1252 cannot spell as hex runs inside our text. Single codes pass through Unicode by way
 * of two tables, and TakeUtf8() is the one decoder of UTF-8. CarryHostText() writes the runs and
 * TakeCarriedRun() recognises them; AnsiToUtf8(), ShownLength() and CutShownText() depend on the
 * two agreeing about the form. Conversions into a smaller set collect their result through
 * Append(), which notes each loss.
 */
#include "platform/os/code_page.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "platform/os/text.h"

namespace vantrell::os {
namespace {

// Where Windows-1252 differs from Latin-1. Its five unassigned codes stand for themselves.
constexpr std::array<char16_t, 32> kAnsiFrom80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 128> kCp437From80{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Lies above the last Unicode character and in neither table, so UnicodeToAnsi() finds nothing for
// it and Utf8ToAnsi() gets its "?" without a test of its own.
constexpr char32_t kMalformed = 0xFFFFFFFF;
// These marks have to be codes that IsDefinedAnsi() refuses, since CarryHostText() lets only
// defined codes stand outside a run.
constexpr std::string_view kRunStart = "\x81\x8D";
constexpr char kRunEnd = '\x8F';
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kEndOfFileMark = 26;

char32_t Cp437ToUnicode(char c) {
  const auto code = static_cast<uint8_t>(c);
  return code < 0x80 ? code : kCp437From80[code - 0x80];
}

std::optional<char> FindInUpperHalf(const auto& table, char32_t c) {
  const auto found = std::ranges::find(table, c);
  if (found == table.end()) return std::nullopt;
  return static_cast<char>(0x80 + (found - table.begin()));
}

void Append(Converted& result, std::optional<char> c) {
  result.text += c.value_or('?');
  result.exact &= c.has_value();
}

// Takes one character, or one byte of a malformed sequence, from the front.
char32_t TakeUtf8(std::string_view& bytes) {
  const auto lead = static_cast<uint8_t>(bytes.front());
  // Only the lead byte is taken before the checks. A malformed sequence thus costs one byte, and
  // decoding resumes at the very next one.
  bytes.remove_prefix(1);
  if (lead < 0x80) return lead;
  const size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC2 || lead > 0xF4 || bytes.size() < more) return kMalformed;
  // The mask keeps the lead's own bits: 0x1F, 0x0F or 0x07 for one, two or three more bytes. E2 82
  // AC starts as 0x02, becomes 0x82 and ends as 0x20AC.
  char32_t c = lead & (0x3F >> more);
  for (const char next : bytes.substr(0, more)) {
    if ((next & 0xC0) != 0x80) return kMalformed;
    c = c << 6 | (next & 0x3F);
  }
  constexpr std::array<char32_t, 4> kLeast{0, 0x80, 0x800, 0x10000};
  // Refuses longer spellings than needed, such as E0 80 80 for zero, as well as surrogates and
  // values beyond Unicode.
  if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return kMalformed;
  bytes.remove_prefix(more);
  return c;
}

int HexValue(char c) {
  const size_t at = kHexDigits.find(static_cast<char>(std::toupper(static_cast<uint8_t>(c))));
  return at == kHexDigits.npos ? -1 : static_cast<int>(at);
}

std::string ToUtf8(std::string_view text, char32_t (*toUnicode)(char), bool carries) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    if (const auto run = carries ? TakeCarriedRun(text.substr(at)) : std::nullopt) {
      result += run->bytes;
      // The loop adds the last one itself.
      at += run->length - 1;
      continue;
    }
    const char byte = text[at];
    const char32_t c = toUnicode(byte);
    if (c < 0x80) {
      result += byte;
      continue;
    }
    // Three bytes are the most that is needed, as both tables hold 16-bit values.
    if (c < 0x800) {
      result += static_cast<char>(0xC0 | c >> 6);
    } else {
      result += static_cast<char>(0xE0 | c >> 12);
      result += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    }
    result += static_cast<char>(0x80 | (c & 0x3F));
  }
  return result;
}

// One code of ours, or one carried run, from the front of our text.
struct ShownPiece {
  size_t length;      // In bytes.
  size_t characters;  // As the user reads them.
};

ShownPiece FirstPiece(std::string_view text) {
  const std::optional<CarriedRun> run = TakeCarriedRun(text);
  // A mark that does not begin a complete run counts as an ordinary code.
  if (!run) return {1, 1};
  ShownPiece piece{run->length, 0};
  for (std::string_view bytes = run->bytes; !bytes.empty(); ++piece.characters) TakeUtf8(bytes);
  return piece;
}

// The size in our text of a carried run of `bytes` bytes: its marks and two hex digits a byte.
size_t RunSize(size_t bytes) {
  // A three-byte character alone takes 2 + 6 + 1 = 9 bytes.
  return kRunStart.size() + 2 * bytes + 1;
}

}  // namespace

char32_t AnsiToUnicode(char c) {
  const auto code = static_cast<uint8_t>(c);
  return code >= 0x80 && code < 0xA0 ? kAnsiFrom80[code - 0x80] : code;
}

std::optional<char> UnicodeToAnsi(char32_t c) {
  // Codes 0x80 to 0x9F have to go through the table: U+0081 finds itself there, while U+0085 finds
  // nothing because that place belongs to another character.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  return FindInUpperHalf(kAnsiFrom80, c);
}

bool IsDefinedAnsi(char c) {
  const auto code = static_cast<uint8_t>(c);
  return code < 0x80 || code >= 0xA0 || kAnsiFrom80[code - 0x80] != code;
}

bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    if (TakeUtf8(bytes) == kMalformed) return false;
  }
  return true;
}

std::string AnsiToUtf8(std::string_view text) {
  return ToUtf8(text, AnsiToUnicode, true);
}

std::string CarryHostText(std::string_view bytes) {
  std::string result;
  std::string run;
  // Neighbouring characters that do not fit share one run, closed before the next one that does.
  // For the bytes 61 CE A9 the result is "a", the start mark, "CEA9" and the end mark.
  const auto endRun = [&] {
    if (run.empty()) return;
    result += kRunStart;
    for (const char byte : run) {
      result += kHexDigits[static_cast<uint8_t>(byte) >> 4];
      result += kHexDigits[byte & 0xF];
    }
    result += kRunEnd;
    run.clear();
  };
  while (!bytes.empty()) {
    const std::string_view rest = bytes;
    const char32_t c = TakeUtf8(bytes);
    const std::optional<char> ansi = c == kMalformed ? std::nullopt : UnicodeToAnsi(c);
    // An undefined code of ours is carried too, so that nothing in the result looks like a mark.
    if (ansi && IsDefinedAnsi(*ansi)) {
      endRun();
      result += *ansi;
    } else {
      // What the decoder took is the difference of the two lengths, a single byte if it was
      // malformed, so the original bytes are kept exactly.
      run += rest.substr(0, rest.size() - bytes.size());
    }
  }
  endRun();
  return result;
}

std::optional<CarriedRun> TakeCarriedRun(std::string_view text) {
  if (!text.starts_with(kRunStart)) return std::nullopt;
  CarriedRun run;
  size_t at = kRunStart.size();
  for (; at + 1 < text.size(); at += 2) {
    const int high = HexValue(text[at]);
    const int low = HexValue(text[at + 1]);
    // The end mark is no hex digit, so it stops the loop here when more text follows.
    if (high < 0 || low < 0) break;
    run.bytes += static_cast<char>(high << 4 | low);
  }
  // A run without its end mark, with an odd digit or with no bytes at all is not accepted, and the
  // callers then read its codes one by one.
  if (at >= text.size() || text[at] != kRunEnd || run.bytes.empty()) return std::nullopt;
  run.length = at + 1;
  return run;
}

size_t ShownLength(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) {
    const ShownPiece piece = FirstPiece(text.substr(at));
    count += piece.characters;
    at += piece.length;
  }
  return count;
}

std::string CutShownText(std::string_view text, size_t count, size_t size) {
  // A character is never less than a byte, so a text this short keeps all of it.
  if (text.size() <= std::min(count, size)) return std::string(text);
  std::string result;
  size_t shown = 0;
  for (size_t at = 0; at < text.size();) {
    const ShownPiece piece = FirstPiece(text.substr(at));
    // Pieces go in whole while both limits allow it; size is measured in our form, marks and
    // digits included.
    if (shown + piece.characters <= count && result.size() + piece.length <= size) {
      result += text.substr(at, piece.length);
      shown += piece.characters;
      at += piece.length;
      continue;
    }
    // The cut falls inside a run: its first characters that fit stand as a shorter run.
    if (const std::optional<CarriedRun> run = TakeCarriedRun(text.substr(at))) {
      std::string_view rest = run->bytes;
      std::string kept;
      for (; shown < count && !rest.empty(); ++shown) {
        const std::string_view before = rest;
        TakeUtf8(rest);
        const std::string_view character = before.substr(0, before.size() - rest.size());
        // The shorter run is measured with its marks before a character is added. With a count of
        // 3, "ab" and a run of two three-byte characters keep one of them: 2 + 9 = 11 bytes.
        if (result.size() + RunSize(kept.size() + character.size()) > size) break;
        kept += character;
      }
      if (!kept.empty()) result += CarryHostText(kept);
    }
    // Nothing after the first piece that does not fit is tried, even if it is shorter, so the
    // result stays a front of the text.
    break;
  }
  return result;
}

Converted Utf8ToAnsi(std::string_view bytes) {
  Converted result;
  while (!bytes.empty()) Append(result, UnicodeToAnsi(TakeUtf8(bytes)));
  return result;
}

Converted AnsiToCp437(std::string_view text) {
  Converted result;
  for (const char c : text) {
    const char32_t unicode = AnsiToUnicode(c);
    // Below 0x80 both sets agree; the table covers only the upper half.
    Append(result, unicode < 0x80 ? c : FindInUpperHalf(kCp437From80, unicode));
  }
  return result;
}

Converted Cp437ToAnsi(std::string_view bytes) {
  Converted result;
  for (const char c : bytes) Append(result, UnicodeToAnsi(Cp437ToUnicode(c)));
  return result;
}

std::string Cp437ToUtf8(std::string_view bytes) {
  return ToUtf8(bytes, Cp437ToUnicode, false);
}

std::string TextFileToUtf8(std::string_view bytes) {
  if (bytes.ends_with(kEndOfFileMark)) bytes.remove_suffix(1);
  // Tested with the byte-order mark still in place, so in a file that proves to be code page 437
  // those three bytes stay as characters. Plain ASCII is valid UTF-8 and passes unchanged.
  if (!IsValidUtf8(bytes)) return Cp437ToUtf8(bytes);
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return std::string(bytes);
}

std::string ToCrLf(std::string_view text) {
  // Going through LF first keeps an existing CR LF from becoming CR CR LF.
  return ReplaceAll(ToLf(text), "\n", "\r\n");
}

std::string ToLf(std::string_view text) {
  return ReplaceAll(text, "\r\n", "\n");
}

}  // namespace vantrell::os
