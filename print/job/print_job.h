// The frame of every print: one document, a progress dialog with Cancel, and the messages for
// whatever goes wrong with the spooling. No agent runs meanwhile.
//
//   std::optional<dev::Printer> printer = RequirePrinter();
//   return printer && RunPrtJob(*printer, {title, PrtDocTitle(kind), draft}, [&](PrtJob& job) {
//     job.ShowPrtPage(1);
//     job.canvas().Text(job.area().TopLeft(), text);
//     job.EndPage();
//   });
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "print/setup/margins.h"
#include "print/setup/printer_choice.h"
#include "shell/progress.h"

namespace vantrell {

struct PrtDoc {
  std::string shownName;  // In the progress dialog.
  std::string title;      // For the spooler; it also names a PDF file.
  bool draft = false;
};

// The product's name, " - " and what is printed.
std::string PrtDocTitle(std::string_view what);

// Once a job has stopped, by Cancel, an error or Stop(), every call that gives a bool gives false,
// and what is still drawn goes nowhere.
class PrtJob {
 public:
  PrtJob(dev::Printer& printer, PrtDoc doc, Progress& progress);
  PrtJob(const PrtJob&) = delete;

  ui::Canvas& canvas() const { return printer_.canvas(); }
  ui::Size sheet() const { return printer_.sheet(); }
  const ui::Rect& area() const { return area_; }  // Inside the margins.
  bool includeTitle() const { return setup_.includeTitle; }
  bool stopped() const { return stopped_; }

  void SetShownName(std::string_view name) { doc_.shownName = name; }
  void ShowPrtPage(int page, std::optional<int> total = {});

  // Lets waiting messages through; cheap enough for every line.
  bool ABORTPROC();
  bool EndPage();
  // Between two pages: hands over those so far, and goes on in a new document.
  bool NextDocument();
  // Gives up the document. The caller has told the user why.
  void Stop() { stopped_ = true; }

  // The title, the date if asked for, the page number and a rule, in the canvas's font. It takes
  // the first two lines of the area.
  enum class CenteredOn { kSheet, kArea };
  void PrintPageHeader(std::string_view title, int page, CenteredOn on = CenteredOn::kSheet) const;

 private:
  friend bool RunPrtJob(dev::Printer&, const PrtDoc&, const std::function<void(PrtJob&)>&);

  bool Spooled(dev::SpoolResult result);

  dev::Printer& printer_;
  PrtDoc doc_;
  Progress& progress_;
  PageSetup setup_;
  ui::Rect area_;
  bool stopped_ = false;
};

// `work` ends each of its pages. True when all was printed; otherwise the document is aborted.
bool RunPrtJob(dev::Printer& printer, const PrtDoc& doc, const std::function<void(PrtJob&)>& work);

}  // namespace vantrell
