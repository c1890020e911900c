/*
 * Presents the print queues and a PDF printer as one kind of printer. StartDoc opens a spool file
 * as a PDF, the canvas draws on its current page, EndPage writes that out, and EndDoc submits the
 * file to the queue or renames it to its final name. EndPage and EndDoc need a StartDoc that
 * succeeded. Settings are read once, when the printer is opened.
 */
#include "platform/devices/printer.h"

#include <QLocale>
#include <QUuid>
#include <algorithm>

#include "platform/devices/pdf_document.h"
#include "platform/devices/print_queues.h"
#include "platform/os/format.h"
#include "platform/os/profile.h"
#include "platform/os/scope_exit.h"
#include "platform/os/text.h"
#include "platform/ui/qt/canvas_device.h"
#include "platform/ui/qt/convert.h"

namespace vantrell::dev {
namespace {

constexpr std::string_view kQueuePort = "CUPS";
// A quarter of an inch.
constexpr int kUnprintableEdge = kPrinterDpi / 4;
constexpr uint64_t kFullDiskBytes = 64 * 1024;  // With less than this, a failure is put down to it.

struct Paper {
  std::string_view name;
  QPageSize::PageSizeId size;
};

constexpr Paper kLetter{"Letter", QPageSize::Letter};
constexpr Paper kA4{"A4", QPageSize::A4};
constexpr Paper kPapers[] = {
    kLetter, {"Legal", QPageSize::Legal}, {"Tabloid", QPageSize::Tabloid}, {"A3", QPageSize::A3},
    kA4,     {"A5", QPageSize::A5},
};

std::optional<Paper> FindPaper(std::string_view name) {
  for (const Paper& paper : kPapers) {
    if (EqualsNoCase(paper.name, name)) return paper;
  }
  return std::nullopt;
}

Paper LocalPaper() {
  switch (QLocale::system().territory()) {
    // A locale such as "C" names no territory and gets Letter.
    case QLocale::AnyTerritory:
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico: return kLetter;
    default: return kA4;
  }
}

os::Profile SettingsSection(const PrinterName& name) {
  // A queue's section is named like "office,CUPS", the PDF printer's by its device alone.
  return os::WinIni(name == kPdfPrinter ? name.device : name.device + "," + name.port);
}

// A name that nothing in the folder has yet.
Path NewPdfPath(const Path& folder, std::string title) {
  // Slashes and control characters become dashes, so "Report 3/4" is saved as "Report 3-4.pdf".
  // The parameter is unsigned because bytes above 127 could otherwise be negative and count as
  // control characters.
  std::ranges::replace_if(
      title, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '-');
  Path path = folder / os::PathFromText(title + ".pdf");
  // A second "Invoice" becomes "Invoice (2).pdf". A link counts as taken, wherever it points.
  for (int copy = 2; os::Exists(path) || os::IsLink(path); ++copy) {
    path = folder / os::PathFromText(Format("%s (%d).pdf", title, copy));
  }
  return path;
}

}  // namespace

std::vector<PrinterName> ListPrinters() {
  std::vector<PrinterName> printers;
  for (const std::string& queue : ListQueues())
    printers.push_back({queue, std::string(kQueuePort)});
  // Always present, so the list is never empty.
  printers.push_back(kPdfPrinter);
  return printers;
}

PrinterName DefaultPrinter() {
  // The entry is "device,driver,port".
  if (const std::string named = os::WinIni("windows").Text("device"); !named.empty()) {
    const std::vector<std::string> parts = Split(named, ',');
    // From "office,winspool,CUPS" this takes "office" and "CUPS". Whether such a printer exists is
    // left to Open.
    return {TrimSpace(parts.front()), TrimSpace(parts.back())};
  }
  const std::string queue = DefaultQueue();
  return queue.empty() ? kPdfPrinter : PrinterName{queue, std::string(kQueuePort)};
}

std::vector<std::string> PaperNames() {
  std::vector<std::string> names;
  for (const Paper& paper : kPapers) names.emplace_back(paper.name);
  return names;
}

PrinterSettings ReadPrinterSettings(const PrinterName& name) {
  const os::Profile section = SettingsSection(name);
  // The user's own choice comes first, then the queue's, then the custom of the country. Names
  // missing from kPapers are passed over at each step, so the result is always one that FindPaper
  // knows.
  std::optional<Paper> paper = FindPaper(section.Text("paper"));
  if (!paper && name != kPdfPrinter) paper = FindPaper(QueuePaper(name.device));
  PrinterSettings settings{std::string(paper.value_or(LocalPaper()).name),
                           section.Int("landscape", 0) != 0};
  if (name == kPdfPrinter) {
    settings.folder = section.PathValue("folder");
    if (settings.folder.empty()) settings.folder = os::DocumentsDir();
  }
  return settings;
}

bool WritePrinterSettings(const PrinterName& name, const PrinterSettings& settings) {
  const os::Profile section = SettingsSection(name);
  // Stops at the first entry that cannot be written; those before it stay changed.
  return section.SetText("paper", settings.paper) &&
         section.SetInt("landscape", settings.landscape) &&
         (name != kPdfPrinter || section.SetPath("folder", settings.folder));
}

// The canvas device keeps a pointer to this object, so it must stay where it is in memory. A
// Printer that is moved hands over only the pointer to it.
struct Printer::State {
  bool IsPdf() const { return name == kPdfPrinter; }
  // A PDF is spooled in its own destination folder, so that EndDoc has only to rename it there.
  Path SpoolDir() const { return IsPdf() ? settings.folder : os::TempDir(); }

