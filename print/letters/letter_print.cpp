/*
 * Prints text letters, either one that is already merged or one for each item of a job. Both ways
 * run through RunLtrJob, which asks for the printer and sets the shared LtrFont, the one that the
 * dialog's font button changes. PrintLtrsForItems reads the template once, saves the log copy
 * before anything is printed, and takes that copy away again if the rest fails.
 */
#include "print/letters/letter_print.h"

#include "engine/items/obj_names.h"
#include "platform/os/file.h"
#include "print/letters/letter_pages.h"
#include "print/options/options_dialogs.h"
#include "resources/dialogs/letters.h"
#include "resources/messages/common.h"
#include "resources/messages/letters.h"
#include "resources/strings/letters.h"
#include "shell/fonts.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// The choice goes straight into LtrFont and not into the dialog's options, so Cancel in the Print
// Letter dialog does not undo it.
void PickLtrFont() {
  if (!CreatePtrDC()) return ShowPimMsg(kMsgNoPrinterForFonts);
  SelectFont(LtrFont);
}

void PRINTLETTERDLG(Dialog& dlg, LtrPrintOpts& opts) {
  using namespace res::print_letter;
  dlg.Edit(kCopies).SetText(std::to_string(opts.copies));
  dlg.Focus(kCopies);
  dlg.On(kFonts, PickLtrFont);
  dlg.On(kOk, [&] {
    const std::optional<int> copies = ReadCopies(dlg, kCopies);
    if (!copies) return;
    opts = {*copies, dlg.Checked(kDraft)};
    dlg.End(ui::kDialogAccepted);
  });
}

std::string LtrTitle(ObjRef item) {
  return Format(kStrLetterTitle, GetObjName(item.category, item.item));
}

// The font is set before the work starts, because PrintLtrPages takes its line height and widths
// from the canvas. Without a printer the work is never run.
bool RunLtrJob(const std::string& title, bool draft, const std::function<void(PrtJob&)>& work) {
  std::optional<dev::Printer> printer = RequirePrinter();
  return printer && RunPrtJob(*printer, {title, title, draft}, [&](PrtJob& job) {
           job.canvas().SetFont(LtrFont);
           work(job);
         });
}

// Each item is merged only when its turn comes, so one letter is held at a time. Copies stay
// together: two items with two copies print as 1, 1, 2, 2.
bool PrintMerged(const LtrJob& letters, std::string_view text, const LtrPrintOpts& opts) {
  return RunLtrJob(kStrLetter.str(), opts.draft, [&](PrtJob& job) {
    for (const ObjNum number : letters.items) {
      const ObjRef item{letters.category, number};
      const std::optional<std::string> letter = MergeLtr(item, text, kMaxEditedLtrText);
      // One letter that cannot be merged ends the whole document; the items after it are not
      // tried.
      if (!letter) return job.Stop();
      job.SetShownName(LtrTitle(item));
      if (!PrintLtrPages(job, *letter, opts.copies)) return;
    }
  });
}

// letterPath changes only after the write has succeeded. On failure it still names the log copy,
// which is the file that PrintLtrsForItems then removes.
bool WriteOutputFile(LtrJob& job, const Path& file, std::string_view text) {
  if (!WriteLtrFile(file, text)) {
    ShowPimMsg(kMsgCannotWriteFile, os::PathText(file));
    return false;
  }
  job.letterPath = os::AbsolutePath(file);
  return true;
}

}  // namespace

std::optional<LtrPrintOpts> AskLtrPrintOpts() {
  LtrPrintOpts opts;
  if (DISPLAYDLGPARAM(res::print_letter::kDialog, PRINTLETTERDLG, opts) == ui::kDialogCancelled)
    return std::nullopt;
  return opts;
}

void PrintLtrText(ObjRef item, std::string_view text, const LtrPrintOpts& opts) {
  RunLtrJob(LtrTitle(item), opts.draft,
            [&](PrtJob& job) { PrintLtrPages(job, text, opts.copies); });
}

bool PrintLtrsForItems(LtrJob& job, const LtrPrintOpts& opts, const Path& outputFile) {
  if (job.items.empty()) return false;
  const std::optional<std::string> text = ReadLtrTmplText(job.tmpl);
  if (!text) return false;
  // A single item is merged here, several keep the bare template. PrintMerged is still given the
  // template, since it merges for itself.
  const std::optional<std::string> kept =
      job.items.size() == 1 ? MergeLtr({job.category, job.items.front()}, *text, kMaxEditedLtrText)
                            : text;
  if (!kept || (job.log && !SaveLtr(job, *kept))) return false;

  const bool done =
      outputFile.empty() ? PrintMerged(job, *text, opts) : WriteOutputFile(job, outputFile, *kept);
  if (!done && job.log) os::RemoveFile(job.letterPath);  // No log item will name it.
  return done;
}

}  // namespace vantrell
