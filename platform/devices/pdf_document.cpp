/*
 * Acts as the device that Qt's PDF writer writes to: bytes gather in memory and go to the file at
 * the end of each page. A failure is remembered, and every later EndPage and Finish reports it.
 */
#include "platform/devices/pdf_document.h"

#include <QCoreApplication>

#include "platform/ui/qt/convert.h"

namespace vantrell::dev {

PdfDocument::PdfDocument(os::File file, const QPageLayout& layout, int dpi, std::string_view title)
    : file_(std::move(file)) {
  open(WriteOnly | Unbuffered);
  writer_.setPageLayout(layout);
  writer_.setResolution(dpi);
  writer_.setTitle(ui::ToQt(title));
  writer_.setCreator(QCoreApplication::applicationName());
}

PdfDocument::~PdfDocument() {
  // Ending the painter writes the rest of the PDF through writeData, so it must happen while this
  // object is whole.
  if (painter_.isActive()) painter_.end();
  os::RemoveFile(path());
}

QPainter& PdfDocument::Page() {
  if (std::exchange(pageOpen_, true)) return painter_;
  failed_ |= !(painter_.isActive() ? writer_.newPage() : painter_.begin(&writer_));
  painter_.setRenderHint(QPainter::LosslessImageRendering);
  return painter_;
}

bool PdfDocument::EndPage() {
  Page();
  pageOpen_ = false;
  return Flush();
}

bool PdfDocument::Finish() {
  failed_ |= !painter_.end();
  return Flush() && file_.Sync();
}

qint64 PdfDocument::writeData(const char* data, qint64 size) {
  unwritten_.append(data, size);
  return size;
}

bool PdfDocument::Flush() {
  failed_ = failed_ || !file_.WriteAt(written_, AsBytes(unwritten_));
  written_ += unwritten_.size();
  unwritten_.clear();
  return !failed_;
}

}  // namespace vantrell::dev
