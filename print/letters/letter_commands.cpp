/*
 * Carries out the commands that write letters, to one item or to all items of a window. Each asks
 * for a template in a dialog that fills an LtrJob, and sets LtrContext to the item or view
 * concerned. Text templates are merged, saved, and shown or printed from here, while others go to
 * the word processor. A letter is logged only if it was made. LtrContext outlasts the command, so
 * the last two functions clear it when what it refers to is gone.
 */
#include "print/letters/letter_commands.h"

#include "engine/schema/merged_map.h"
#include "platform/os/file.h"
#include "platform/os/match.h"
#include "print/letters/letter_print.h"
#include "print/letters/programs.h"
#include "print/letters/store/template_store.h"
#include "print/letters/template_list.h"
#include "resources/dialogs/letters.h"
#include "resources/messages/letters.h"
#include "shell/dialogs.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::pick_letter;

void ShowLtrChoices(const Dialog& dlg, ClassNum category) {
  FillLtrTplList(dlg.List(kTemplates), category);
  FocusFirstListEntry(dlg.List(kTemplates));
  dlg.Edit(kLogName).SetLimit(kMaxObjName);
  // The name can be typed only while logging is ticked, which it is not taken to be at the start.
  dlg.Enable({kLogName}, false);
  dlg.On(kLog, [&] { dlg.Enable({kLogName}, dlg.Checked(kLog)); });
}

// The template is read before anything is written to the job. On false the dialog stays open for
// another choice.
bool ReadLtrChoices(const Dialog& dlg, LtrJob& job) {
  if (!RequireSelection(dlg.List(kTemplates))) return false;
  const std::optional<LtrTmpl> tmpl = GetLtrTmpl(dlg.List(kTemplates).SelectedData());
  if (!tmpl) return Refuse(dlg, kTemplates, kMsgCannotReadLetter);
  job.tmpl = *tmpl;
  job.log = dlg.Checked(kLog);
  job.logItemName = dlg.Edit(kLogName).TrimmedText();
  return true;
}

void PICKLETTERTEMPLATEDLG(Dialog& dlg, LtrJob& job) {
  ShowLtrChoices(dlg, job.category);
  // The handlers below keep copies of this function, as they run after the present call has
  // returned. It refers to the dialog and the job, which belong to the caller.
  const auto choose = [&](bool print) {
    job.print = print;
    if (ReadLtrChoices(dlg, job)) dlg.End(ui::kDialogAccepted);
  };
  dlg.On(kView, [choose] { choose(false); });
  dlg.OnDoubleClick(kTemplates, [choose] { choose(false); });
  dlg.On(kPrint, [choose] { choose(true); });
}

// The job is already filled when an unsaved view is refused. The next choice overwrites it, so its
// contents count only once the dialog has been accepted.
void PICKLETTERPRTTEMPLATEDLG(Dialog& dlg, LtrJob& job, const bool& viewIsSaved) {
  ShowLtrChoices(dlg, job.category);
  const auto choose = [&] {
    if (!ReadLtrChoices(dlg, job)) return;
    // The word processor fetches the items by the name of the saved view.
    if (!job.tmpl.IsText() && !viewIsSaved) return ShowPimMsg(kMsgSaveViewForLetters);
    dlg.End(ui::kDialogAccepted);
  };
  dlg.On(kPrint, choose);
  dlg.OnDoubleClick(kTemplates, choose);
}

// Each step needs the one before: nothing is merged without a text, and nothing saved without a
// merged letter. Callers use the job's letterPath only after this has succeeded.
std::optional<std::string> MergeTextLtr(LtrJob& job, ObjRef item) {
  const std::optional<std::string> text = ReadLtrTmplText(job.tmpl);
  const std::optional<std::string> letter = text ? MergeLtr(item, *text, kMaxLtrText) : text;
  return letter && SaveLtr(job, *letter) ? letter : std::nullopt;
}

// A letter that no program opened is of no use. A logged one stays for the log item that names it.
bool ViewTextLtr(const LtrJob& job) {
  // Holds its own copy of the path, so it does not depend on how long the job lives.
  const auto remove = [letter = job.letterPath] { os::RemoveFile(letter); };
  if (RunTextApp(job.letterPath, job.log ? std::function<void()>() : remove)) return true;
  remove();  // No log item will name it either.
  return false;
}

