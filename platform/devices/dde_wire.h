// What the two ends of the DDE transport share: names, signatures and the bus connection.
// For the sources of this folder only.
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <array>

#include "platform/devices/dde_bus.h"

namespace vantrell::dev::wire {

inline constexpr char kObjectPath[] = "/org/vantrell/Dde";
inline constexpr char kInterface[] = "org.vantrell.Dde";
inline constexpr char kRefusedError[] = "org.vantrell.Dde.Refused";
inline constexpr char kNoConversationError[] = "org.vantrell.Dde.NoConversation";
inline constexpr char kDataSignal[] = "Data";
inline constexpr char kTerminatedSignal[] = "Terminated";

// Every method takes the topic first, and then the item and the text if it has them.
struct Method {
  DdeVerb verb;
  const char* name;
  bool hasItem;
  bool hasText;
};

inline constexpr std::array<Method, 7> kMethods{{
    {DdeVerb::kInitiate, "Initiate", false, false},
    {DdeVerb::kRequest, "Request", true, false},
    {DdeVerb::kExecute, "Execute", false, true},
    {DdeVerb::kPoke, "Poke", true, true},
    {DdeVerb::kAdvise, "Advise", true, false},
    {DdeVerb::kUnadvise, "Unadvise", true, false},
    {DdeVerb::kTerminate, "Terminate", false, false},
}};

QString ToBus(std::string_view text);
std::string FromBus(const QString& text);
QString ServiceName(std::string_view application);

// A private connection to the session bus. It never starts a bus, and sends what is waiting
// before it closes.
class Connection {
 public:
  Connection();
  Connection(const Connection&) = delete;
  ~Connection();

  bool IsOpen() const { return bus_.isConnected(); }
  QDBusConnection& bus() { return bus_; }
  QString OwnerOf(const QString& service) const;  // Empty when nobody has the name.

  // Receives a signal whose arguments are one or three strings.
  using Strings = std::array<QString, 3>;
  void OnSignal(const QString& sender, const char* name, int arguments,
                std::function<void(const Strings&)> action);
  void OnPeerLeft(std::function<void(const QString& peer)> action);

 private:
  QDBusServiceWatcher* NewRelay(std::function<void(const Strings&)> action);

  QDBusConnection bus_;
  std::unique_ptr<QObject> relays_ = std::make_unique<QObject>();
};

}  // namespace vantrell::dev::wire
