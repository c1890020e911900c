// vantrell.hlp: the user's guide as one Markdown text. Every "#" or "##" heading begins a topic,
// and a line such as
//
//   <!-- contexts: 109 1610 -->
//
// below it names the commands, dialogs and boxes that the topic explains. A line such as
//
//   <!-- messages: 512 -->
//
// names the numbered messages that it helps with.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/ui/help_viewer.h"

namespace vantrell {

inline constexpr std::string_view kHelpFileName = "vantrell.hlp";

struct HelpFile {
  std::vector<ui::HelpTopic> topics;
  std::map<int, int> topicOfContext;
  std::map<int, int> topicOfMessage;
};

HelpFile ParseHelpFile(std::string_view contents);

}  // namespace vantrell
