/*
 * Offers an application's conversations as one object on the bus. A method call is checked and
 * converted by ReadCall, given to the answer handler, and its DdeAnswer goes back through
 * MakeReply as a reply or a named error. In the other direction, data and endings go out as
 * signals to a single peer. No conversations are recorded here: the handlers get the peer's
 * connection name with each call and when it leaves.
 */
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <algorithm>

#include "platform/devices/dde_wire.h"
#include "platform/os/code_page.h"

namespace vantrell::dev {
namespace {

using namespace wire;

// Serves only those who ask the object to describe itself. Calls are checked against kMethods, so
// a change to a method has to be made in both places.
constexpr char kIntrospection[] = R"(
<interface name="org.vantrell.Dde">
  <method name="Initiate">
    <arg name="topic" type="s"/><arg name="topics" type="as" direction="out"/>
  </method>
  <method name="Request">
    <arg name="topic" type="s"/><arg name="item" type="s"/>
    <arg name="text" type="s" direction="out"/>
  </method>
  <method name="Execute"><arg name="topic" type="s"/><arg name="commands" type="s"/></method>
  <method name="Poke">
    <arg name="topic" type="s"/><arg name="item" type="s"/><arg name="text" type="s"/>
  </method>
  <method name="Advise"><arg name="topic" type="s"/><arg name="item" type="s"/></method>
  <method name="Unadvise"><arg name="topic" type="s"/><arg name="item" type="s"/></method>
  <method name="Terminate"><arg name="topic" type="s"/></method>
  <signal name="Data">
    <arg name="topic" type="s"/><arg name="item" type="s"/><arg name="text" type="s"/>
  </signal>
  <signal name="Terminated"><arg name="topic" type="s"/></signal>
</interface>
)";

// The signature must be one "s" for each argument in the method's row: "sss" for Poke, "ss" for
// Request, "s" for Terminate. Anything else gives nullopt, so the takes below never meet an empty
// list.
std::optional<DdeCall> ReadCall(const Method& method, const QDBusMessage& message) {
  if (message.signature() != QString(1 + method.hasItem + method.hasText, 's')) return std::nullopt;
  QVariantList arguments = message.arguments();
  DdeCall call{.verb = method.verb};
  // Removes the first argument that is left, so the calls have to follow the order on the wire:
  // topic, item, text.
  const auto take = [&](std::string& into) {
    os::Converted converted = os::Utf8ToAnsi(arguments.takeFirst().toString().toStdString());
    into = std::move(converted.text);
    return converted.exact && std::ranges::all_of(into, os::IsDefinedAnsi);
  };
  take(call.topic);
  if (method.hasItem) call.exact = take(call.item);
  if (method.hasText) call.exact = take(call.text);
  return call;
}

// The counterpart of the client's ReadAnswer; the two must change together. A refusal with code 5
// travels as the error kRefusedError with the message "5".
QDBusMessage MakeReply(const QDBusMessage& message, DdeVerb verb, const DdeAnswer& answer) {
  if (answer.status == DdeAnswer::kRefused) {
    return message.createErrorReply(kRefusedError, QString::number(answer.code));
  }
  if (answer.status == DdeAnswer::kNoConversation) {
    return message.createErrorReply(kNoConversationError, "No conversation on that topic");
  }
  // A success without arguments. The client expects the signature "s" for a Request and reads its
  // absence as kNotText.
  if (answer.status == DdeAnswer::kNotText) return message.createReply();
  if (verb == DdeVerb::kRequest) return message.createReply(ToBus(answer.text));
  if (verb != DdeVerb::kInitiate) return message.createReply();
  // The list may be empty, which the client takes for no conversation.
  QStringList topics;
  for (const std::string& topic : answer.topics) topics << ToBus(topic);
  return message.createReply(topics);
}

class BusServer : public DdeServerLink, public QDBusVirtualObject {
 public:
  explicit BusServer(Handlers handlers) : handlers_(std::move(handlers)) {}

  // service_ is set only when Register went all the way, so a name held by another program is not
  // touched. The name goes before the object, so that nobody finds the application without its
  // object.
  ~BusServer() override {
    if (!connection_.IsOpen()) return;
    if (!service_.isEmpty()) connection_.bus().unregisterService(service_);
    connection_.bus().unregisterObject(kObjectPath);
  }

  // The order matters: a client may call as soon as the name appears, so the object and the watch
  // for leaving peers have to be in place by then.
  bool Register(const QString& service) {
    if (!connection_.IsOpen()) return false;
    connection_.OnPeerLeft([this](const QString& peer) { handlers_.peerLeft(peer.toStdString()); });
    QDBusConnection& bus = connection_.bus();
    if (!bus.registerVirtualObject(kObjectPath, this) || !bus.registerService(service))
      return false;
    service_ = service;
    return true;
  }

  void SendData(const Peer& peer, const DdeCall& data) override {
    // Topic, item, text: the client picks them out by position.
    Signal(peer, kDataSignal, {ToBus(data.topic), ToBus(data.item), ToBus(data.text)});
  }

  void SendTerminated(const Peer& peer, std::string_view topic) override {
    Signal(peer, kTerminatedSignal, {ToBus(topic)});
  }

  QString introspect(const QString&) const override { return kIntrospection; }

  // False means that the message is not for this interface, and leaves it to Qt.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
    if (!message.interface().isEmpty() && message.interface() != kInterface) return false;
    const auto method = std::ranges::find_if(
        kMethods, [&](const Method& candidate) { return message.member() == candidate.name; });
    if (method == kMethods.end()) return false;
    const std::optional<DdeCall> call = ReadCall(*method, message);
    if (!call)
      return bus.send(message.createErrorReply(QDBusError::InvalidArgs, "Wrong arguments"));

    // The link may be destroyed while the call runs, so nothing of it is used afterwards.
    const auto answer = handlers_.answer;
    // The sender's unique connection name serves as the Peer. The watch for leaving peers reports
    // the same string, so the handlers can match the two.
    const QDBusMessage reply =
        MakeReply(message, call->verb, answer(message.service().toStdString(), *call));
    // Sent through the parameter, since connection_ may be gone by now.
    if (message.isReplyRequired()) bus.send(reply);
    return true;
  }

 private:
  // A targeted signal reaches only the named connection, where an ordinary one would go to every
  // subscriber.
  void Signal(const Peer& peer, const char* name, const QVariantList& arguments) {
    QDBusMessage signal = QDBusMessage::createTargetedSignal(QString::fromStdString(peer),
                                                             kObjectPath, kInterface, name);
    signal.setArguments(arguments);
    connection_.bus().send(signal);
  }

  Handlers handlers_;
  // Declared after the handlers and so destroyed before them: its relays call peerLeft through
  // this object.
  Connection connection_;
  QString service_;
};

}  // namespace

std::unique_ptr<DdeServerLink> DdeServerLink::Open(std::string_view application,
                                                   Handlers handlers) {
  auto server = std::make_unique<BusServer>(std::move(handlers));
  // On failure the destructor takes back what had been registered.
  if (!server->Register(ServiceName(application))) return nullptr;
  return server;
}

}  // namespace vantrell::dev
