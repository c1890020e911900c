// The window in which help is read. It stays usable over a modal dialog.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace vantrell::ui {

struct HelpTopic {
  std::string title;
  std::string anchor;  // What a link to it has after its "#".
  bool isChapter = false;
  std::string markdown;  // UTF-8, with its heading.
};

class HelpViewer : public Window {
 public:
  using Window::Window;

  static HelpViewer Create(std::string_view caption, std::vector<HelpTopic> topics);

  // Also brings the window up, if the user has closed it.
  void ShowTopic(int index) const;
  int ShownTopic() const;
};

}  // namespace vantrell::ui
