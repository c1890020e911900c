// A text letter template, which the Create Letter command fills in for a person.
#include "print/letters/store/template_store.h"
#include "tutorial/tutorial.h"

namespace vantrell::tutorial {
namespace {

// A name between the percent signs is a field of the person. The three-part names go through the
// person's connection to a company and take a field of that company. Lines end in a carriage
// return and a line feed.
constexpr std::string_view kNewYearLetter =
    "Fernhollow Gardens\r\n"
    "12 Orchard Lane, Port Wendlow, OR 97901\r\n"
    "\r\n"
    "(%Name%)\r\n"
    "(%Title%)\r\n"
    "(%Works For%%Company%%Name%)\r\n"
    "(%Works For%%Company%%Street%)\r\n"
    "(%Works For%%Company%%City%)\r\n"
    "\r\n"
    "Dear (%Name%),\r\n"
    "\r\n"
    "Thank you for working with us in the year that has just ended. We look forward to the\r\n"
    "gardens we will plan and plant together in 2000, and we will call you in the coming weeks\r\n"
    "to talk about the spring.\r\n"
    "\r\n"
    "With our best wishes for the new year,\r\n"
    "\r\n"
    "Joy Abara\r\n"
    "Fernhollow Gardens\r\n";

}  // namespace

// Needs the Person category to exist, or CategoryNamed ends the program.
void AddLetters() {
  // Any status but kSaved ends the build too.
  Require(AddTextLtrTmpl("New Year Greetings", CategoryNamed("Person"), kNewYearLetter).status ==
              LtrSave::kSaved,
          "New Year Greetings");
}

}  // namespace vantrell::tutorial