// True when there is a letter to log, printed or not.
bool CreateTextLtr(LtrJob& job, ObjRef item) {
  const std::optional<std::string> letter = MergeTextLtr(job, item);
  if (!letter) return false;
  if (!job.print) return ViewTextLtr(job);
  if (const std::optional<LtrPrintOpts> opts = AskLtrPrintOpts())
    PrintLtrText(item, *letter, *opts);
  // Without a log item the file has served its purpose, even if the print options were cancelled.
  if (!job.log) os::RemoveFile(job.letterPath);
  return true;
}

// The number that an item has in a category: its own, or a merged one.
ObjNum NumberIn(ClassNum category, ObjRef own) {
  if (own.category == category) return own.item;
  return MemberToMergedObj(category, own.category, own.item);
}

// Whether the letter's item is among items deleted from its own category or a merged one.
bool IsLtrItemAmong(ClassNum category, const ObjSet& items) {
  const auto* letter = std::get_if<LtrItem>(&LtrContext);
  // A context that is a view, or empty, gives kNone, which is ruled out before the set is asked.
  const ObjNum number = letter ? NumberIn(category, letter->own) : kNone;
  return number != kNone && items.Has(number);
}

bool IsLtrItemOf(ClassNum category) {
  const auto* letter = std::get_if<LtrItem>(&LtrContext);
  // An item chosen through a merged category depends on two categories, and the loss of either
  // ends the context.
  return letter && (letter->category == category || letter->own.category == category);
}

bool PrintTextLtrs(LtrJob& job) {
  const std::optional<LtrPrintOpts> opts = AskLtrPrintOpts();
  return opts && PrintLtrsForItems(job, *opts);
}

}  // namespace

// Keeps the category in which the item was chosen beside the item's own identity. If item 7 of a
// merged category stands for item 3 of a plain one, `own` is that item 3, and Number() leads back
// to 7. An item with no member behind it is its own.
LtrItem LtrItem::For(ObjRef item) {
  return {item.category, MergedObjToMember(item.category, item.item).value_or(item)};
}

ObjNum LtrItem::Number() const {
  return NumberIn(category, own);
}

void CreateLtr(ObjRef item) {
  if (!RequireLtrTmpls(item.category)) return;
  LtrJob job{.category = item.category, .items = {item.item}};
  if (DISPLAYDLGPARAM(kCreateLetter, PICKLETTERTEMPLATEDLG, job) == ui::kDialogCancelled) return;
  // Set only after the dialog, so that a cancelled command leaves the earlier context as it was.
  LtrContext = LtrItem::For(item);
  const bool made = job.tmpl.IsText() ? CreateTextLtr(job, item)
                                      : SendLtrToWordProc(job, job.print ? WordProcCmd::kPrint
                                                                         : WordProcCmd::kView);
  if (made && job.log) LogLtr(job);
}

void PrintLtrsToAll(const ChildSlot& window, std::vector<ObjNum> items) {
  if (!RequireLtrTmpls(window.Category())) return;
  LtrJob job{.category = window.Category(), .items = std::move(items), .print = true};
  const LtrView view{window.viewSlot, window.kind};
  // Saved means that the window has a view slot and no changes since.
  const bool viewIsSaved = view.slot != kNone && window.changed == 0;
  if (DISPLAYDLGPARAM(kLettersToAll, PICKLETTERPRTTEMPLATEDLG, job, viewIsSaved) ==
      ui::kDialogCancelled)
    return;
  LtrContext = view;
  const bool made =
      job.tmpl.IsText() ? PrintTextLtrs(job) : SendLtrToWordProc(job, WordProcCmd::kPrintAll);
  if (made && job.log) LogLtr(job);
}

// Only deletions matter; other kinds of change leave the context alone. Items are compared by
// number within the category that the message names, which may be the merged one or the item's
// own.
void FollowLtrContext(const PimMsg& message) {
  bool deleted = false;
  Match(
      message,
      [&](const PIM_CLASSCHANGED& changed) {
        deleted = changed.change == Change::kDeleted && IsLtrItemOf(changed.category);
      },
      [&](const PIM_ITEMCHANGED& changed) {
        deleted = changed.change == Change::kDeleted &&
                  IsLtrItemAmong(changed.category, ObjSet{changed.item});
      },
      [&](const PIM_ITEMSDELETED& gone) { deleted = IsLtrItemAmong(gone.category, gone.items); });
  if (deleted) LtrContext = {};
}

void ForgetLtrView(ViewNum slot) {
  const auto* view = std::get_if<LtrView>(&LtrContext);
  // A context that holds an item, or a view in another slot, stays.
  if (view && view->slot == slot) LtrContext = {};
}

}  // namespace vantrell
