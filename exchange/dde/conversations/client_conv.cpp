#include "exchange/dde/conversations/client_conv.h"

#include <utility>
#include <vector>

#include "platform/os/program_state.h"
#include "resources/messages/dde.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using dev::DdeAnswer;
using dev::DdeVerb;

std::vector<std::shared_ptr<DdeClientConv>> convs;
const StateReset reset([] { convs.clear(); });

// By value: the notice may end the conversation that holds the function.
void Tell(DdeClientConv::Notify notify, const PIM_DDENOTIFY& notice) {
  if (notify) notify(notice);
}

PIM_DDENOTIFY::What OutcomeOf(DdeVerb verb, const DdeAnswer& answer) {
  if (answer.status == DdeAnswer::kNotText) return PIM_DDENOTIFY::kNotText;
  if (answer.status != DdeAnswer::kAccepted) return PIM_DDENOTIFY::kRefused;
  return verb == DdeVerb::kRequest ? PIM_DDENOTIFY::kData : PIM_DDENOTIFY::kAccepted;
}

}  // namespace

std::shared_ptr<DdeClientConv> DdeClientConv::Start(const DdeAddress& address, int patience,
                                                    Notify opened, Notify owner) {
  const auto conv = std::make_shared<DdeClientConv>();
  conv->slot_ = DdeSlot::Take();
  if (!conv->slot_) return nullptr;
  DdeClientConv* const self = conv.get();  // The link calls nothing once it is released.
  const auto onData = [self](const std::string& item, const std::string& text) {
    Tell(self->owner_, {PIM_DDENOTIFY::kHotLinkData, item, text});
  };
  conv->link_ = dev::DdeClientLink::Open(address.application, address.topic,
                                         {onData, [self] { self->OnPartnerGone(); }});
  if (!conv->link_) return nullptr;
  conv->opened_ = std::move(opened);
  conv->owner_ = std::move(owner);
  conv->link_->Initiate(patience, [self](const DdeAnswer& answer) { self->OnInitiated(answer); });
  convs.push_back(conv);
  return conv;
}

void DdeClientConv::EndAll() {
  while (!convs.empty()) convs.back()->DdeEndConv();
}

bool DdeClientConv::DdeExecCmd(std::string_view command, Notify answered, bool timed) {
  if (!IsOpen()) return false;
  DdePostClientMsg({DdeVerb::kExecute, {}, std::string(command), std::move(answered), timed});
  return true;
}

bool DdeClientConv::DdeRequest(std::string_view item, Notify answered) {
  return DdeQueueMsg({DdeVerb::kRequest, std::string(item), {}, std::move(answered)});
}

bool DdeClientConv::DdePoke(std::string_view item, std::string_view text, Notify answered) {
  return DdeQueueMsg({DdeVerb::kPoke, std::string(item), std::string(text), std::move(answered)});
}

bool DdeClientConv::DdeAdvise(std::string_view item, Notify answered) {
  return DdeQueueMsg({DdeVerb::kAdvise, std::string(item), {}, std::move(answered)});
}

void DdeClientConv::DdeEndConv() {
  if (IsOpen()) link_->Send(DdeVerb::kTerminate, {}, {}, nullptr);
  Release();
}

void DdeClientConv::OnInitiated(const DdeAnswer& answer) {
  const Notify opened = std::exchange(opened_, nullptr);
  if (answer.status == DdeAnswer::kAccepted) {
    state_ = State::kIdle;
  } else {
    Release();
  }
  Tell(opened, {answer.status == DdeAnswer::kAccepted ? PIM_DDENOTIFY::kAccepted
                                                      : PIM_DDENOTIFY::kRefused});
}

bool DdeClientConv::DdeQueueMsg(Outgoing message) {
  if (state_ == State::kIdle) {
    DdePostClientMsg(message);
    return true;
  }
  size_t waiting = 0;
  for (const auto& conv : convs) waiting += conv->pending_.size();
  if (!IsOpen() || waiting >= kMaxDdePending) return false;
  pending_.push_back(std::move(message));
  return true;
}

void DdeClientConv::DdePostClientMsg(const Outgoing& message) {
  state_ = State::kWaiting;
  ++unanswered_;
  if (message.timed) StartTimeout();
  link_->Send(message.verb, message.item, message.text,
              [this, message](const DdeAnswer& answer) { OnAnswer(message, answer); });
}

void DdeClientConv::OnAnswer(const Outgoing& message, const DdeAnswer& answer) {
  if (--unanswered_ > 0) {
    if (timeout_.Running()) StartTimeout();
  } else {
    KillVTimer(timeout_);
    state_ = State::kIdle;
    if (!pending_.empty()) {
      DdePostClientMsg(pending_.front());
      pending_.pop_front();
    }
  }
  Tell(message.answered, {OutcomeOf(message.verb, answer), message.item, answer.text});
}

void DdeClientConv::StartTimeout() {
  AddVTimer(timeout_, kDdeTimeout, [this] {
    const Notify owner = owner_;
    DdeEndConv();
    Tell(owner, {PIM_DDENOTIFY::kFailed});
    ShowPimMsg(kMsgDdeTimedOut);
  });
}

void DdeClientConv::OnPartnerGone() {
  if (state_ == State::kInitiating) return OnInitiated({DdeAnswer::kNoConversation});
  const Notify owner = owner_;
  Release();
  Tell(owner, {PIM_DDENOTIFY::kFailed});
}

// The conversation may be destroyed when this returns.
void DdeClientConv::Release() {
  const std::shared_ptr<DdeClientConv> self = shared_from_this();
  state_ = State::kEnded;
  KillVTimer(timeout_);
  pending_.clear();
  link_.reset();
  slot_.reset();
  opened_ = owner_ = nullptr;
  std::erase(convs, self);
}

}  // namespace vantrell
