/*
 * Prints items on their forms. PrintObjDetail asks for the options of a single item and passes it
 * on to PrintObjDetails, which runs the job for one item or many. There one DetailRun prints each
 * item in its copies and, if asked, the items connected to it. The loops over items and copies
 * watch for a stopped job.
 */
#include "print/details/detail_print.h"

#include "engine/items/link_sets.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "platform/os/scope_exit.h"
#include "platform/os/text.h"
#include "print/details/form_pages.h"
#include "print/options/option_controls.h"
#include "resources/dialogs/print_options.h"
#include "resources/messages/printing.h"
#include "schema/forms/form_choice.h"
#include "schema/forms/form_file.h"
#include "schema/forms/form_layout.h"
#include "shell/main_window.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

constexpr size_t kItemsPerDocument = 5;

class DetailRun {
 public:
  DetailRun(PrtJob& job, const PrintOpts& opts) : job_(job), opts_(opts) {}

  void PrintItem(ObjNum item) {
    const std::optional<FormedObj> printed = PrintObjForm({opts_.category, item}, opts_.detailForm);
    // Connected items go through PrintObjForm and not through PrintItem, so connections are
    // followed one step only, and two items that point at each other do not loop.
    if (printed && opts_.printLinked) PrintConnectedObjs(*printed);
  }

 private:
  std::optional<FormedObj> PrintObjForm(ObjRef ref, FormNum formNum) {
    // Another program may have deleted it while earlier pages were printed.
    const std::optional<ObjRef> item = MergedObjToMember(ref.category, ref.item);
    if (job_.stopped() || !item || IsObjSlotFree(item->category, item->item)) return std::nullopt;

    // The form asked for is not used in a merged class, where the item is first traced to its
    // member; one is picked for the item itself. Connected items pass kNone and have theirs picked
    // too.
    if (formNum == kNone || IsMergedClass(ref.category)) formNum = PickFormForObj(*item);
    const std::optional<DetailForm> form =
        formNum == kNone ? std::nullopt : ReadForm(item->category, formNum);
    if (!form) {
      ShowPimMsg(kMsgCannotOpenLayout);
      // A form that cannot be read ends the whole job, so the message is not repeated for each
      // item that follows.
      job_.Stop();
      return std::nullopt;
    }
    const FormedObj formed{*item, *form};
    job_.SetShownName(GetObjName(item->category, item->item));
    for (int copy = 0; copy < opts_.copies && !job_.stopped(); ++copy) {
      PrintFormPages(job_, opts_.title, formed, pagesSent_);
    }
    return formed;
  }

  void PrintConnectedObjs(const FormedObj& printed) {
    const FldTable& fields = GetClassFlds(printed.item.category);
    // Only connection fields found on the printed form count, in its tab order.
    for (const FldNum field : BuildTabOrder(fields, printed.form.body)) {
      if (!fields[field].Is(FldType::kConnection)) continue;
      const LinkNum link = fields[field].link;
      for (const ObjNum other : ConnectedObjs(link, printed.item.item)) {
        PrintObjForm({GetLinkDef(link).target, other}, kNone);
      }
    }
  }

  PrtJob& job_;
  const PrintOpts& opts_;
  // Runs on over items, copies and connected items.
  int pagesSent_ = 0;
};

void PRINTDETAILDLG(Dialog& dlg, PrintOpts& opts) {
  ShowJobOptions(dlg, opts);
  ShowDetailOptions(dlg, opts);
  dlg.On(kOk, [&] {
    ReadDetailOptions(dlg, opts);
    // When the job options are refused the dialog stays open, though the detail options have
    // already been stored.
    if (ReadJobOptions(dlg, opts)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

void PrintObjDetail(const std::string& title, ObjRef item, FormNum form) {
  // Holds until the function returns, so through both the dialog and the printing.
  const ScopedValue busy(AgentsBusy, true);
  PrintOpts opts{
      .category = item.category, .title = Left(title, kMaxPrintTitle), .detailForm = form};
  if (DISPLAYDLGPARAM(res::print_options::kDetailDialog, PRINTDETAILDLG, opts) ==
      ui::kDialogCancelled)
    return;
  std::optional<dev::Printer> printer = RequirePrinter();
  if (printer) PrintObjDetails(*printer, opts, std::span(&item.item, 1));
}

bool PrintObjDetails(dev::Printer& printer, const PrintOpts& opts, std::span<const ObjNum> items) {
  return RunPrtJob(printer, {opts.title, PrtDocTitle(opts.title), opts.draft}, [&](PrtJob& job) {
    DetailRun run(job, opts);
    for (size_t index = 0; index < items.size() && !job.stopped(); ++index) {
      // Items 0 to 4 share the first document and item 5 begins the second. Connected items stay
      // in the document of the item they belong to.
      if (index > 0 && index % kItemsPerDocument == 0) job.NextDocument();
      run.PrintItem(items[index]);
    }
  });
}

}  // namespace vantrell
