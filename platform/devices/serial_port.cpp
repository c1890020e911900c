/*
 * Opens a serial line for writing and sends bytes through it by way of QSerialPort. Open() sets
 * the device name, speed and framing first, then opens the line and pulses DTR, and gives out an
 * object only when all of it worked. Write() and Failed() can therefore count on an open handle,
 * which they also pass straight to the system.
 */
#include "platform/devices/serial_port.h"

#include <poll.h>
#include <termios.h>

#include <QSerialPort>

#include "platform/os/format.h"
#include "platform/os/profile.h"

namespace vantrell::dev {
namespace {

constexpr int kWriteMilliseconds = 2000;

Path DeviceOf(int port) {
  // Ports count from 0 and names from 1: port 0 looks up COM1 and falls back to /dev/ttyS0.
  const Path named = os::WinIni("serial").PathValue(Format("COM%d", port + 1));
  return named.empty() ? Path(Format("/dev/ttyS%d", port)) : named;
}

QSerialPort::Parity ToQt(LineSettings::Parity parity) {
  switch (parity) {
    case LineSettings::kOddParity: return QSerialPort::OddParity;
    case LineSettings::kEvenParity: return QSerialPort::EvenParity;
    default: return QSerialPort::NoParity;
  }
}

bool PulseDtr(QSerialPort& port) {
  if (port.setDataTerminalReady(false) && port.setDataTerminalReady(true)) return true;
  // A device without the DTR line still counts as opened. The error is cleared because Failed()
  // would otherwise report it from then on.
  const bool hasNoDtr = port.error() == QSerialPort::UnsupportedOperationError;
  port.clearError();
  return hasNoDtr;
}

}  // namespace

SerialPort::SerialPort() : port_(std::make_unique<QSerialPort>()) {}

SerialPort::~SerialPort() = default;

std::unique_ptr<SerialPort> SerialPort::Open(int port, const LineSettings& settings) {
  // The cast to DataBits below makes sense only for 5 to 8, so a LineSettings left at its default
  // of 0 is refused here.
  if (settings.dataBits < QSerialPort::Data5 || settings.dataBits > QSerialPort::Data8) {
    return nullptr;
  }
  std::unique_ptr<SerialPort> opened(new SerialPort);
  QSerialPort& line = *opened->port_;
  line.setPortName(QString::fromStdString(DeviceOf(port).native()));
  line.setBaudRate(settings.baud);
  line.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
  line.setParity(ToQt(settings.parity));
  line.setStopBits(settings.longStop ? QSerialPort::TwoStop : QSerialPort::OneStop);
  if (!line.open(QIODevice::WriteOnly) || !PulseDtr(line)) return nullptr;
  return opened;
}

bool SerialPort::Write(std::string_view bytes) {
  if (port_->write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes)) return false;
  while (port_->bytesToWrite() > 0) {
    // The limit holds for each wait and not for the whole text, so a long text on a slow line may
    // take longer.
    if (!port_->waitForBytesWritten(kWriteMilliseconds)) return false;
  }
  // An empty Qt buffer means only that the system has the bytes; tcdrain waits until they are
  // sent.
  return ::tcdrain(port_->handle()) == 0;
}

bool SerialPort::Failed() const {
  pollfd line{port_->handle(), 0, 0};  // Asked for nothing, it tells of errors and hang-ups only.
  return port_->error() != QSerialPort::NoError || ::poll(&line, 1, 0) > 0;
}

}  // namespace vantrell::dev
