// The printers: the host's queues, and one that writes each document to a new PDF file.
//
// A document reaches its queue or its folder only when it is complete, and a page begins with its
// first stroke, so neither an abort nor the end of the last page leaves a stray sheet.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"
#include "platform/ui/canvas.h"

namespace vantrell::dev {

// Dots an inch on every printer; a dot is a tenth of a point.
inline constexpr int kPrinterDpi = 720;

struct PrinterName {
  std::string device;
  std::string port;

  bool operator==(const PrinterName&) const = default;
};

inline const PrinterName kPdfPrinter{"PDF", "FILE:"};

// The host's queues, and kPdfPrinter last.
std::vector<PrinterName> ListPrinters();
// The one that win.ini names in [windows] device=, else the host's, else kPdfPrinter.
PrinterName DefaultPrinter();

// What a printer's Setup dialog edits; kept in win.ini.
struct PrinterSettings {
  std::string paper;  // One of PaperNames().
  bool landscape = false;
  Path folder;  // Of kPdfPrinter only.
};

std::vector<std::string> PaperNames();
PrinterSettings ReadPrinterSettings(const PrinterName& name);
[[nodiscard]] bool WritePrinterSettings(const PrinterName& name, const PrinterSettings& settings);

enum class SpoolResult { kOk, kFailed, kDiskFull };

class Printer {
 public:
  // Nothing when there is no such printer.
  static std::optional<Printer> Open(const PrinterName& name);

  Printer(Printer&&) noexcept;
  ~Printer();  // Aborts a document that was not ended.

  const PrinterName& name() const;
  // In dots from the top left corner of the sheet, as all drawing is.
  ui::Size sheet() const;
  ui::Rect printable() const;

  // Measures at any time; draws between StartDoc() and EndDoc(). Its font outlasts a page.
  ui::Canvas& canvas() const;

  [[nodiscard]] SpoolResult StartDoc(std::string_view title, bool draft);
  [[nodiscard]] SpoolResult EndPage();  // A page without a stroke comes out blank.
  [[nodiscard]] SpoolResult EndDoc();   // A document without pages is dropped.
  void AbortDoc();

  // The file of the last document that kPdfPrinter finished; otherwise empty.
  const Path& lastFile() const;

 private:
  struct State;

  explicit Printer(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace vantrell::dev
