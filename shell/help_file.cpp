/*
 * Reads the guide in one pass over its lines: a heading starts a topic, a mark line maps its
 * numbers to the latest topic, and other lines become that topic's text.
 */
#include "shell/help_file.h"

#include "platform/os/code_page.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr std::string_view kContextsMark = "<!-- contexts:";
constexpr std::string_view kMessagesMark = "<!-- messages:";

// As Markdown viewers make it, so that the sources' links work there too.
std::string AnchorOf(std::string_view title) {
  std::string anchor;
  for (const char c : title) {
    // "File & Edit" becomes "file--edit": the & is dropped, but both spaces turn into hyphens.
    if (IsAlnum(c) || c == '-' || c == ' ') anchor += c == ' ' ? '-' : AnsiLowerChar(c);
  }
  return anchor;
}

}  // namespace

HelpFile ParseHelpFile(std::string_view contents) {
  HelpFile help;
  for (const std::string& line : Split(os::ToLf(contents), '\n')) {
    if (line.starts_with("# ") || line.starts_with("## ")) {
      const std::string title = os::Utf8ToAnsi(line.substr(line.find(' ') + 1)).text;
      help.topics.push_back({title, AnchorOf(title), line.starts_with("# ")});
    }
    // Drops text above the first heading, for which back() would have no topic.
    if (help.topics.empty()) continue;
    const bool namesContexts = line.starts_with(kContextsMark);
    if (!namesContexts && !line.starts_with(kMessagesMark)) {
      // A heading line comes here too, so a topic's text begins with its title.
      help.topics.back().markdown += line + '\n';
      continue;
    }
    std::map<int, int>& topicOf = namesContexts ? help.topicOfContext : help.topicOfMessage;
    for (const std::string& word : Split(line, ' ')) {
      const std::optional<int> number = ParseInt(word);
      // A number listed twice keeps the later topic.
      if (number) topicOf[*number] = static_cast<int>(help.topics.size()) - 1;
    }
  }
  return help;
}

}  // namespace vantrell
