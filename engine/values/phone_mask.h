// Telephone numbers and the template that lays them out. In a template "?" is a digit position,
// "[...]" the country code and "(...)" the area code. A number that begins with "@" is dialed as
// it stands.
#pragma once

#include <string>
#include <string_view>

namespace vantrell {

inline constexpr char kPhoneDigitPos = '?';
inline constexpr char kPhoneVerbatimMark = '@';

// Keeps letters, digits, white space, "#*,[]()" and a leading "@".
std::string StripPhoneNumber(std::string_view text);
// Keeps letters, digits and a leading "@".
std::string StripPhoneToAlnum(std::string_view text);

enum class PhoneFit {
  kEdit,     // Every position of the template stays, blank where nothing fits.
  kCompact,  // Unfilled positions and empty groups are squeezed out towards the left.
};

// Fills each group of the template from its right end with a stripped number; what is too much
// for a group is dropped. A number without group marks that is too long for the base number
// spreads into the area code, then the country code. The result is as long as the template. An
// empty template leaves the number as it is.
std::string FitPhoneToMask(std::string_view mask, std::string_view number, PhoneFit fit);
// With the template of the preferences.
std::string FitPhoneToMask(std::string_view number, PhoneFit fit);

// Where the preferences want the caret to start in a template.
int PhoneCaretStart(std::string_view mask);

}  // namespace vantrell
