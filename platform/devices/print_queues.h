// The host's print queues, through its lp, lpstat and lpoptions. Qt's own way to them can neither
// abort a document nor tell that a queue refused it. Private to the platform layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"

namespace vantrell::dev {

// All are empty on a host without a print service.
std::vector<std::string> ListQueues();
std::string DefaultQueue();
std::string QueuePaper(std::string_view queue);

struct QueueJob {
  std::string queue;
  std::string title;
  std::string paper;
  bool draft = false;
};

[[nodiscard]] bool SubmitToQueue(const QueueJob& job, const Path& pdf);

}  // namespace vantrell::dev
