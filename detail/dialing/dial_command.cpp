/*
 * Builds the command in stages. The number is stripped, then either taken as it stands or split
 * into country, area and local part, which settles the codes to dial before it. Only a call that
 * comes out as local is looked up among the exchanges, and it may then be rebuilt as a toll call.
 * Each route fills the same Call, from which the modem's line and the text for the user are made
 * separately.
 */
#include "detail/dialing/dial_command.h"

#include <algorithm>

#include "engine/settings/prefs.h"
#include "engine/values/phone_mask.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "resources/messages/dialing.h"
#include "resources/strings/dialing.h"

namespace vantrell {
namespace {

constexpr size_t kMaxCommand = 41;  // What a modem takes in one line, with the CR.
constexpr size_t kMaxShown = 41;
constexpr size_t kExchangeDigits = 3;
// Q and Z have a blank here, which DigitsOf drops, so they dial nothing.
constexpr std::string_view kKeypad = "2223334445556667 77888999 ";  // For A to Z.

struct Marks {
  char open;
  char close;
};
constexpr Marks kCountryMarks{'[', ']'};
constexpr Marks kAreaMarks{'(', ')'};

// What is dialed, and how it reads.
struct Call {
  // Access code, prefixes and any country or area code that go before the digits.
  std::string codes;
  std::string digits;
  std::string shown;
  bool isLocal = false;
};

char KeypadDigit(char c) {
  const char letter = BaseLetter(c);
  return letter >= 'a' && letter <= 'z' ? kKeypad[letter - 'a'] : c;
}

// A control character would end the command and could start another.
bool IsSendable(char c) {
  return c >= ' ' && c <= '~';
}

std::string DigitsOf(std::string number) {
  std::erase_if(number, [](char c) {
    return !IsSendable(c) || std::string_view(" []()").find(c) != std::string_view::npos;
  });
  return number;
}

// Blanks a group with its marks, and gives the letters and digits that it held.
std::string TakeGroup(std::string& number, Marks marks) {
  // The blanks are as many as the characters taken. An unclosed group is left as it is and counts
  // as absent.
  const size_t open = number.find(marks.open);
  const size_t close = number.find(marks.close, open);
  if (close == std::string::npos) return {};
  const size_t length = close - open + 1;
  const std::string code = StripPhoneToAlnum(number.substr(open, length));
  number.replace(open, length, length, ' ');
  return code;
}

// The caller has found the mark at the front, so the text is not empty. The mark becomes a blank,
// letters stay letters, and no access code is added.
Call VerbatimCall(std::string number) {
  number.front() = ' ';
  return {{}, DigitsOf(number), TrimSpace(FitPhoneToMask(number, PhoneFit::kCompact))};
}

Call RoutedCall(std::string number) {
  const PhonePrefs& phone = Prefs.phone;
  std::ranges::transform(number, number.begin(), KeypadDigit);
  std::string display = FitPhoneToMask(number, PhoneFit::kCompact);
  // Reads `number` and `display` as they are when it is called, so each group blanked before then
  // is missing from the result.
  const auto call = [&](const std::string& prefix, const std::string& code) {
    const std::string lead = Prefs.modem.accessCode + prefix;
    return Call{lead + code, DigitsOf(number), TrimSpace(lead + ' ' + TrimSpace(display))};
  };

  const std::string country = TakeGroup(number, kCountryMarks);
  // The area group stays in `number`, and DigitsOf removes just its marks: with home country 1,
  // [44](20)1234 gives the code 44 and the digits 201234.
  if (!country.empty() && country != phone.countryCode) {
    return call(phone.internationalPrefix, country);
  }
  // The home country is neither dialed nor shown. A foreign code stays in the display because the
  // return above comes first.
  TakeGroup(display, kCountryMarks);
  const std::string area = TakeGroup(number, kAreaMarks);
  if (!area.empty() && area != phone.areaCode) return call(phone.longDistancePrefix, area);
  TakeGroup(display, kAreaMarks);
  Call local = call({}, {});
  local.isLocal = true;
  return local;
}

bool IsTollCall(std::string digits, const ExchangeSet& exchanges) {
  std::erase_if(digits, [](char c) { return !IsDigit(c); });
  // Three digits give at most 999, the last index of the set. With 555 listed, 5551234 is a toll
  // call if tollWhenListed is true; if it is false, 5561234 is one and 5551234 is not.
  return exchanges[LeadingInt(Left(digits, kExchangeDigits))] == Prefs.phone.tollWhenListed;
}

Call TollCall(const std::string& digits) {
  const PhonePrefs& phone = Prefs.phone;
  Call call{Prefs.modem.accessCode + phone.longDistancePrefix, digits};
  // Copied before the area code joins the codes, since the user sees that code once, within its
  // marks.
  call.shown = call.codes + ' ';
  if (phone.tollIncludesAreaCode) {
    call.codes += phone.areaCode;
    call.shown += kAreaMarks.open + phone.areaCode + kAreaMarks.close;
  }
  call.shown += TrimSpace(FitPhoneToMask(digits, PhoneFit::kCompact));
  return call;
}

std::string CommandFor(const Call& call) {
  const ModemPrefs& modem = Prefs.modem;
  std::string command = kStrModemAttention.str();
  command += kStrModemSpeaker[static_cast<int>(modem.speaker)];
  command += modem.pulse ? kStrModemPulse : kStrModemTone;
  // The codes come from the preferences and pass the filter here for the first time.
  std::ranges::copy_if(call.codes + call.digits, std::back_inserter(command), IsSendable);
  return command + '\r';
}

}  // namespace

DialCommand MakeDialCommand(std::string_view number, const ExchangeSet& exchanges) {
  std::string stripped = StripPhoneNumber(number);
  std::ranges::replace_if(stripped, IsSpace, ' ');
  const bool verbatim = stripped.starts_with(kPhoneVerbatimMark);
  Call call = verbatim ? VerbatimCall(stripped) : RoutedCall(stripped);
  if (call.isLocal && Prefs.phone.tollDialing) {
    if (exchanges.none()) return {.fault = &kMsgNoExchanges};
    if (IsTollCall(call.digits, exchanges)) call = TollCall(call.digits);
  }
  // Checked on the digits alone, because codes without a number must not be dialed.
  if (call.digits.empty()) return {.fault = &kMsgModemNotResponding};
  const std::string command = CommandFor(call);
  if (command.size() > kMaxCommand) return {.fault = &kMsgDialTooLong};
  return {command, os::CutShownText(call.shown, kMaxShown)};
}

}  // namespace vantrell
