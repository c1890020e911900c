// Another program that talks to Vantrell by DDE, one call at a time. It needs the toolkit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/devices/dde_bus.h"

namespace vantrell {

// Each call gives the answer's text, "refused 102" or "no conversation".
class DdeCaller {
 public:
  // Waits up to `patience` milliseconds for the program to appear on the bus.
  explicit DdeCaller(std::string_view topic, int patience = 0);

  bool connected() const { return connected_; }
  bool terminated() const { return terminated_; }

  std::string Call(dev::DdeVerb verb, std::string_view item, std::string_view text);
  std::string Request(std::string_view item) { return Call(dev::DdeVerb::kRequest, item, {}); }
  std::string Execute(std::string_view text) { return Call(dev::DdeVerb::kExecute, {}, text); }
  // Does not wait: `answered` hears what Call() would give, while the message loop runs.
  void Send(dev::DdeVerb verb, std::string_view item, std::string_view text,
            std::function<void(const std::string&)> answered);

 private:
  std::unique_ptr<dev::DdeClientLink> link_;
  bool connected_ = false;
  bool terminated_ = false;
};

}  // namespace vantrell
