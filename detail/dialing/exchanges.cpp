/*
 * Reads and writes the exchange table as text with one number a line, held in memory as a set
 * indexed by exchange. Both directions find the file by the same rule.
 */
#include "detail/dialing/exchanges.h"

#include "engine/settings/ini_files.h"
#include "platform/os/file.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "resources/strings/dialing.h"

namespace vantrell {
namespace {

// Empty when there is no place for the file.
Path ExchangeIniPath() {
  const Path own = os::FindNoCase(os::ConfigDir(), kStrExchangeFile);
  if (os::Exists(own)) return own;
  const Path program = AppIni().PathValue(kStrKeyProgram);
  return program.empty() ? Path() : os::FindNoCase(program, kStrExchangeFile);
}

}  // namespace

ExchangeSet ReadExchangeIni() {
  ExchangeSet exchanges;
  for (const std::string& line : Split(os::ReadTextFile(ExchangeIniPath()).value_or(""), '\n')) {
    const int exchange = LeadingInt(line);
    // The upper bound also keeps set() from throwing. LeadingInt reads the number at the start of
    // the line, so the CR that Split leaves does no harm.
    if (exchange > 0 && exchange <= kLastExchange) exchanges.set(exchange);
  }
  return exchanges;
}

bool WriteExchangeIni(const ExchangeSet& exchanges) {
  std::string lines;
  for (int exchange = kFirstExchange; exchange <= kLastExchange; ++exchange) {
    if (exchanges[exchange]) lines += Format("%d\r\n", exchange);
  }
  const Path path = ExchangeIniPath();
  // Without a path nothing is written and the caller gets false.
  return !path.empty() && os::ReplaceFile(path, AsBytes(lines));
}

}  // namespace vantrell
