#include <QLocale>
#include <QRegularExpression>

#include "platform/ui/application.h"
#include "platform/ui/qt/convert.h"

namespace vantrell::ui {
namespace {

// Only these countries differ from the rest, by their letter tabs.
int CountryCode(QLocale::Territory territory) {
  switch (territory) {
    case QLocale::Denmark: return 45;
    case QLocale::Sweden: return 46;
    case QLocale::Norway: return 47;
    case QLocale::Finland: return 358;
    default: return 1;
  }
}

// Our short dates have three numbers and one separator.
QString ShortDatePicture(const QLocale& locale) {
  static const QRegularExpression kNumeric(R"(([dMy]+)([-./]) ?([dMy]+)[-./] ?([dMy]+))");
  const QRegularExpressionMatch parts = kNumeric.match(locale.dateFormat(QLocale::ShortFormat));
  if (!parts.hasMatch()) return "yyyy-MM-dd";
  return QStringList{parts.captured(1), parts.captured(3), parts.captured(4)}.join(
      parts.captured(2));
}

int CurrencyPosition(const QLocale& locale) {
  const QString sample = locale.toCurrencyString(1, "$");
  const bool spaced = std::ranges::any_of(sample, [](QChar c) { return c.isSpace(); });
  return (sample.startsWith('$') ? 0 : 1) + (spaced ? 2 : 0);
}

// The decimals of the locale's currency: none for the yen, two for the euro.
int CurrencyDigits(const QLocale& locale) {
  const QString sample = locale.toCurrencyString(1.0, "$");
  const qsizetype point = sample.lastIndexOf(locale.decimalPoint());
  if (point < 0) return 0;
  const QString decimals = sample.mid(point + 1);
  return static_cast<int>(std::ranges::count_if(decimals, [](QChar c) { return c.isDigit(); }));
}

// A symbol outside our set may have a form inside it, as the full-width yen has the yen; else the
// currency's code stands for it.
QString CurrencySymbol(const QLocale& locale) {
  const QString symbol = locale.currencySymbol();
  if (std::ranges::all_of(symbol, IsInOurSet)) return symbol;
  const QString compatible = symbol.normalized(QString::NormalizationForm_KC);
  if (std::ranges::all_of(compatible, IsInOurSet)) return compatible;
  return locale.currencySymbol(QLocale::CurrencyIsoCode);
}

// The locale of one category, found as the C library finds it: LC_ALL, the category's own
// variable, LANG. Each category may name another, as the desktop's regional settings allow.
QLocale CategoryLocale(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const QString name = qEnvironmentVariable(variable);
    if (name.isEmpty()) continue;
    const QLocale locale(name);
    return locale.language() == QLocale::C ? QLocale("en_US") : locale;
  }
  return QLocale("en_US");
}

}  // namespace

std::vector<std::pair<std::string, std::string>> HostIntlSettings() {
  const QLocale messages = CategoryLocale("LC_MESSAGES");
  const QLocale numbers = CategoryLocale("LC_NUMERIC");
  const QLocale money = CategoryLocale("LC_MONETARY");
  const QLocale dates = CategoryLocale("LC_TIME");
  const QString time = dates.timeFormat(QLocale::ShortFormat);
  const bool twelveHours = time.contains('a', Qt::CaseInsensitive);

  std::vector<std::pair<std::string, std::string>> settings;
  const auto add = [&](const char* key, QString value, const char* fallback = "") {
    value.replace(QRegularExpression("[\\x{A0}\\x{202F}]"), " ");
    settings.emplace_back(key, std::ranges::all_of(value, IsInOurSet) ? FromQt(value) : fallback);
  };
  add("iCountry", QString::number(CountryCode(messages.territory())));
  // Paper and margins are measured in inches where the customary units are American alone.
  const bool inches =
      CategoryLocale("LC_MEASUREMENT").measurementSystem() == QLocale::ImperialUSSystem;
  add("iMeasure", inches ? "1" : "0");
  add("sDecimal", numbers.decimalPoint(), ".");
  add("sThousand", numbers.groupSeparator(), " ");
  add("sCurrency", CurrencySymbol(money), "$");
  add("iCurrency", QString::number(CurrencyPosition(money)));
  add("iDigits", QString::number(CurrencyDigits(money)));
  add("sShortDate", dates == QLocale("en_US") ? "M/dd/yy" : ShortDatePicture(dates));
  add("sLongDate", dates.dateFormat(QLocale::LongFormat), "dddd, MMMM dd, yyyy");
  add("iTime", twelveHours ? "0" : "1");
  add("iTLZero", time.contains("hh", Qt::CaseInsensitive) ? "1" : "0");
  add("sTime", time.contains('.') ? "." : ":");
  add("s1159", twelveHours ? "AM" : "");
  add("s2359", twelveHours ? "PM" : "");
  return settings;
}

}  // namespace vantrell::ui
