// All that an import or an export needs of the user. The progress dialogs stand behind it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/os/format.h"
#include "resources/text.h"

namespace vantrell {

// A numbered message with its arguments filled in.
struct Notice {
  template <typename... Args>
  explicit Notice(const Message& message, const Args&... args)
      : number(message.number), text(Format(message.text, args...)) {}

  int number;
  std::string text;
};

class RunMonitor {
 public:
  enum class Reply { kYes, kNo, kCancel };

  virtual ~RunMonitor() = default;

  virtual void ShowState(const String& state) = 0;
  // How much there is to do: the bytes of an import file, the items of an export.
  virtual void ShowSize(int64_t size) = 0;
  // Called for every record; false once the user has cancelled.
  virtual bool Step(int64_t done, int64_t total) = 0;

  virtual void Report(const Notice& notice) = 0;
  virtual bool Confirm(const Question& question, std::string_view argument) = 0;
  virtual Reply AskAboutItem(const Question& question, std::string_view name) = 0;
};

}  // namespace vantrell
