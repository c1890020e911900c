// The serial ports COM1 to COM4: /dev/ttyS0 to /dev/ttyS3, or the devices that the section
// [serial] of win.ini names for them.
#pragma once

#include <memory>
#include <string_view>

class QSerialPort;

namespace vantrell::dev {

struct LineSettings {
  enum Parity { kNoParity, kOddParity, kEvenParity };

  int baud = 0;
  int dataBits = 0;
  Parity parity = kNoParity;
  bool longStop = false;  // More than one stop bit.
};

// An open port; closed when destroyed.
class SerialPort {
 public:
  // Counts ports from 0. Drops and raises DTR, where the device has it, so that a modem listens.
  // Null when there is no such device, it is in use or it refuses the settings.
  static std::unique_ptr<SerialPort> Open(int port, const LineSettings& settings);

  SerialPort(const SerialPort&) = delete;
  ~SerialPort();

  // Returns once the bytes have left, so closing the port cannot cut them off.
  bool Write(std::string_view bytes);
  // Whether anything went wrong since it was opened, such as the device being unplugged.
  bool Failed() const;

 private:
  SerialPort();

  std::unique_ptr<QSerialPort> port_;
};

}  // namespace vantrell::dev
