// Phone Preferences.
#include <algorithm>

#include "detail/dialing/dial_prefs.h"
#include "engine/values/phone_mask.h"
#include "platform/os/text.h"
#include "resources/dialogs/dialing.h"
#include "resources/messages/common.h"
#include "resources/messages/dialing.h"
#include "resources/strings/dialing.h"
#include "shell/messages.h"
#include "shell/prefs/pref_dialogs.h"

namespace vantrell {
namespace {

using namespace res::phone_prefs;

constexpr int kCountDigits = 2;
constexpr int kMinBaseDigits = 1;
constexpr int kMaxDigits = 34;

// The telephone template, taken apart.
struct PhoneFormat {
  int countryDigits = 0;
  int areaDigits = 0;
  std::string base;
};

// The controls that hang on the digit count of the country code, or of the area code.
struct CodeControls {
  ControlId count;
  ControlId code;
  ControlId prefix;
};
constexpr CodeControls kCountry{kCountryDigits, kCountryCode, kInternational};
constexpr CodeControls kArea{kAreaDigits, kAreaCode, kLongDistance};

int CountDigitPlaces(std::string_view format) {
  return static_cast<int>(std::ranges::count(format, kPhoneDigitPos));
}

// Undoes what TemplateHead builds. With P for a digit place, P[PP](PPP)PPP-PPPP gives 2, 3 and
// PPP-PPPP. A missing group counts 0.
PhoneFormat SplitTemplate(const std::string& mask) {
  const auto between = [&](char open, char close) {
    const size_t from = mask.find(open);
    const size_t to = mask.find(close, from);
    return to == std::string::npos ? 0 : static_cast<int>(to - from - 1);
  };
  // The base starts after the last closing mark, which also drops the leading place. Without
  // groups the whole mask is the base.
  const size_t lastMark = mask.find_last_of("])");
  return {between('[', ']'), between('(', ')'),
          lastMark == std::string::npos ? mask : mask.substr(lastMark + 1)};
}

// What precedes the base format. Its first place is for the "@" of a number dialed as it stands.
std::string TemplateHead(const PhoneFormat& format) {
  const auto group = [](char open, int digits, char close) {
    return digits > 0 ? open + std::string(digits, kPhoneDigitPos) + close : std::string();
  };
  const std::string groups =
      group('[', format.countryDigits, ']') + group('(', format.areaDigits, ')');
  // Two country and three area digits give P[PP](PPP), ten characters, where P is a digit place.
  // Without groups there is no leading place either.
  return groups.empty() ? groups : kPhoneDigitPos + groups;
}

bool IsCountChar(char c) {
  return IsDigit(c) || c == ' ';
}

bool IsPrefixChar(char c) {
  return IsCountChar(c) || c == '#' || c == '*' || c == ',';
}

bool IsFormatChar(char c) {
  // A bracket in the base format would make SplitTemplate cut the saved mask in the wrong place.
  return !IsAlnum(c) && std::string_view("@#*,[]()").find(c) == std::string_view::npos;
}

// 0 for what is no number.
int CountIn(const Dialog& dlg, ControlId id) {
  // Counts become string lengths, so a negative one must not get through.
  return std::max(ParseInt(dlg.Edit(id).Text()).value_or(0), 0);
}

void EnableControls(const Dialog& dlg) {
  for (const CodeControls& group : {kCountry, kArea}) {
    const int digits = CountIn(dlg, group.count);
    dlg.Enable({group.code, group.prefix}, digits > 0);
    // The limit follows the count while it is typed; the text itself is cut in SettleCount.
    if (digits > 0) dlg.Edit(group.code).SetLimit(digits);
  }
  dlg.Control(kStartCursor).Enable(CountIn(dlg, kCountryDigits) + CountIn(dlg, kAreaDigits) > 0);
  const bool canDialTolls = !dlg.Edit(kLongDistance).TrimmedText().empty();
  // The box is cleared and not just disabled, because saving reads its check mark. The button for
  // toll calls follows that mark, so it is set afterwards.
  if (!canDialTolls) dlg.Check(kTollDialing, false);
  dlg.Control(kTollDialing).Enable(canDialTolls);
  dlg.Control(kTollCalls).Enable(dlg.Checked(kTollDialing));
}

// Only a finished count cuts anything: one that is being typed anew is empty for a moment.
void SettleCount(const Dialog& dlg, const CodeControls& group) {
  const int digits = CountIn(dlg, group.count);
  dlg.Edit(group.count).SetText(std::to_string(digits));
  // With a count of 3, the code 1234 becomes 123.
  dlg.Edit(group.code).SetText(Left(dlg.Edit(group.code).Text(), digits));
  // Must come before EnableControls, which turns toll dialing off when the long distance prefix is
  // empty.
  if (digits == 0) dlg.Edit(group.prefix).SetText({});
  EnableControls(dlg);
  const ui::Combo start = dlg.Combo(kStartCursor);
  // EnableControls has just disabled the list if neither group has digits, and the first position
  // is then the one left to start from.
  if (!start.IsEnabled()) start.Select(static_cast<int>(PhoneStart::kFirstPosition));
}

void FollowBaseCount(const Dialog& dlg) {
  const int digits = CountIn(dlg, kBaseDigits);
  // Replaces the format with bare digit places, so separators are lost. A count of 0 or an empty
  // one leaves the format alone.
  if (digits > 0) dlg.Edit(kBaseFormat).SetText(std::string(digits, kPhoneDigitPos));
}

void SettleBaseCount(const Dialog& dlg) {
  // Only text that is no number is replaced. A typed 0 stays and is refused on saving.
  if (ParseInt(dlg.Edit(kBaseDigits).Text())) return;
  dlg.Edit(kBaseDigits).SetText(std::to_string(kMinBaseDigits));
  FollowBaseCount(dlg);
}

// Takes an edit's text into `value`, unless it was changed and has a character that is refused.
bool ReadText(const Dialog& dlg, ControlId id, bool (*allowed)(char), std::string& value) {
  const std::string text = dlg.Edit(id).Text();
  const auto refused = std::ranges::find_if_not(text, allowed);
  // `value` must hold the stored setting on entry: text equal to it passes even with a character
  // that is now refused.
  if (text != value && refused != text.end()) {
    return Refuse(dlg, id, kMsgInvalidCharacter, std::string{*refused});
  }
  value = text;
  return true;
}

bool ReadCode(const Dialog& dlg, const CodeControls& group, int& digits, std::string& code) {
  // Starts empty, so every character of the count is checked. This has to happen before
  // SettleCount rewrites the edit.
  std::string count;
  if (!ReadText(dlg, group.count, IsCountChar, count)) return false;
  SettleCount(dlg, group);
  digits = CountIn(dlg, group.count);
  return ReadText(dlg, group.code, IsDigit, code);
}

bool ReadBaseFormat(const Dialog& dlg, PhoneFormat& format) {
  const int digits = CountIn(dlg, kBaseDigits);
  if (digits < kMinBaseDigits) {
    return Refuse(dlg, kBaseDigits, kMsgTooFewBaseDigits, kMinBaseDigits);
  }
  // Needs the country and area counts that ReadCode has put into `format`.
  if (format.countryDigits + format.areaDigits + digits > kMaxDigits) {
    ShowPimMsg(kMsgTooManyDigits, kMaxDigits);
    return false;
  }
  if (!ReadText(dlg, kBaseFormat, IsFormatChar, format.base)) return false;
  if (CountDigitPlaces(format.base) != digits) {
    return Refuse(dlg, kBaseFormat, kMsgBaseDigitsDiffer, digits);
  }
  // The limit covers the whole template: a head of ten characters leaves ten fewer for the base.
  // The sizes are signed, so a head that is too long gives a negative room and a refusal.
  const auto room = kMaxPhoneTemplate - std::ssize(TemplateHead(format));
  return std::ssize(format.base) <= room || Refuse(dlg, kBaseFormat, kMsgBaseFormatTooLong, room);
}

bool ReadStartCursor(const Dialog& dlg, const PhoneFormat& format, PhoneStart& start) {
  const ui::Combo list = dlg.Combo(kStartCursor);
  // The entries must stand in the order of PhoneStart, since the position is cast to it.
  start = static_cast<PhoneStart>(list.Selected());
  const bool missing = (start == PhoneStart::kCountryCode && format.countryDigits == 0) ||
                       (start == PhoneStart::kAreaCode && format.areaDigits == 0);
  return !missing || Refuse(dlg, kStartCursor, kMsgBadStartCursor, list.SelectedText());
}

bool SavePhonePrefs(const Dialog& dlg) {
  // Copied on saving and not on opening, so that what the Toll Call dialog has saved in between is
  // kept.
  PrefRec prefs = Prefs;
  PhonePrefs& phone = prefs.phone;
  PhoneFormat format = SplitTemplate(phone.mask);
  if (!ReadCode(dlg, kCountry, format.countryDigits, phone.countryCode) ||
      !ReadCode(dlg, kArea, format.areaDigits, phone.areaCode)) {
    return false;
  }
  // Read after the counts are settled, as settling them can clear this box.
  phone.tollDialing = dlg.Checked(kTollDialing);
  if (phone.tollDialing && phone.areaCode.empty()) {
    return Refuse(dlg, kAreaCode, kMsgTollNeedsAreaCode);
  }
  if (!ReadBaseFormat(dlg, format) || !ReadStartCursor(dlg, format, phone.start) ||
      !ReadText(dlg, kLongDistance, IsPrefixChar, phone.longDistancePrefix) ||
      !ReadText(dlg, kInternational, IsPrefixChar, phone.internationalPrefix) ||
      !ReadText(dlg, kDialTone, IsPrefixChar, prefs.modem.accessCode)) {
    // Any refusal leaves here with the preferences untouched; only the controls may have been
    // tidied.
    return false;
  }
  phone.mask = TemplateHead(format) + format.base;
  AdoptPrefs(prefs);
  return true;
}

void ShowPhonePrefs(const Dialog& dlg) {
  const PhonePrefs& phone = Prefs.phone;
  const PhoneFormat format = SplitTemplate(phone.mask);
  dlg.Edit(kCountryDigits).Set(std::to_string(format.countryDigits), kCountDigits);
  dlg.Edit(kAreaDigits).Set(std::to_string(format.areaDigits), kCountDigits);
  dlg.Edit(kBaseDigits).Set(std::to_string(CountDigitPlaces(format.base)), kCountDigits);
  dlg.Edit(kBaseFormat).Set(format.base, kMaxPhoneTemplate);
  for (const String& place : kStrPhoneStarts) dlg.Combo(kStartCursor).Add(place);
  dlg.Combo(kStartCursor).Select(static_cast<int>(phone.start));
  // Without digit places the code's edit stays blank.
  if (format.countryDigits > 0) dlg.Edit(kCountryCode).SetText(phone.countryCode);
  if (format.areaDigits > 0) dlg.Edit(kAreaCode).SetText(phone.areaCode);
  dlg.Edit(kInternational).Set(phone.internationalPrefix, kMaxDialPrefix);
  dlg.Edit(kLongDistance).Set(phone.longDistancePrefix, kMaxDialPrefix);
  dlg.Edit(kDialTone).Set(Prefs.modem.accessCode, kMaxDialPrefix);
  dlg.Check(kTollDialing, phone.tollDialing);
  // Comes last because it reads the counts, the long distance prefix and the check mark. Before
  // the prefix is filled in, it would clear the box for toll dialing.
  EnableControls(dlg);
}

}  // namespace

void CUSTOMPHONEDLG(Dialog& dlg) {
  ShowPhonePrefs(dlg);
  dlg.Focus(kCountryDigits);

  // These run while the user types and cut nothing; the shortening waits for the control to be
  // left.
  dlg.On({kCountryDigits, kAreaDigits, kLongDistance, kTollDialing}, [&] { EnableControls(dlg); });
  dlg.OnLeave(kCountryDigits, [&] { SettleCount(dlg, kCountry); });
  dlg.OnLeave(kAreaDigits, [&] { SettleCount(dlg, kArea); });
  dlg.On(kBaseDigits, [&] { FollowBaseCount(dlg); });
  dlg.OnLeave(kBaseDigits, [&] { SettleBaseCount(dlg); });
  dlg.On(kTollCalls, [] { DISPLAYDLGPARAM(res::toll_prefs::kDialog, MODIFYEXCHANGEDLG); });
  dlg.On(kOk, [&] {
    if (SavePhonePrefs(dlg)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace vantrell
