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

}  // namespace

std::vector<std::pair<std::string, std::string>> HostIntlSettings() {
  const QLocale host = QLocale::system();
  const QLocale locale = host.language() == QLocale::C ? QLocale("en_US") : host;
  const QString time = locale.timeFormat(QLocale::ShortFormat);
  const bool twelveHours = time.contains('a', Qt::CaseInsensitive);

  std::vector<std::pair<std::string, std::string>> settings;
  const auto add = [&](const char* key, QString value, const char* fallback = "") {
    value.replace(QRegularExpression("[\\x{A0}\\x{202F}]"), " ");
    settings.emplace_back(key, std::ranges::all_of(value, IsInOurSet) ? FromQt(value) : fallback);
  };
  add("iCountry", QString::number(CountryCode(locale.territory())));
  add("iMeasure", locale.measurementSystem() == QLocale::MetricSystem ? "0" : "1");
  add("sDecimal", locale.decimalPoint(), ".");
  add("sThousand", locale.groupSeparator(), " ");
  add("sCurrency", locale.currencySymbol(), "$");
  add("iCurrency", QString::number(CurrencyPosition(locale)));
  add("iDigits", "2");
  add("sShortDate", locale == QLocale("en_US") ? "M/dd/yy" : ShortDatePicture(locale));
  add("sLongDate", locale.dateFormat(QLocale::LongFormat), "dddd, MMMM dd, yyyy");
  add("iTime", twelveHours ? "0" : "1");
  add("iTLZero", time.contains("hh", Qt::CaseInsensitive) ? "1" : "0");
  add("sTime", time.contains('.') ? "." : ":");
  add("s1159", twelveHours ? "AM" : "");
  add("s2359", twelveHours ? "PM" : "");
  return settings;
}

}  // namespace vantrell::ui
