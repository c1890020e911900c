/*
 * Plays the client side of a DDE conversation for tests. The constructor opens a link and
 * initiates; later calls go over that link, and their answers are turned into short strings that a
 * test can compare. If no conversation came about, calls answer at once without touching the link.
 */
#include "tests/dde_peers/dde_caller.h"

#include <optional>

namespace vantrell {
namespace {

std::string Describe(const dev::DdeAnswer& answer) {
  if (answer.status == dev::DdeAnswer::kRefused) return "refused " + std::to_string(answer.code);
  return answer.status == dev::DdeAnswer::kAccepted ? answer.text : "no conversation";
}

// Turns a call with a callback into one that waits: `send` starts the call, and the wait lasts
// until the callback has filled `answer`.
dev::DdeAnswer Await(auto send) {
  std::optional<dev::DdeAnswer> answer;
  send([&](const dev::DdeAnswer& received) { answer = received; });
  dev::WaitForDde([&] { return answer.has_value(); });
  return *answer;
}

}  // namespace

DdeCaller::DdeCaller(std::string_view topic, int patience)
    : link_(dev::DdeClientLink::Open("Vantrell", topic,
                                     {[](auto&, auto&) {}, [this] { terminated_ = true; }})) {
  const auto initiate = [&](auto answered) { link_->Initiate(patience, answered); };
  // The link is tested first, because `initiate` dereferences it.
  connected_ = link_ && Await(initiate).status == dev::DdeAnswer::kAccepted;
}

std::string DdeCaller::Call(dev::DdeVerb verb, std::string_view item, std::string_view text) {
  if (!connected_) return "no conversation";
  return Describe(Await([&](auto answered) { link_->Send(verb, item, text, answered); }));
}

void DdeCaller::Send(dev::DdeVerb verb, std::string_view item, std::string_view text,
                     std::function<void(const std::string&)> answered) {
  if (!connected_) return answered("no conversation");
  link_->Send(verb, item, text, [answered = std::move(answered)](const dev::DdeAnswer& answer) {
    answered(Describe(answer));
  });
}

}  // namespace vantrell
