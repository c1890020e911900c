/*
 * Gives both ends of the transport their text conversion, service names and bus connection.
 * Connection subscribes to bus signals through relay objects that pass the arguments on to plain
 * functions. It owns those relays, and on destruction drops them first, then waits for the daemon
 * to take what was sent, then closes. The free functions at the end open a connection just for one
 * question.
 */
#include "platform/devices/dde_wire.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QFile>

#include "platform/os/code_page.h"
#include "platform/os/text.h"

namespace vantrell::dev {
namespace wire {
namespace {

constexpr char kDaemon[] = "org.freedesktop.DBus";
constexpr char kDaemonPath[] = "/org/freedesktop/DBus";

// Qt matches the arguments of a bus signal to the parameters of its receiver, so the count picks a
// relay signal of the same shape: one string or three.
const char* RelaySignal(int arguments) {
  return arguments == 1 ? SIGNAL(serviceRegistered(QString))
                        : SIGNAL(serviceOwnerChanged(QString, QString, QString));
}

// With the variable unset and XDG_RUNTIME_DIR at /run/user/1000, the result is
// unix:path=/run/user/1000/bus, provided that socket exists. Empty means that there is no bus.
QString SessionBusAddress() {
  const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  if (!address.isEmpty()) return address;
  const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString socket = runtimeDir + "/bus";
  return !runtimeDir.isEmpty() && QFile::exists(socket) ? "unix:path=" + socket : QString();
}

// Qt shares connections by name, so each gets a number of its own; otherwise closing one would cut
// off another. A name that was never connected gives a connection that is not open.
QDBusConnection Connect() {
  static int count = 0;
  const QString name = "vantrell-dde-" + QString::number(++count);
  const QString address = SessionBusAddress();
  return address.isEmpty() ? QDBusConnection(name) : QDBusConnection::connectToBus(address, name);
}

}  // namespace

QString ToBus(std::string_view text) {
  return QString::fromStdString(os::AnsiToUtf8(text));
}

// Drops whether the conversion was exact. The server's ReadCall needs to know, and so converts for
// itself.
std::string FromBus(const QString& text) {
  return os::Utf8ToAnsi(text.toStdString()).text;
}

QString ServiceName(std::string_view application) {
  // Lower case makes "Orders" and "ORDERS" the same service.
  return "org.vantrell.dde." + ToBus(AnsiLower(application));
}

Connection::Connection() : bus_(Connect()) {}

Connection::~Connection() {
  // From here on no function of the owner can run, not even during the round trip below.
  relays_.reset();
  // The bus answers this only after it has taken all that was sent before.
  if (IsOpen()) OwnerOf(kDaemon);
  // Qt keeps named connections in a table of its own, so letting go of bus_ would not close this
  // one.
  QDBusConnection::disconnectFromBus(bus_.name());
}

QString Connection::OwnerOf(const QString& service) const {
  // Blocks until the daemon answers. The check is needed because a closed connection has no
  // interface object.
  return IsOpen() ? bus_.interface()->serviceOwner(service).value() : QString();
}

void Connection::OnSignal(const QString& sender, const char* name, int arguments,
                          std::function<void(const Strings&)> action) {
  bus_.connect(sender, kObjectPath, kInterface, name, NewRelay(std::move(action)),
               RelaySignal(arguments));
}

void Connection::OnPeerLeft(std::function<void(const QString&)> action) {
  // The daemon reports every change of any name. Only a connection that leaves looks like ":1.42",
  // ":1.42", "": a service name differs from its old owner, and a newcomer has no old owner.
  const auto ownerChanged = [action = std::move(action)](const Strings& arguments) {
    const auto& [name, oldOwner, newOwner] = arguments;
    if (name == oldOwner && newOwner.isEmpty()) action(name);
  };
  bus_.connect(kDaemon, kDaemonPath, kDaemon, "NameOwnerChanged", NewRelay(ownerChanged),
               RelaySignal(std::tuple_size_v<Strings>));
}

// Qt delivers a bus signal only to a member that its meta-object compiler has seen. A watcher
// that watches nothing has signals of the shapes we need, and passes them on to a function.
QDBusServiceWatcher* Connection::NewRelay(std::function<void(const Strings&)> action) {
  auto* const relay = new QDBusServiceWatcher(relays_.get());
  QObject::connect(relay, &QDBusServiceWatcher::serviceRegistered,
                   [action](const QString& only) { action({only}); });
  // The relay has to be a child of relays_, as the destructor of Connection relies on that to
  // silence it.
  QObject::connect(relay, &QDBusServiceWatcher::serviceOwnerChanged,
                   [action](const QString& a, const QString& b, const QString& c) {
                     action({a, b, c});
                   });
  return relay;
}

}  // namespace wire

bool HasSessionBus() {
  return wire::Connection().IsOpen();
}

bool IsDdeApplicationRunning(std::string_view application) {
  return !wire::Connection().OwnerOf(wire::ServiceName(application)).isEmpty();
}

// Sleeps between events and asks again after each round, so `done` must be made true by something
// that the loop delivers. User input is kept for later, not lost.
void WaitForDde(const std::function<bool()>& done) {
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace vantrell::dev
