/*
 * Runs a print job from the check of the margins to the end of the document. RunPrtJob opens the
 * document, lets the caller's work draw while a progress dialog is up, and then closes or drops
 * it. The calls of PrtJob share stopped_, which is set by a Cancel, a spooler error or the work
 * itself and is not cleared again; from then on no page or document is handed to the printer.
 */
#include "print/job/print_job.h"

#include "engine/values/date_text.h"
#include "platform/os/scope_exit.h"
#include "print/job/rules.h"
#include "resources/dialogs/printing.h"
#include "resources/messages/printing.h"
#include "resources/strings/common.h"
#include "resources/strings/printing.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

void ReportSpoolErr(dev::SpoolResult result) {
  ShowPimMsg(result == dev::SpoolResult::kDiskFull ? kMsgNoSpoolSpace : kMsgPrintError);
}

// Margins that were saved for a larger sheet may leave nothing of this one.
bool CheckPrtArea(const ui::Rect& area) {
  // Width is looked at first, so an area that lacks both width and height is reported by its side
  // margins.
  if (area.Empty()) ShowPimMsg(area.Width() <= 0 ? kMsgLowerSideMargins : kMsgLowerEndMargins);
  return !area.Empty();
}

}  // namespace

std::string PrtDocTitle(std::string_view what) {
  return Format(kStrPrtDocTitle, kStrProductName.text, what);
}

PrtJob::PrtJob(dev::Printer& printer, PrtDoc doc, Progress& progress)
    : printer_(printer),
      doc_(std::move(doc)),
      progress_(progress),
      setup_(ReadPageSetup()),
      area_(GetPrtArea(printer)) {}

void PrtJob::ShowPrtPage(int page, std::optional<int> total) {
  using namespace res::printing;
  const Dialog& dlg = progress_.dialog();
  dlg.Label(kDocument).SetText(doc_.shownName);
  dlg.Label(kPage).SetText(total ? Format(kStrSendingPageOf, page, *total)
                                 : Format(kStrSendingPage, page));
  dlg.Label(kPrinter).SetText(PrinterText(printer_.name()));
}

bool PrtJob::ABORTPROC() {
  if (!stopped_ && !progress_.Step(0, 0)) Stop();
  return !stopped_;
}

bool PrtJob::EndPage() {
  // The order matters: a job that has stopped, or is cancelled at this moment, does not send the
  // page.
  return ABORTPROC() && Spooled(printer_.EndPage());
}

bool PrtJob::NextDocument() {
  return ABORTPROC() && Spooled(printer_.EndDoc()) &&
         Spooled(printer_.StartDoc(doc_.title, doc_.draft));
}

bool PrtJob::Spooled(dev::SpoolResult result) {
  if (result != dev::SpoolResult::kOk) {
    ReportSpoolErr(result);
    Stop();
  }
  return !stopped_;
}

void PrtJob::PrintPageHeader(std::string_view title, int page, CenteredOn on) const {
  // Without a date a single space still parts the title from what follows.
  const std::string date = setup_.includeDate ? " " + FormatDate(GetToday()) + " " : " ";
  const std::string text = Format(kStrPageHeader, title, date, page);
  const int lineHeight = canvas().Metrics().lineHeight;
  const int width = canvas().TextWidth(text);
  const int middle = on == CenteredOn::kSheet ? sheet().width / 2 : area_.Center().x;
  // Centred if possible, else moved left to end within the area, but never starting before it.
  // With an area from 100 to 1000 and the middle at 700, a text 700 wide starts at 300 instead of
  // 350, and one 1000 wide starts at 100 and is cut.
  const int left = std::max(std::min(middle - width / 2, area_.right - width), area_.left);
  PrintCut(canvas(), {left, area_.top + lineHeight / 4}, text, area_.right - left);
  const int ruleY = area_.top + 3 * lineHeight / 2;
  DrawPrtRule(canvas(), {area_.left, ruleY}, {area_.right, ruleY});
}

bool RunPrtJob(dev::Printer& printer, const PrtDoc& doc, const std::function<void(PrtJob&)>& work) {
  if (!CheckPrtArea(GetPrtArea(printer))) return false;
  const ScopedValue busy(AgentsBusy, true);
  bool printed = false;
  RunWithProgress(res::printing::kDialog, 0, [&](Progress& progress) {
    PrtJob job(printer, doc, progress);
    if (job.Spooled(printer.StartDoc(doc.title, doc.draft))) work(job);
    // Asked once more after the work, so that a Cancel during the last page still counts.
    printed = job.ABORTPROC() && job.Spooled(printer.EndDoc());
    // Reached on every path, because a stopped job skips EndDoc and its document must not stay
    // open.
    printer.AbortDoc();
  });
  if (printed && !printer.lastFile().empty()) {
    SetStatusMsg(Format(kStrPrintedToFile, os::PathText(printer.lastFile())));
  }
  return printed;
}

}  // namespace vantrell
