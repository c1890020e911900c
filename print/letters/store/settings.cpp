/*
 * Keeps the letter settings in the configuration ini. One section holds the general choices and a
 * numbered list of word processor names, and each name is in turn the section where that word
 * processor's own settings lie. So a number is first turned into a name and then into a section,
 * and a name must be in the list before its settings can be read or written. Nothing is cached:
 * each call reads or writes the ini again.
 */
#include "print/letters/store/settings.h"

#include <algorithm>

#include "engine/settings/ini_files.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "resources/strings/letters.h"

namespace vantrell {
namespace {

struct TextSetting {
  String key;
  std::string WordProcPref::*value;
  int maxLength;
};

// Reading and writing both walk this table, so a new text setting needs only a row here. The
// lengths are applied on reading alone.
constexpr TextSetting kWordProcTexts[]{
    {kStrKeyExt, &WordProcPref::ext, kMaxLtrExt},
    {kStrKeyDdeAppName, &WordProcPref::ddeAppName, kMaxDdeName},
    {kStrKeyDdeTopicName, &WordProcPref::ddeTopicName, kMaxDdeName},
    {kStrKeyDdeView, &WordProcPref::ddeView, kMaxDdeCommand},
    {kStrKeyDdePrint, &WordProcPref::ddePrint, kMaxDdeCommand},
    {kStrKeyDdePrintAll, &WordProcPref::ddePrintAll, kMaxDdeCommand},
    {kStrKeyDdeOpenTemplate, &WordProcPref::ddeOpenTemplate, kMaxDdeCommand},
};

os::Profile LettersIni() {
  return ConfigIni(kStrSectionLetters);
}

std::string WordProcName(int number) {
  return LettersIni().Text(Format(kStrKeyFormatted, number));
}

// A number outside 0 to 19 falls back to 0, but one beyond the stored count is let through; its
// name is then normally empty and reads as no word processor.
int SelectedNumber() {
  const int number = LettersIni().Int(kStrKeyFormattedSel, 0);
  return number >= 0 && number < kMaxWordProcs ? number : 0;
}

}  // namespace

LtrPref ReadLtrPrefs() {
  const os::Profile ini = LettersIni();
  const std::string textApp = GetIniStr(ini, kStrKeyTextApp, kStrDefaultTextApp);
  // The amount is clamped because it bounds the loop that fills `names`: a stored 50 becomes 20, a
  // negative one 0.
  LtrPref prefs{.logDir = ini.PathValue(kStrKeyLetterLogDir),
                .textExt = Left(GetIniStr(ini, kStrKeyTextExt, kStrDefaultTextExt), kMaxLtrExt),
                .textApp = ini.PathValue(kStrKeyTextApp),
                .count = std::clamp(ini.Int(kStrKeyFormattedAmt, 0), 0, kMaxWordProcs),
                .selected = SelectedNumber()};
  if (prefs.textApp.empty()) prefs.textApp = textApp;  // The default could not be written.
  for (int number = 0; number < prefs.count; ++number) prefs.names[number] = WordProcName(number);
  return prefs;
}

// The writes stop at the first that fails, and those already made stay.
bool WriteLtrPrefs(const LtrPref& prefs) {
  const os::Profile ini = LettersIni();
  return ini.SetText(kStrKeyTextExt, prefs.textExt) && ini.SetPath(kStrKeyTextApp, prefs.textApp) &&
         ini.SetPath(kStrKeyLetterLogDir, prefs.logDir) && WriteWordProcList(prefs);
}

// `count` must not exceed kMaxWordProcs, since it indexes `names`. The names go before the count,
// so a failure among them leaves the old count in place.
bool WriteWordProcList(const LtrPref& prefs) {
  const os::Profile ini = LettersIni();
  for (int number = 0; number < prefs.count; ++number) {
    if (!ini.SetText(Format(kStrKeyFormatted, number), prefs.names[number])) return false;
  }
  return ini.SetInt(kStrKeyFormattedAmt, prefs.count) &&
         ini.SetInt(kStrKeyFormattedSel, prefs.selected);
}

WordProcPref ReadWordProcPrefs(int number) {
  const std::string name = WordProcName(number);
  if (name.empty()) return {};
  const os::Profile ini = ConfigIni(name);
  WordProcPref prefs{.app = ini.PathValue(kStrKeyApp)};
  for (const auto& [key, value, maxLength] : kWordProcTexts) {
    prefs.*value = Left(ini.Text(key), maxLength);
  }
  return prefs;
}

// Uses the name already stored under the number, so for a new word processor WriteWordProcList has
// to come first.
bool WriteWordProcPrefs(int number, const WordProcPref& prefs) {
  const std::string name = WordProcName(number);
  if (name.empty()) return false;
  const os::Profile ini = ConfigIni(name);
  return ini.SetPath(kStrKeyApp, prefs.app) &&
         std::ranges::all_of(kWordProcTexts, [&](const TextSetting& setting) {
           return ini.SetText(setting.key, prefs.*setting.value);
         });
}

WordProcPref SelectedWordProc() {
  return ReadWordProcPrefs(SelectedNumber());
}

bool IsTextExt(std::string_view extension) {
  return EqualsNoCase(extension, kStrDefaultTextExt);
}

}  // namespace vantrell
