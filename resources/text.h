// The kinds of text a user sees. Each has its number, name and wording once, in the headers of
// resources/strings and resources/messages. A text with "%" in it is a pattern for Format().
#pragma once

#include <string>
#include <string_view>

namespace vantrell {

// An entry of the string table. Number 0 is for texts that nothing knows by number.
struct String {
  int id;
  std::string_view text;

  constexpr operator std::string_view() const { return text; }
  std::string str() const { return std::string(text); }
};

// Shown by ShowPimMsg() in a box, followed by " (INFO-", its number and ")".
struct Message {
  int number;
  std::string_view text;
};

// Shown by the AskYesNo() family; F1 in the box opens its help context.
struct Question {
  int id;
  int helpContext;
  std::string_view text;
};

}  // namespace vantrell
