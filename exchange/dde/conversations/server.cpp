#include "exchange/dde/conversations/server.h"

#include <algorithm>
#include <list>

#include "exchange/dde/conversations/client_conv.h"
#include "exchange/dde/conversations/conv_slot.h"
#include "exchange/dde/topics/topics.h"
#include "platform/devices/dde_bus.h"
#include "platform/os/program_state.h"
#include "platform/os/text.h"
#include "resources/strings/common.h"

namespace vantrell {
namespace {

using dev::DdeAnswer;
using dev::DdeCall;
using dev::DdeVerb;
using Peer = dev::DdeServerLink::Peer;

struct ServerConv {
  std::unique_ptr<DdeSlot> slot;
  Peer peer;
  DdeTopic topic;
  std::optional<DdeViewCur> cursor;
};

std::unique_ptr<dev::DdeServerLink> serverLink;
std::list<ServerConv> convs;
const StateReset reset([] {
  convs.clear();
  serverLink.reset();
});

std::optional<DdeTopic> FindTopic(std::string_view name) {
  for (const DdeTopic topic : kDdeTopics) {
    if (EqualsNoCase(DdeTopicName(topic), name)) return topic;
  }
  return std::nullopt;
}

// The peer's conversation on the topic, opened if need be. Null when the table is full.
ServerConv* OpenDdeServerConv(const Peer& peer, DdeTopic topic) {
  for (ServerConv& conv : convs) {
    if (conv.peer == peer && conv.topic == topic) return &conv;
  }
  std::unique_ptr<DdeSlot> slot = DdeSlot::Take();
  return slot ? &convs.emplace_back(ServerConv{std::move(slot), peer, topic}) : nullptr;
}

DdeAnswer DdeAnswerInitiate(const Peer& peer, std::string_view wanted) {
  DdeAnswer answer;
  for (const DdeTopic topic : kDdeTopics) {
    if (!wanted.empty() && topic != FindTopic(wanted)) continue;
    if (!OpenDdeServerConv(peer, topic)) break;
    answer.topics.emplace_back(DdeTopicName(topic));
  }
  return answer.topics.empty() ? DdeAnswer{DdeAnswer::kNoConversation} : answer;
}

DdeAnswer Acknowledge(DdeResult result) {
  if (result.code != kDdeOk) return {DdeAnswer::kRefused, result.code};
  return {.text = std::move(result.text)};
}

DdeAnswer AnswerCall(const Peer& peer, const DdeCall& call) {
  if (call.verb == DdeVerb::kInitiate) return DdeAnswerInitiate(peer, call.topic);
  const std::optional<DdeTopic> topic = FindTopic(call.topic);
  if (topic && call.verb == DdeVerb::kTerminate) {
    convs.remove_if(
        [&](const ServerConv& conv) { return conv.peer == peer && conv.topic == topic; });
    return {};
  }
  ServerConv* const conv = topic ? OpenDdeServerConv(peer, *topic) : nullptr;
  if (!conv) return {DdeAnswer::kNoConversation};
  if (call.verb == DdeVerb::kAdvise || call.verb == DdeVerb::kUnadvise)
    return {DdeAnswer::kRefused};
  if (!call.exact && topic != DdeTopic::kSystem) return Acknowledge(kDdeBadValue);
  if (call.verb == DdeVerb::kRequest)
    return Acknowledge(DdeRequestItem(*topic, call.item, conv->cursor));
  // A command runs agents, under whose dialogs the conversation may end: it is not used again.
  return Acknowledge(DdeExecuteCmds(*topic, call.text));
}

void EndConvsOf(const Peer& peer) {
  convs.remove_if([&](const ServerConv& conv) { return conv.peer == peer; });
}

}  // namespace

void StartDdeServer() {
  if (!serverLink) serverLink = dev::DdeServerLink::Open(kStrProductName, {AnswerCall, EndConvsOf});
}

void DdeEndAllConvs() {
  DdeClientConv::EndAll();
  for (const ServerConv& conv : convs)
    serverLink->SendTerminated(conv.peer, DdeTopicName(conv.topic));
  convs.clear();
  serverLink.reset();
}

void DdeSyncViewCursors(const PimMsg& message) {
  for (ServerConv& conv : convs) {
    if (conv.cursor) conv.cursor->Follow(message);
  }
}

void DdeInvalidateViewCursors() {
  for (ServerConv& conv : convs) {
    if (conv.cursor) conv.cursor->Invalidate();
  }
}

}  // namespace vantrell
