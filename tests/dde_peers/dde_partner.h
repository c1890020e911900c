// A word processor or a spreadsheet for tests: an application on the bus, run inside this
// process, that notes what it is told. It needs the toolkit and a PrivateBus.
//
//   PrivateBus bus;
//   DdePartner word("winword");
//   ...
//   ASSERT_TRUE(Eventually([&] { return word.ended == 1; }));
//   EXPECT_THAT(word.commands, ElementsAre("[FileOpen(...)]"));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices/dde_bus.h"
#include "tests/dde_peers/private_bus.h"

namespace vantrell {

// Runs the message loop until the condition holds; false after ten seconds of real time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

class DdePartner {
 public:
  explicit DdePartner(std::string_view application, std::vector<std::string> topics = {"System"});
  DdePartner(const DdePartner&) = delete;

  // These go to the client that called last, on the topic of that call.
  void SendData(const std::string& item, const std::string& text);
  void Terminate();
  // Calls that client back on its own connection, with the topic and an item or text where the
  // call has them: the answer as DdeCaller gives it.
  std::string CallClient(dev::DdeVerb verb);

  std::vector<std::string> topics;  // Those that it takes.
  // Answers all but Initiate and Terminate. Unset, everything is accepted.
  std::function<dev::DdeAnswer(const dev::DdeCall&)> respond;

  std::vector<std::string> commands;  // Of every Execute, in order.
  int ended = 0;                      // Conversations that the client has terminated.

 private:
  dev::DdeAnswer Answer(const std::string& peer, const dev::DdeCall& call);

  std::string lastPeer_;
  std::string lastTopic_;
  std::unique_ptr<dev::DdeServerLink> link_;
};

}  // namespace vantrell
