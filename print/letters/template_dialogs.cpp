/*
 * Runs the dialog that lists the letter templates, and the smaller ones that add or edit a
 * formatted template. Formatted templates are handled while the list stays open: their dialog
 * saves the record, the list is filled again, and the word processor is given the document. Text
 * templates need a window of their own, so the list dialog only notes which one is wanted and
 * ends, and the window is opened after it has gone. List entries carry slots, and a template is
 * read again by its slot before it is used.
 */
#include "print/letters/template_dialogs.h"

#include <algorithm>

#include "engine/files/data_file.h"
#include "print/letters/programs.h"
#include "print/letters/store/settings.h"
#include "print/letters/template_fields.h"
#include "print/letters/template_list.h"
#include "print/letters/template_window.h"
#include "resources/dialogs/letters.h"
#include "resources/messages/common.h"
#include "resources/messages/letters.h"
#include "resources/messages/schema.h"
#include "resources/messages/templates.h"
#include "resources/strings/letters.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// `slot` is set only after a successful save, and only then does OK end the dialog; after a
// refusal the user can correct the fields and try again.
void ADDLETTERTEMPLATEDLG(Dialog& dlg, int& slot) {
  const std::string extension = SelectedWordProc().ext;
  ShowLtrTmplFields(dlg, {});
  // Without an extension for the selected word processor there is no telling what kind of document
  // to create, so OK is disabled.
  dlg.Enable({kOk}, !extension.empty());
  dlg.On(kOk, [&dlg, &slot, extension] {
    LtrTmpl tmpl;
    if (!GetLtrTmplFields(dlg, tmpl)) return;
    const LtrSaveResult added = AddFormattedLtrTmpl(tmpl.name, tmpl.category, extension);
    if (!CheckLtrSave(dlg, added, kMsgCannotSaveLtrTmpl)) return;
    slot = added.slot;
    dlg.End(ui::kDialogAccepted);
  });
}

// Ends with the button that saved the template.
void EDITLETTERTEMPLATEDLG(Dialog& dlg, StoredLtrTmpl& stored) {
  using res::letter_template::kView;
  ShowLtrTmplFields(dlg, stored.tmpl);
  const auto save = [&](ControlId button) {
    // The fields go into the caller's copy even if the save then fails. Its file name is left
    // alone, which RewriteLtrTmpl insists on, and no text is passed, so the document stays as it
    // is.
    if (!GetLtrTmplFields(dlg, stored.tmpl)) return;
    if (RewriteLtrTmpl(stored.slot, stored.tmpl)) return dlg.End(button);
    ShowPimMsg(kMsgCannotEditLtrTmpl, stored.tmpl.name);
  };
  // `save` is copied into the handlers because it is a local that ends with this function. What it
  // refers to, `dlg` and `stored`, belongs to the caller.
  dlg.On(kOk, [save] { save(kOk); });
  dlg.On(kView, [save] { save(kView); });
}

// The record is read again for its file name, which was made up during the save and is not known
// to the add dialog's caller.
void OpenInWordProc(int slot) {
  const std::optional<LtrTmpl> tmpl = GetLtrTmpl(slot);
  if (!tmpl) return;
  LtrJob job{.tmpl = *tmpl};
  SendLtrToWordProc(job, WordProcCmd::kOpenTemplate);
}

// Filling drops the selection, and a changed name may alter the entry, so the template is found
// again by its slot and not by its position.
void Refill(const ui::List& list, int slot) {
  FillLtrTplList(list, kNone);
  list.SelectData(slot);
}

bool RequireRoomForLtrTmpl() {
  if (HasRoomForLtrTmpl()) return true;
  ShowPimMsg(kMsgTooManyTemplates);
  return false;
}

