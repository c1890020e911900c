/*
 * Carries the client's side of one conversation. Initiate looks up which connection owns the
 * application's name, subscribes to its signals and makes the first call. Send then goes to that
 * same connection, and without one it does nothing. Both go through Call, which never blocks: the
 * reply arrives from the message loop, and ReadAnswer turns it into a DdeAnswer. Destroying the
 * link drops the calls and timers under way, together with their callbacks.
 */
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "platform/devices/dde_wire.h"

namespace vantrell::dev {
namespace {

using namespace wire;

constexpr int kPollInterval = 50;
// Starts only once an owner has been found, so it comes on top of the caller's patience.
constexpr int kInitiateTimeout = 10'000;
// D-Bus takes the largest int as no time limit at all, where -1 would mean its default one.
constexpr int kNoTimeout = std::numeric_limits<int>::max();

// An error other than our own refusal, be it a timeout or a partner that has gone, counts as no
// conversation. A refusal carries its code as decimal text, so "5" becomes 5.
DdeAnswer ReadAnswer(DdeVerb verb, const QDBusMessage& reply) {
  if (reply.type() != QDBusMessage::ReplyMessage) {
    if (reply.errorName() != kRefusedError) return {DdeAnswer::kNoConversation};
    return {DdeAnswer::kRefused, reply.errorMessage().toInt()};
  }
  // Gives an invalid QVariant when the reply has no arguments, which then reads as an empty text.
  const QVariant value = reply.arguments().value(0);
  if (verb == DdeVerb::kRequest && reply.signature() != "s") return {DdeAnswer::kNotText};
  if (verb != DdeVerb::kInitiate) return {.text = FromBus(value.toString())};
  DdeAnswer answer;
  for (const QString& topic : value.toStringList()) answer.topics.push_back(FromBus(topic));
  // A partner may answer properly and yet open nothing.
  if (answer.topics.empty()) answer.status = DdeAnswer::kNoConversation;
  return answer;
}

// A client is nobody's server: whatever a partner asks of our side of a conversation is
// refused with code 0, so that it hears no at once rather than that nothing is there.
class Refuser : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
    // D-Bus lets a caller leave the interface out, so an empty one is matched by member name
    // alone. Returning false leaves the message to Qt.
    if (!message.interface().isEmpty() && message.interface() != kInterface) return false;
    const bool ours = std::ranges::any_of(
        kMethods, [&](const Method& method) { return message.member() == method.name; });
    if (!ours) return false;
    if (message.isReplyRequired()) bus.send(message.createErrorReply(kRefusedError, "0"));
    return true;
  }
};

class BusClient : public DdeClientLink {
 public:
  BusClient(QString service, QString topic, Handlers handlers)
      : service_(std::move(service)), topic_(std::move(topic)), handlers_(std::move(handlers)) {
    if (IsOpen()) connection_.bus().registerVirtualObject(kObjectPath, &refuser_);
  }

  ~BusClient() override {
    if (IsOpen()) connection_.bus().unregisterObject(kObjectPath);
  }

  bool IsOpen() const { return connection_.IsOpen(); }

  // Looks for the owner every kPollInterval. With a patience of 120 it looks at about 0, 50, 100
  // and 150 ms, with 120, 70, 20 and -30 left, and gives up at the last.
  void Initiate(int patience, AnswerProc answered) override {
    partner_ = connection_.OwnerOf(service_);
    if (!partner_.isEmpty()) {
      // Subscribes before the call goes out, so that a signal sent right after the partner's reply
      // is not missed.
      ListenToPartner();
      Call(DdeVerb::kInitiate, {}, {}, kInitiateTimeout, std::move(answered));
    } else if (patience > 0) {
      QTimer::singleShot(kPollInterval, &context_,
                         [=, this] { Initiate(patience - kPollInterval, answered); });
    } else {
      // Goes through the loop even with no wait left, so that the callback never runs inside
      // Initiate.
      QTimer::singleShot(0, &context_, [answered] { answered({DdeAnswer::kNoConversation}); });
    }
  }

  void Send(DdeVerb verb, std::string_view item, std::string_view text,
            AnswerProc answered) override {
    if (!partner_.isEmpty()) Call(verb, item, text, kNoTimeout, std::move(answered));
  }

 private:
  // A handler may destroy the link, so each closure has its own copy of it.
  void ListenToPartner() {
    // One partner can serve several topics, and its signals name the topic they belong to. Case
    // does not count: "SYSTEM" and "System" are the same.
    const auto isOurs = [topic = topic_](const QString& named) {
      return named.compare(topic, Qt::CaseInsensitive) == 0;
    };
    connection_.OnSignal(partner_, kDataSignal, 3,
                         [isOurs, data = handlers_.data](const auto& signal) {
                           if (isOurs(signal[0])) data(FromBus(signal[1]), FromBus(signal[2]));
                         });
    const auto terminated = handlers_.terminated;
    connection_.OnSignal(partner_, kTerminatedSignal, 1, [isOurs, terminated](const auto& signal) {
      if (isOurs(signal[0])) terminated();
    });
    // Hears of every connection that leaves the bus, hence the comparison. A partner that signals
    // the end and then leaves reaches the handler both times.
    connection_.OnPeerLeft([partner = partner_, terminated](const QString& peer) {
      if (peer == partner) terminated();
    });
  }

  void Call(DdeVerb verb, std::string_view item, std::string_view text, int timeout,
            AnswerProc answered) {
    // The table has a row for each verb, so the search always finds one.
    const Method& method = *std::ranges::find(kMethods, verb, &Method::verb);
    QDBusMessage call =
        QDBusMessage::createMethodCall(partner_, kObjectPath, kInterface, method.name);
    call << topic_;
    if (method.hasItem) call << ToBus(item);
    if (method.hasText) call << ToBus(text);
    auto* const watcher =
        new QDBusPendingCallWatcher(connection_.bus().asyncCall(call, timeout), &context_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [=] {
      // The watcher is still emitting its signal here, so it may not be deleted on the spot.
      watcher->deleteLater();
      if (answered) answered(ReadAnswer(verb, watcher->reply()));
    });
  }

  const QString service_;
  const QString topic_;
  const Handlers handlers_;
  QString partner_;  // The connection that had the application's name when we initiated.
  // Declared before the connection it is registered with, and so outlives it.
  Refuser refuser_;
  Connection connection_;
  // Declared last to be destroyed first: no closure is left to run when the connection closes.
  QObject context_;  // Owns the calls and timers that are under way.
};

}  // namespace

std::unique_ptr<DdeClientLink> DdeClientLink::Open(std::string_view application,
                                                   std::string_view topic, Handlers handlers) {
  auto client =
      std::make_unique<BusClient>(ServiceName(application), ToBus(topic), std::move(handlers));
  if (!client->IsOpen()) return nullptr;
  return client;
}

}  // namespace vantrell::dev
