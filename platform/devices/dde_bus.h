// DDE on the session bus; docs/dde.md has the interface. This is the transport alone: it keeps
// no conversations. Every callback runs from the message loop, also under a modal dialog.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell::dev {

enum class DdeVerb { kInitiate, kRequest, kExecute, kPoke, kAdvise, kUnadvise, kTerminate };

struct DdeCall {
  DdeVerb verb = DdeVerb::kInitiate;
  std::string topic;
  std::string item;
  std::string text;   // The commands of an Execute, or what is poked.
  bool exact = true;  // False when a character outside our set was received.
};

struct DdeAnswer {
  enum Status {
    kAccepted,
    kRefused,
    kNoConversation,  // An unknown topic, a full table, or nobody there.
    kNotText,         // A request was answered with something else.
  };

  Status status = kAccepted;
  int code = 0;                     // Of a refusal.
  std::string text;                 // Of a request.
  std::vector<std::string> topics;  // Those that an Initiate opened.
};

// Owns an application's name on the bus and hands on the calls of its clients.
class DdeServerLink {
 public:
  using Peer = std::string;  // One client's connection.

  struct Handlers {
    std::function<DdeAnswer(const Peer&, const DdeCall&)> answer;
    std::function<void(const Peer&)> peerLeft;  // Also for peers that never called.
  };

  // Null without a session bus, or when another program has the name.
  static std::unique_ptr<DdeServerLink> Open(std::string_view application, Handlers handlers);

  virtual ~DdeServerLink() = default;
  virtual void SendData(const Peer& peer, const DdeCall& data) = 0;
  virtual void SendTerminated(const Peer& peer, std::string_view topic) = 0;
};

// A connection of its own to one application, on one topic. Whatever was sent reaches the
// partner even when the link is destroyed at once; no callback runs after that.
class DdeClientLink {
 public:
  using AnswerProc = std::function<void(const DdeAnswer&)>;

  struct Handlers {
    std::function<void(const std::string& item, const std::string& text)> data;
    std::function<void()> terminated;  // The partner ended the conversation or left the bus.
  };

  // Null without a session bus.
  static std::unique_ptr<DdeClientLink> Open(std::string_view application, std::string_view topic,
                                             Handlers handlers);

  virtual ~DdeClientLink() = default;
  // Waits up to `patience` milliseconds for the application to appear. Always answered in time.
  virtual void Initiate(int patience, AnswerProc answered) = 0;
  // The answer may never come.
  virtual void Send(DdeVerb verb, std::string_view item, std::string_view text,
                    AnswerProc answered) = 0;
};

bool HasSessionBus();
bool IsDdeApplicationRunning(std::string_view application);

// Runs the message loop, holding back the user's input, until `done` says so.
void WaitForDde(const std::function<bool()>& done);

}  // namespace vantrell::dev
