#include "tests/dde_peers/dde_caller.h"

#include <optional>

namespace vantrell {
namespace {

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
  connected_ = link_ && Await(initiate).status == dev::DdeAnswer::kAccepted;
}

std::string DdeCaller::Call(dev::DdeVerb verb, std::string_view item, std::string_view text) {
  if (!connected_) return "no conversation";
  const dev::DdeAnswer answer =
      Await([&](auto answered) { link_->Send(verb, item, text, answered); });
  if (answer.status == dev::DdeAnswer::kRefused) return "refused " + std::to_string(answer.code);
  return answer.status == dev::DdeAnswer::kAccepted ? answer.text : "no conversation";
}

}  // namespace vantrell
