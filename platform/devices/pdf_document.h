// A PDF file that is written page by page. Private to the platform layer.
#pragma once

#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "platform/os/file.h"

namespace vantrell::dev {

// Removes its file when it is destroyed.
class PdfDocument : private QIODevice {
 public:
  PdfDocument(os::File file, const QPageLayout& layout, int dpi, std::string_view title);
  ~PdfDocument() override;

  const Path& path() const { return file_.path(); }
  bool HasPages() const { return painter_.isActive(); }

  QPainter& Page();  // Begins one unless one is open.
  // Both are false once anything could not be written.
  [[nodiscard]] bool EndPage();
  [[nodiscard]] bool Finish();

 private:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;
  bool Flush();

  os::File file_;
  std::string unwritten_;  // Qt writes a few bytes at a time.
  uint64_t written_ = 0;
  bool failed_ = false;
  bool pageOpen_ = false;
  QPdfWriter writer_{this};
  QPainter painter_;
};

}  // namespace vantrell::dev
