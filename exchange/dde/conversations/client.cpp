#include "exchange/dde/conversations/client.h"

#include <algorithm>

#include "platform/os/code_page.h"
#include "platform/ui/application.h"
#include "resources/messages/dde.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using State = DdeClientConv::State;

constexpr char kWordProcessor[] = "winword";
constexpr char kFileOpenCommand[] = "[FileOpen(\"%s\", 0)]";

// Null when nobody took the topic.
std::shared_ptr<DdeClientConv> DdeStartConv(const DdeAddress& address, int patience) {
  const std::shared_ptr<DdeClientConv> conv =
      DdeClientConv::Start(address, patience, nullptr, nullptr);
  if (!conv) return nullptr;
  const ui::WaitCursor hourglass;
  dev::WaitForDde([&] { return conv->state() != State::kInitiating; });
  return conv->state() == State::kIdle ? conv : nullptr;
}

}  // namespace

bool IsDdeQuotable(std::string_view text) {
  return std::ranges::none_of(text, [](uint8_t c) { return c == '"' || c < ' ' || c == 0x7F; });
}

DdeSendResult DdeSendCommands(const DdeAddress& address, const std::vector<std::string>& commands,
                              const std::function<bool()>& startProgram) {
  std::shared_ptr<DdeClientConv> conv = DdeStartConv(address, 0);
  if (!conv && startProgram) {
    if (!startProgram()) return DdeSendResult::kNotStarted;
    conv = DdeStartConv(address, kDdeStartPatience);
  }
  if (!conv) {
    ShowPimMsg(kMsgDdeNoPartner, address.application);
    return DdeSendResult::kFailed;
  }

  const auto endWhenIdle = [conv](const PIM_DDENOTIFY&) {
    if (conv->state() == State::kIdle) conv->DdeEndConv();
  };
  for (const std::string& command : commands) {
    if (conv->DdeExecCmd(command, endWhenIdle)) continue;
    conv->DdeEndConv();
    ShowPimMsg(kMsgDdeCannotExecute);
    return DdeSendResult::kFailed;
  }
  if (commands.empty()) conv->DdeEndConv();
  return DdeSendResult::kSent;
}

bool OpenInWordProcessor(const Path& document) {
  const os::Converted path = os::Utf8ToAnsi(document.native());
  if (!path.exact || !IsDdeQuotable(path.text)) return false;
  if (!dev::IsDdeApplicationRunning(kWordProcessor)) return false;
  DdeSendCommands({kWordProcessor, "System"}, {Format(kFileOpenCommand, path.text)});
  return true;
}

}  // namespace vantrell
