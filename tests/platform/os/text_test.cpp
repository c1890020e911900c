#include "platform/os/text.h"

#include <gmock/gmock.h>

#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "platform/os/path.h"
#include "tests/support/shortened_texts.h"

namespace vantrell {
namespace {

TEST(FormatTest, PadsCutsAndSurvivesAWrongPattern) {
  EXPECT_EQ(Format("E%05d%02d.MED", 12, 3), "E0001203.MED");
  EXPECT_EQ(Format("%d(0x%04x) %04ld%%", 816, 816, -5), "816(0x0330) -005%");
  EXPECT_EQ(Format("%.3s|%-4s|%c", "abcdef", std::string("x"), '/'), "abc|x   |/");
  EXPECT_EQ(Format("%s and %d and %s", 7, "text"), "7 and text and ");
}

// Width and precision both count the characters the user reads: one for a Latin letter, one for
// an accented letter of our set, and one for each character of a run carried from the host.
TEST(FormatTest, WidthAndPrecisionCountShownCharacters) {
  const std::string nihon = os::CarryHostText("\xE6\x97\xA5\xE6\x9C\xAC");
  const std::string ni = os::CarryHostText("\xE6\x97\xA5");
  const std::string nix = os::CarryHostText("\xE6\x97\xA5x");
  const struct {
    std::string_view pattern;
    std::string text;
    std::string formatted;
  } cases[] = {
      {"%-5s|", "ab", "ab   |"},           {"%5s|", "\xE9t\xE9", "  \xE9t\xE9|"},
      {"%-5s|", nihon, nihon + "   |"},    {"%5s|", nix, "   " + nix + "|"},
      {"%1s|", nihon, nihon + "|"},        {"%-3.2s|", "abcd", "ab |"},
      {"%-3.2s|", "\xE9t\xE9", "\xE9t |"}, {"%4.1s|", nihon, "   " + ni + "|"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.pattern, c.text), c.formatted) << c.pattern << " " << os::AnsiToUtf8(c.text);
  }
}

// A path a message carries is cut, where a pattern cuts it, between whole characters, never
// inside the bytes of one, which would show as the run's marks. Its precision counts the
// characters that the user reads, each character of a run as one.
TEST(FormatTest, CutsACarriedPathBetweenWholeCharacters) {
  const std::string host = "/a/\xE6\x97\xA5\xE6\x9C\xAC/b";
  const std::string path = os::PathText(host);
  // The characters of the path, one UTF-8 sequence each, and how many bytes of it each front has.
  const std::vector<size_t> fronts{0, 1, 2, 3, 6, 9, 10, 11};
  for (size_t length = 0; length < fronts.size() + 2; ++length) {
    const std::string cut = Format(Format("%%.%ds", static_cast<int>(length)), path);
    EXPECT_EQ(cut, os::PathText(host.substr(0, fronts[std::min(length, fronts.size() - 1)])))
        << length;
  }
  EXPECT_EQ(os::AnsiToUtf8(Format("%.80s", path)), host);
}

// Wherever a text is shortened (the status bar, a message in a pattern, the agent log's field), a
// name in any script keeps its whole characters: the first 80 of them, or as many as its field
// holds.
TEST(CodePageTest, AShownTextIsCutBetweenWholeCharactersOfEveryScript) {
  for (const ShortenedText& text : ShortenedTexts()) {
    SCOPED_TRACE(text.script + ": " + text.whole);
    const std::string carried = os::CarryHostText(text.whole);
    // Each character is one UTF-8 sequence, and begins with a byte that does not continue one.
    const auto characters = [](std::string_view utf8) {
      return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
    };
    EXPECT_EQ(os::ShownLength(carried), characters(text.whole));
    EXPECT_EQ(os::AnsiToUtf8(os::CutShownText(carried, 80)), text.in80Characters);
    EXPECT_EQ(os::AnsiToUtf8(Format("%.80s", carried)), text.in80Characters);
    const std::string field = os::CutShownText(carried, 79, 79);
    EXPECT_LE(field.size(), 79u);
    EXPECT_EQ(os::AnsiToUtf8(field), text.in79Bytes);
  }
  // A byte that is no UTF-8 is a character of its own.
  const std::string bad = os::CarryHostText(
      "ab\xFF\xFE\xE6\x97\xA5"
      "c");
  EXPECT_EQ(os::ShownLength(bad), 6u);
  EXPECT_EQ(os::CutShownText(bad, 2), "ab");
  EXPECT_EQ(os::CutShownText(bad, 3), os::CarryHostText("ab\xFF"));
  EXPECT_EQ(os::CutShownText(bad, 5), bad.substr(0, bad.size() - 1));
}

TEST(TextTest, CollatesAccentsWithTheirLettersAndCaseLast) {
  const std::vector<std::string> ordered{"~x",  "1st", "\xE5ke", "\xC9mile",
                                         "Eve", "eve", "zoe",    "Zoe2"};
  for (size_t i = 1; i < ordered.size(); ++i) EXPECT_LT(Collate(ordered[i - 1], ordered[i]), 0);
  EXPECT_EQ(CollateNoCase("\xC9VE", "\xE9ve"), 0);
  EXPECT_EQ(AnsiUpper("\xE9\xFF\xF7z"), "\xC9\x9F\xF7Z");
  EXPECT_EQ(FindNoCase("aAAb", "aab"), 1);
}

TEST(CodePageTest, EveryByteSurvivesUtf8AndLossIsReported) {
  std::string all;
  for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
  const os::Converted back = os::Utf8ToAnsi(os::AnsiToUtf8(all));
  EXPECT_TRUE(back.exact);
  EXPECT_EQ(back.text, all);
  EXPECT_FALSE(os::Utf8ToAnsi("\xCE\xA9").exact);
  EXPECT_FALSE(os::IsValidUtf8("\xC0\xAF"));
  EXPECT_EQ(os::TextFileToUtf8("caf\x82"), "caf\xC3\xA9");
  EXPECT_EQ(os::TextFileToUtf8("\xEF\xBB\xBF"
                               "caf\xC3\xA9\x1A"),
            "caf\xC3\xA9");
  EXPECT_EQ(os::TextFileToUtf8("caf\x82\x1A\x1A"), "caf\xC3\xA9\x1A");  // Only the final mark.
}

TEST(CodePageTest, APathOurSetCannotSpellComesBackFromItsTextUnchanged) {
  for (const std::string name : {"caf\xC3\xA9", "\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC/base",
                                 "bad\xFF"
                                 "dir",
                                 "\xC2\x81\xC2\x8D"
                                 "x",
                                 "\xE2\x82\xAC"}) {
    const Path path = "/home/\xC3\xA9" + name;
    const std::string text = os::PathText(path);
    EXPECT_TRUE(text.starts_with("/home/\xE9")) << name;
    EXPECT_EQ(os::PathFromText(text), path) << name;
  }
  EXPECT_EQ(os::PathText("/caf\xC3\xA9/\xE2\x82\xAC"), "/caf\xE9/\x80");
  // Text of ours that merely holds the codes of the marks stays as it was.
  for (const std::string text : {"\x81\x8D"
                                 "4G\x8F",
                                 "\x81\x8D\x8F",
                                 "\x81\x8D"
                                 "414\x8F"}) {
    EXPECT_EQ(os::Utf8ToAnsi(os::AnsiToUtf8(text)).text, text);
  }
}

}  // namespace
}  // namespace vantrell
