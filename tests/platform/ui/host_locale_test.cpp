/*
 * Puts sets of locale variables in force, one after another, and checks which regional settings
 * the toolkit then reports for the host. Five of them are joined in the order in which the toolkit
 * yields them, so the expected strings fix that order too.
 */
#include "tests/support/host_locale.h"

#include "platform/ui/application.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using HostLocaleTest = SandboxTest;

// The settings of the currency, the measure and the thousands, as "key=value" words.
std::string SettingsUnder(const HostLocale::Variables& variables) {
  // Named, so that the variables stay in force until the loop has read the settings.
  const HostLocale host(variables);
  std::string words;
  for (const auto& [key, value] : ui::HostIntlSettings()) {
    if (key == "sCurrency" || key == "iDigits" || key == "iMeasure" || key == "sThousand" ||
        key == "iCurrency")
      words += key + "=" + value + " ";
  }
  return words;
}

TEST_F(HostLocaleTest, TakesTheCurrencyAndTheMeasureOfTheHost) {
  // Where both are set, LC_ALL outranks LANG: the fourth case expects French settings. The
  // currency signs are single bytes, not UTF-8, although the locales are.
  const std::pair<HostLocale::Variables, std::string> cases[] = {
      {{{"LC_ALL", "C.UTF-8"}}, "iMeasure=1 sThousand=, sCurrency=$ iCurrency=0 iDigits=2 "},
      {{{"LANG", "ja_JP.UTF-8"}}, "iMeasure=0 sThousand=, sCurrency=\xA5 iCurrency=0 iDigits=0 "},
      {{{"LANG", "en_GB.UTF-8"}}, "iMeasure=0 sThousand=, sCurrency=\xA3 iCurrency=0 iDigits=2 "},
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
       "iMeasure=0 sThousand=  sCurrency=\x80 iCurrency=3 iDigits=2 "},
      {{{"LANG", "ru_RU.UTF-8"}}, "iMeasure=0 sThousand=  sCurrency=RUB iCurrency=3 iDigits=2 "},
      // Each category as the desktop's regional settings set it apart.
      {{{"LANG", "en_GB.UTF-8"},
        {"LC_MEASUREMENT", "en_US.UTF-8"},
        {"LC_MONETARY", "ja_JP.UTF-8"},
        {"LC_NUMERIC", "de_DE.UTF-8"}},
       "iMeasure=1 sThousand=. sCurrency=\xA5 iCurrency=0 iDigits=0 "}};
  for (const auto& [variables, expected] : cases) {
    // Reads the first variable without a check, so a case needs at least one.
    EXPECT_EQ(SettingsUnder(variables), expected) << variables.begin()->second;
  }
}

}  // namespace
}  // namespace vantrell