std::optional<StoredLtrTmpl> RequireSelectedTmpl(const ui::List& list) {
  if (!RequireSelection(list)) return std::nullopt;
  const int slot = list.SelectedData();
  if (const std::optional<LtrTmpl> tmpl = GetLtrTmpl(slot)) return StoredLtrTmpl{slot, *tmpl};
  ShowPimMsg(kMsgCannotReadLetter);
  return std::nullopt;
}

void AddFormatted(const ui::List& list) {
  int slot = kNone;
  // Asked before the dialog opens, so that nobody fills in fields for a template that cannot be
  // stored. The save checks again.
  if (!RequireRoomForLtrTmpl()) return;
  if (DISPLAYDLGPARAM(res::letter_template::kAddFormatted, ADDLETTERTEMPLATEDLG, slot) ==
      ui::kDialogCancelled)
    return;
  Refill(list, slot);
  OpenInWordProc(slot);
}

void EditFormatted(const ui::List& list, StoredLtrTmpl stored) {
  using namespace res::letter_template;
  const int button = DISPLAYDLGPARAM(kEditFormatted, EDITLETTERTEMPLATEDLG, stored);
  // Done after a cancel as well, which merely restores the same selection.
  Refill(list, stored.slot);
  if (button == kView) OpenInWordProc(stored.slot);
}

void DeleteSelected(const ui::List& list) {
  const std::optional<StoredLtrTmpl> stored = RequireSelectedTmpl(list);
  const Question question{kAskDeleteNamed.id, kHelpDeleteLtrTmpl, kAskDeleteNamed.text};
  if (!stored || !AskYesNo(question, kStrLetterTemplate.text, stored->tmpl.name)) return;
  if (!DeleteLtrTmpl(stored->slot)) {
    // What could not be written is the record file, so that is the one named, not the template's
    // document.
    return ShowPimMsg(kMsgCannotWriteFile, os::PathText(DataFilePath(kLetterFile)));
  }
  const int position = list.Selected();
  list.Remove(position);
  // The entry that moves up takes the selection. With three entries, removing position 2 leaves
  // two, and min(2, 1) selects the new last one; removing the only entry gives -1.
  list.Select(std::min(position, list.Count() - 1));
}

// `toWrite` gets the text template whose window is to open once the dialog has gone.
void LETTERTEMPLATEDLG(Dialog& dlg, std::optional<StoredLtrTmpl>& toWrite) {
  using namespace res::letter_templates;
  const ui::List list = dlg.List(kTemplates);
  FillLtrTplList(list, kNone);
  FocusFirstListEntry(list);

  // Shared by the button and the double click. A formatted template is edited on top of this
  // dialog, while a text one ends it.
  const auto edit = [&dlg, &toWrite, list] {
    const std::optional<StoredLtrTmpl> stored = RequireSelectedTmpl(list);
    if (!stored) return;
    if (!stored->tmpl.IsText()) return EditFormatted(list, *stored);
    toWrite = stored;
    dlg.End(ui::kDialogAccepted);
  };
  dlg.On(kEdit, edit);
  dlg.OnDoubleClick(kTemplates, edit);
  dlg.On(kAddText, [&] {
    if (!RequireRoomForLtrTmpl()) return;
    // The default slot, kNone, is what tells OpenLtrTmplWnd that the template is new.
    toWrite = StoredLtrTmpl();
    dlg.End(ui::kDialogAccepted);
  });
  dlg.On(kAddFormatted, [list] { AddFormatted(list); });
  dlg.On(kDelete, [list] { DeleteSelected(list); });
}

}  // namespace

void RunLetterTemplatesDlg() {
  // It is made now for the user to put a sample into; a failure is reported when it matters.
  std::ignore = os::MakeDirectories(DataFilePath(kTemplatesDir));
  std::optional<StoredLtrTmpl> toWrite;
  DISPLAYDLGPARAM(res::letter_templates::kDialog, LETTERTEMPLATEDLG, toWrite);
  // Still empty when the user just closed the dialog, and then no window opens.
  if (toWrite) OpenLtrTmplWnd(*toWrite);
}

}  // namespace vantrell
