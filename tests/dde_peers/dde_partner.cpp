/*
 * Plays a DDE server inside the test's own process. Answer() receives the calls, notes commands
 * and endings and remembers who called last; the sending methods go to that peer on that topic, so
 * they need a call to have come in first.
 */
#include "tests/dde_peers/dde_partner.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/ui/application.h"

namespace vantrell {

// The condition is tested before the first wait, so one that already holds returns at once.
// Messages are pumped between the tests, as both ends may live in this process.
bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
    ui::PumpMessages();
  }
  return true;
}

// link_ is the last member, so what Answer() writes to exists before the link opens and outlasts
// it.
DdePartner::DdePartner(std::string_view application, std::vector<std::string> topics)
    : topics(std::move(topics)),
      link_(dev::DdeServerLink::Open(application,
                                     {std::bind_front(&DdePartner::Answer, this), [](auto&) {}})) {}

void DdePartner::SendData(const std::string& item, const std::string& text) {
  link_->SendData(lastPeer_, {.topic = lastTopic_, .item = item, .text = text});
}

void DdePartner::Terminate() {
  link_->SendTerminated(lastPeer_, lastTopic_);
}

std::string DdePartner::CallClient(dev::DdeVerb verb) {
  // Indexed by the verb's value, so the order has to match dev::DdeVerb.
  static constexpr const char* kNames[] = {"Initiate", "Request",  "Execute",  "Poke",
                                           "Advise",   "Unadvise", "Terminate"};
  QDBusMessage call =
      QDBusMessage::createMethodCall(QString::fromStdString(lastPeer_), "/org/vantrell/Dde",
                                     "org.vantrell.Dde", kNames[static_cast<int>(verb)]);
  call << QString::fromStdString(lastTopic_);
  // A poke carries topic, item and text in that order, a request stops at the item, and an execute
  // has the text straight after the topic.
  if (verb == dev::DdeVerb::kPoke || verb == dev::DdeVerb::kRequest) call << "[a]";
  if (verb == dev::DdeVerb::kPoke || verb == dev::DdeVerb::kExecute) call << "[b]";
  // A connection of this name would outlive the test's bus, so each call makes its own.
  const QString name = "dde-partner-callback";
  const QDBusMessage reply =
      QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), name)
          .call(call, QDBus::BlockWithGui);
  QDBusConnection::disconnectFromBus(name);
  if (reply.type() != QDBusMessage::ErrorMessage) return "";
  if (reply.errorName() != "org.vantrell.Dde.Refused") return reply.errorName().toStdString();
  return "refused " + reply.errorMessage().toStdString();
}

dev::DdeAnswer DdePartner::Answer(const std::string& peer, const dev::DdeCall& call) {
  lastPeer_ = peer;
  lastTopic_ = call.topic;
  if (call.verb == dev::DdeVerb::kInitiate) {
    if (std::ranges::count(topics, call.topic) == 0) return {dev::DdeAnswer::kNoConversation};
    return {.topics = {call.topic}};
  }
  if (call.verb == dev::DdeVerb::kTerminate) {
    ++ended;
    return {};
  }
  // Noted before `respond` is asked, so a command that it refuses is in the list too.
  if (call.verb == dev::DdeVerb::kExecute) commands.push_back(call.text);
  return respond ? respond(call) : dev::DdeAnswer();
}

}  // namespace vantrell
