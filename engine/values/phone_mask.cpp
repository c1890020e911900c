#include "engine/values/phone_mask.h"

#include <algorithm>

#include "engine/settings/prefs.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr int kNowhere = -1;

bool IsDialable(char c) {
  return IsAlnum(c) || std::string_view("#*,[]()").find(c) != std::string_view::npos;
}

bool OpensGroup(char c) {
  return c == '[' || c == '(';
}

std::string Keep(std::string_view text, auto wanted) {
  std::string kept = text.starts_with(kPhoneVerbatimMark) ? std::string{kPhoneVerbatimMark} : "";
  std::ranges::copy_if(text, std::back_inserter(kept), wanted);
  return kept;
}

int IndexOrNowhere(size_t found) {
  return found == std::string_view::npos ? kNowhere : static_cast<int>(found);
}

// The right ends of the parts of a template or a number that precede the base number.
struct GroupMarks {
  GroupMarks(std::string_view text, bool verbatim)
      : area(IndexOrNowhere(text.find(')'))),
        country(IndexOrNowhere(text.find(']'))),
        opening(verbatim ? 0 : std::max(IndexOrNowhere(text.find_first_of("[(")) - 1, kNowhere)) {}

  int area;
  int country;
  int opening;
};

// Hands out the characters of a number as a template is walked from right to left.
class NumberReader {
 public:
  NumberReader(std::string_view mask, std::string_view number)
      : number_(number),
        inMask_(mask, number.starts_with(kPhoneVerbatimMark)),
        inNumber_(number, number.starts_with(kPhoneVerbatimMark)),
        at_(static_cast<int>(number.size()) - 1) {}

  // Where the template enters a group, so does the number.
  void Align(int position) {
    if (position == inMask_.area) at_ = inNumber_.area;
    if (position == inMask_.country) at_ = inNumber_.country;
    if (position == inMask_.opening) at_ = inNumber_.opening;
  }

  bool AtVerbatimMark() const { return at_ == 0 && number_[0] == kPhoneVerbatimMark; }

  // A blank when the number has nothing more for the group that holds this position.
  char TakeFor(int position) {
    if (at_ == kNowhere || OpensGroup(number_[at_])) return ' ';
    if (at_ == inNumber_.area && position > inMask_.area) return ' ';
    if (at_ == inNumber_.country && position > inMask_.country) return ' ';
    return number_[at_--];
  }

  void PassClosingMark(int position) {
    if (at_ == kNowhere) return;
    if (position == inMask_.area ? at_ == inNumber_.area
                                 : position == inMask_.country && at_ == inNumber_.country) {
      --at_;
    }
  }

 private:
  std::string_view number_;
  GroupMarks inMask_;
  GroupMarks inNumber_;
  int at_;
};

// Drops the literals that no longer stand between two filled parts.
void BlankLooseLiterals(std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == text.npos) return;
  const char c = text[first];
  if (!IsAlnum(c) && !OpensGroup(c) && c != kPhoneVerbatimMark) text[first] = ' ';
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i - 1] == ' ' && !IsDialable(text[i])) text[i] = ' ';
  }
}

int CountDigitPositions(std::string_view mask) {
  return static_cast<int>(std::ranges::count(mask, kPhoneDigitPos));
}

// A number typed or imported as one run of digits ("5552223333") belongs to the groups of the
// template from the right: what the base number cannot hold is the area code, and what that
// cannot hold the country code. Such a number gets the marks of its groups, so that no digit is
// dropped. Any other number is returned as it is.
std::string GroupBareNumber(std::string_view mask, std::string_view number) {
  const size_t areaOpen = mask.find('(');
  const size_t areaClose = mask.find(')');
  if (number.starts_with(kPhoneVerbatimMark) || number.find_first_of("()[]") != number.npos ||
      areaOpen == mask.npos || areaClose == mask.npos || areaClose < areaOpen) {
    return std::string(number);
  }
  std::string digits;
  std::ranges::copy_if(number, std::back_inserter(digits), IsAlnum);
  const int base = CountDigitPositions(mask.substr(areaClose + 1));
  const int area = CountDigitPositions(mask.substr(areaOpen, areaClose - areaOpen));
  const int country = CountDigitPositions(mask.substr(0, areaOpen));
  const int surplus = static_cast<int>(digits.size()) - base;
  if (surplus <= 0 || surplus > area + country) return std::string(number);

  const int inCountry = std::max(surplus - area, 0);
  std::string grouped = digits.substr(0, inCountry);
  if (inCountry > 0 && mask.substr(0, areaOpen).find('[') != mask.npos) {
    grouped = '[' + grouped + ']';
  }
  return grouped + '(' + digits.substr(inCountry, surplus - inCountry) + ')' +
         digits.substr(surplus);
}

}  // namespace

std::string StripPhoneNumber(std::string_view text) {
  return Keep(text, [](char c) { return IsDialable(c) || IsSpace(c); });
}

std::string StripPhoneToAlnum(std::string_view text) {
  return Keep(text, IsAlnum);
}

std::string FitPhoneToMask(std::string_view mask, std::string_view number, PhoneFit fit) {
  if (mask.empty()) return std::string(number);
  const std::string grouped = GroupBareNumber(mask, number);
  const bool compact = fit == PhoneFit::kCompact;
  NumberReader reader(mask, grouped);
  std::string fitted(mask.size(), ' ');
  int out = static_cast<int>(mask.size()) - 1;
  for (int position = out; position >= 0; --position) {
    reader.Align(position);
    if (reader.AtVerbatimMark()) position = out = 0;
    const char c = mask[position] == kPhoneDigitPos ? reader.TakeFor(position) : mask[position];
    reader.PassClosingMark(position);
    fitted[out] = c;
    if (const std::string pair = fitted.substr(out, 2); pair == "[]" || pair == "()") {
      fitted.replace(out, 2, "  ");
      out += compact ? 1 : -1;
    } else if (!compact || c != ' ') {
      --out;
    }
  }
  if (compact) BlankLooseLiterals(fitted);
  return fitted;
}

std::string FitPhoneToMask(std::string_view number, PhoneFit fit) {
  return FitPhoneToMask(Prefs.phone.mask, number, fit);
}

int PhoneCaretStart(std::string_view mask) {
  size_t start = mask.npos;
  if (Prefs.phone.start == PhoneStart::kCountryCode) start = mask.find('[');
  if (Prefs.phone.start == PhoneStart::kAreaCode) start = mask.find('(');
  if (Prefs.phone.start == PhoneStart::kBaseFormat) {
    start = mask.find(')') != mask.npos ? mask.find(')') : mask.rfind(']');
  }
  return std::max(IndexOrNowhere(start), 0);
}

}  // namespace vantrell
