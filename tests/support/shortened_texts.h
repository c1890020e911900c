// Messages that name a file, in the scripts that a user's folders may be in, and what is left of
// each where a text is shortened. The texts are host text (UTF-8); the program carries what its
// set cannot spell as a run, which a cut shortens between two of its characters.
#pragma once

#include <string>
#include <vector>

namespace vantrell {

struct ShortenedText {
  std::string script;
  std::string whole;
  std::string in80Characters;  // As the status bar and a message cut to 80 show it.
  std::string in79Bytes;       // As a field of 80 bytes, such as an agent log entry's, keeps it.
};

inline std::vector<ShortenedText> ShortenedTexts() {
  const std::string printed = "Printed to /home/ann/";
  const std::string march = "/Vantrell - Addresses, March 2026";
  // "Documents" in each script.
  const std::string cyrillic = "\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B";
  const std::string greek = "\u0388\u03B3\u03B3\u03C1\u03B1\u03C6\u03B1";
  const std::string chinese = "\u6587\u6863";
  const std::string japanese = "\u30C9\u30AD\u30E5\u30E1\u30F3\u30C8";
  // The words of file names in those scripts: a summary of the addresses of clients, and an
  // address book.
  const std::string summary =
      "/\u0421\u0432\u043E\u0434\u043A\u0430 \u0430\u0434\u0440\u0435\u0441\u043E\u0432 ";
  const std::string clients = "\u043A\u043B\u0438\u0435\u043D\u0442\u043E\u0432";
  const std::string synopsis =
      "/\u03A3\u03CD\u03BD\u03BF\u03C8\u03B7 "
      "\u03B4\u03B9\u03B5\u03C5\u03B8\u03CD\u03BD\u03C3\u03B5\u03C9\u03BD";
  const std::string customers = " \u03C0\u03B5\u03BB\u03B1\u03C4\u03CE\u03BD";
  const std::string addressBook =
      "\u5730\u5740\u7C3F\u6458\u8981\u548C\u5BA2\u6237\u540D\u5355\u4EE5\u53CA\u7535\u8BDD\u53F7"
      "\u7801";
  const std::string addressList =
      "\u4F4F\u6240\u9332\u306E\u8981\u7D04\u3068\u9867\u5BA2\u540D\u7C3F\u3068\u96FB\u8A71\u756A"
      "\u53F7\u306E\u4E00\u89A7\u8868";
  const std::string latin = printed + "Documents/Quarterly reports" + march + ".pdf";
  const std::string accented =
      "Printed to /home/zo\u00E9/D\u00E9l\u00E9gu\u00E9s/R\u00E9unions trimestrielles/Vantrell - "
      "Adresses, mars";
  // The first `count` characters of a UTF-8 text.
  const auto front = [](const std::string& utf8, size_t count) {
    size_t at = 0;
    for (; at < utf8.size(); ++at) {
      const bool starts = (utf8[at] & 0xC0) != 0x80;
      if (starts && count-- == 0) break;
    }
    return utf8.substr(0, at);
  };
  // A text keeps its first 80 characters, and the field as many as fit in its bytes, where a
  // carried character takes the two hex digits of each of its bytes and a run three more.
  const auto cut = [&](const std::string& script, const std::string& whole, size_t inField) {
    return ShortenedText{script, whole, front(whole, 80), front(whole, inField)};
  };
  const auto shortOne = [&](const std::string& folder) {
    return printed + folder + "/Vantrell - Addresses.pdf";
  };
  const auto named = [&](const std::string& name) {
    return printed + "Vantrell - Addresses/" + name + ".pdf";
  };
  return {
      cut("Latin", latin, 79),
      cut("accented", accented + " 2026.pdf", 79),
      // Short enough for 80 characters, but not for 80 bytes of the carried form.
      cut("Cyrillic", shortOne(cyrillic), 49),
      // The 80th character is inside the last run, which is cut short.
      cut("Cyrillic", printed + cyrillic + march + summary + clients + ".pdf", 49),
      // The 80th character ends a run.
      cut("Greek", printed + greek + march + synopsis + customers + ".pdf", 55),
      cut("Chinese", printed + chinese + march + ", every item/" + addressBook + ".pdf", 66),
      cut("Japanese", shortOne(japanese), 46),
      // A file named in the script, whose run the field keeps whole where it can, else in part.
      cut("Cyrillic", named(cyrillic), 50),
      cut("Greek", named(greek), 53),
      cut("Chinese", named(addressBook), 47),
      cut("Japanese", printed + japanese + march + "/" + addressList + ".pdf", 46),
  };
}

}  // namespace vantrell
