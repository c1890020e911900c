// One conversation that we hold with another application.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "exchange/dde/conversations/conv_slot.h"
#include "platform/devices/dde_bus.h"
#include "shell/timers.h"

namespace vantrell {

inline constexpr int kDdeTimeout = 60'000;
inline constexpr int kDdeStartPatience = 10'000;  // For a program that has just been started.
inline constexpr size_t kMaxDdePending = 40;      // In all conversations together.

struct DdeAddress {
  std::string application;
  std::string topic;
};

// What the owner of a conversation is told.
struct PIM_DDENOTIFY {
  enum What { kFailed, kData, kNotText, kHotLinkData, kAccepted, kRefused };

  What what = kFailed;
  std::string item;
  std::string text;
};

// A conversation keeps itself alive until it ends. Notices come from the message loop, and none
// comes after the end.
class DdeClientConv : public std::enable_shared_from_this<DdeClientConv> {
 public:
  using Notify = std::function<void(const PIM_DDENOTIFY&)>;
  enum class State { kInitiating, kIdle, kWaiting, kEnded };

  // Null without a bus or a free slot. `opened` hears kAccepted, or kRefused when nobody took the
  // topic within `patience` milliseconds. `owner` hears hot-link data, and kFailed when the
  // partner ends the conversation or lets an answer time out.
  static std::shared_ptr<DdeClientConv> Start(const DdeAddress& address, int patience,
                                              Notify opened, Notify owner);
  static void EndAll();

  State state() const { return state_; }

  // Goes out at once, whatever is outstanding. False when the conversation is not open.
  bool DdeExecCmd(std::string_view command, Notify answered, bool timed = true);

  // These wait in a queue until the conversation is idle. False also when that is full.
  bool DdeRequest(std::string_view item, Notify answered);
  bool DdePoke(std::string_view item, std::string_view text, Notify answered);
  bool DdeAdvise(std::string_view item, Notify answered);

  // What was sent is still delivered; what is queued is dropped.
  void DdeEndConv();

 private:
  struct Outgoing {
    dev::DdeVerb verb;
    std::string item;
    std::string text;
    Notify answered;
    bool timed = true;
  };

  bool IsOpen() const { return state_ == State::kIdle || state_ == State::kWaiting; }
  void OnInitiated(const dev::DdeAnswer& answer);
  bool DdeQueueMsg(Outgoing message);
  void DdePostClientMsg(const Outgoing& message);
  void OnAnswer(const Outgoing& message, const dev::DdeAnswer& answer);
  void StartTimeout();
  void OnPartnerGone();
  void Release();

  std::unique_ptr<DdeSlot> slot_;
  std::unique_ptr<dev::DdeClientLink> link_;
  Notify opened_;
  Notify owner_;
  State state_ = State::kInitiating;
  int unanswered_ = 0;
  std::deque<Outgoing> pending_;
  VTimer timeout_;
};

}  // namespace vantrell