  SpoolResult Result(bool done) const {
    if (done) return SpoolResult::kOk;
    // A folder that is missing has no free space to ask for, and is not reported as a full disk.
    const bool full = os::IsDirectory(SpoolDir()) && os::FreeSpace(SpoolDir()) < kFullDiskBytes;
    return full ? SpoolResult::kDiskFull : SpoolResult::kFailed;
  }

  PrinterName name;
  PrinterSettings settings;
  QPageLayout layout;
  QueueJob job;
  std::optional<PdfDocument> document;
  Path lastFile;
  QPainter nowhere;  // Takes the strokes that come after a document has failed.
  // Looks the painter up at each use, because the document comes and goes while the canvas stays.
  // Page also begins a new page if none is open.
  ui::Canvas::Device device{[this]() -> QPainter& { return document ? document->Page() : nowhere; },
                            kPrinterDpi};
  ui::Canvas canvas{device};
};

std::optional<Printer> Printer::Open(const PrinterName& name) {
  // Device and port must both match a listed queue. The PDF printer needs no query.
  if (name != kPdfPrinter && std::ranges::count(ListPrinters(), name) == 0) return std::nullopt;
  auto state = std::make_unique<State>();
  state->name = name;
  state->settings = ReadPrinterSettings(name);
  // ReadPrinterSettings returns only papers from the table, so the search cannot come back empty.
  // The margins are zero, and printable() allows for the edge instead.
  state->layout = {QPageSize(FindPaper(state->settings.paper)->size),
                   state->settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                   QMarginsF()};
  return Printer(std::move(state));
}

Printer::Printer(std::unique_ptr<State> state) : state_(std::move(state)) {}
// These are defined here because the header knows State only by name, and unique_ptr needs the
// whole type to delete it.
Printer::Printer(Printer&&) noexcept = default;
Printer::~Printer() = default;

const PrinterName& Printer::name() const {
  return state_->name;
}

ui::Size Printer::sheet() const {
  return ui::FromQt(state_->layout.fullRectPixels(kPrinterDpi).size());
}

ui::Rect Printer::printable() const {
  return ui::Rect::At({}, sheet()).Inset(kUnprintableEdge, kUnprintableEdge);
}

ui::Canvas& Printer::canvas() const {
  return state_->canvas;
}

const Path& Printer::lastFile() const {
  return state_->lastFile;
}

SpoolResult Printer::StartDoc(std::string_view title, bool draft) {
  State& state = *state_;
  // A random name, so that documents being printed at the same time do not collide.
  const std::string spoolName =
      ".print-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
  const auto mode = state.IsPdf() ? os::OpenMode::kCreateNew : os::OpenMode::kCreatePrivate;
  if (!os::MakeDirectories(state.SpoolDir())) return state.Result(false);
  std::optional<os::File> file = os::File::Open(state.SpoolDir() / spoolName, mode);
  if (!file) return state.Result(false);
  // Kept until EndDoc, which also takes the PDF's final name from the title.
  state.job = {state.name.device, std::string(title), state.settings.paper, draft};
  state.document.emplace(std::move(*file), state.layout, kPrinterDpi, title);
  return SpoolResult::kOk;
}

// Ending a page on which nothing was drawn still produces a blank one.
SpoolResult Printer::EndPage() {
  return state_->Result(state_->document->EndPage());
}

SpoolResult Printer::EndDoc() {
  State& state = *state_;
  // Runs on every way out, after the result has been worked out, and removes the spool file. By
  // then lp has passed its contents on, or the file has been renamed and nothing is left under the
  // old name.
  const ScopeExit close([&] { state.document.reset(); });
  // A document without pages succeeds and leaves nothing behind.
  if (!state.document->HasPages()) return SpoolResult::kOk;
  if (!state.document->Finish()) return state.Result(false);
  if (!state.IsPdf()) return state.Result(SubmitToQueue(state.job, state.document->path()));

  // The free name is looked for only now, when the PDF is complete.
  const Path target = NewPdfPath(state.settings.folder, state.job.title);
  if (!os::RenameFile(state.document->path(), target)) return state.Result(false);
  state.lastFile = target;
  return SpoolResult::kOk;
}

void Printer::AbortDoc() {
  // Removes the spool file too, and does nothing when no document is open.
  state_->document.reset();
}

}  // namespace vantrell::dev
