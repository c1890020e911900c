/*
 * Runs the dialog that sets the program for text letters, the directory for logged letters and the
 * list of word processors. All handlers share one LtrPref, which holds the list and the selected
 * number, while the options of a word processor are held only by the controls that show them.
 * Those options therefore have to be written under the selected number before the selection moves
 * or the controls are filled anew. OK checks the fields first and writes only when none is
 * refused.
 */
#include "print/letters/prefs_dialog.h"

#include <algorithm>

#include "engine/settings/ini_files.h"
#include "platform/os/text.h"
#include "print/letters/store/settings.h"
#include "resources/dialogs/letters.h"
#include "resources/messages/common.h"
#include "resources/messages/letters.h"
#include "resources/strings/choosers.h"
#include "shell/choosers.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::letter_prefs;

constexpr int kMaxTypedPath = 128;
constexpr int kMaxWordProcName = 25;

// Hands the result on, so that a write can stand in a condition and still report its failure.
bool Written(bool written) {
  if (!written) ShowPimMsg(kMsgCannotWriteFile, os::PathText(GetIniPath(IniFile::kConfig)));
  return written;
}

// An empty name marks a free place, so this is false when the selected number belongs to no word
// processor.
bool HasWordProc(const LtrPref& prefs) {
  return !prefs.names[prefs.selected].empty();
}

void ShowWordProc(const Dialog& dlg, const WordProcPref& wordProc) {
  dlg.Edit(kExt).Set(wordProc.ext, kMaxLtrExt);
  dlg.Edit(kApp).SetPath(wordProc.app);
  dlg.Edit(kDdeAppName).Set(wordProc.ddeAppName, kMaxDdeName);
  dlg.Edit(kDdeTopicName).Set(wordProc.ddeTopicName, kMaxDdeName);
  dlg.Edit(kDdeView).Set(wordProc.ddeView, kMaxDdeCommand);
  dlg.Edit(kDdePrint).Set(wordProc.ddePrint, kMaxDdeCommand);
  dlg.Edit(kDdePrintAll).Set(wordProc.ddePrintAll, kMaxDdeCommand);
  dlg.Edit(kDdeOpenTemplate).Set(wordProc.ddeOpenTemplate, kMaxDdeCommand);
}

// Writes what the options area shows into the section of the selected word processor.
bool WriteShownWordProc(const Dialog& dlg, const LtrPref& prefs) {
  const auto text = [&](ControlId edit) { return dlg.Edit(edit).TrimmedText(); };
  const WordProcPref shown{.ext = text(kExt),
                           .app = dlg.Edit(kApp).PathValue(),
                           .ddeAppName = text(kDdeAppName),
                           .ddeTopicName = text(kDdeTopicName),
                           .ddeView = text(kDdeView),
                           .ddePrint = text(kDdePrint),
                           .ddePrintAll = text(kDdePrintAll),
                           .ddeOpenTemplate = text(kDdeOpenTemplate)};
  // With no word processor selected there is no section to write to. That counts as success, or
  // the first one could never be added.
  return !HasWordProc(prefs) || Written(WriteWordProcPrefs(prefs.selected, shown));
}

void FillWordProcList(const ui::List& list, const LtrPref& prefs) {
  list.Clear();
  for (int number = 0; number < prefs.count; ++number) {
    // The number goes along as the row's data, since free places are skipped: with only 0 and 2 in
    // use, the second row stands for 2.
    if (!prefs.names[number].empty()) list.Add(prefs.names[number], number);
  }
  list.SelectData(prefs.selected);
}

// The old options are written while prefs.selected still has the old number; after the change they
// would land in the section of the newly chosen one. A negative number means that no row is
// selected.
void ChooseWordProc(const Dialog& dlg, LtrPref& prefs) {
  const int chosen = dlg.List(kWordProcs).SelectedData();
  if (chosen < 0 || chosen == prefs.selected) return;
  WriteShownWordProc(dlg, prefs);
  prefs.selected = chosen;
  ShowWordProc(dlg, ReadWordProcPrefs(chosen));
}

void AskWordProcName(Dialog& dlg, const LtrPref& prefs, std::string& name) {
  using res::word_proc_name::kName;
  dlg.Edit(kName).SetLimit(kMaxWordProcName);
  // It becomes the name of a section, in which brackets cannot stand and case does not count.
  dlg.Edit(kName).SetFilter([](char c) { return c != '[' && c != ']'; });
  dlg.On(kOk, [&] {
    name = TrimSpace(dlg.Edit(kName).Text());
    const auto isSame = [&](const std::string& other) { return EqualsNoCase(name, other); };
    // Tested before the comparison, because free places hold empty names and would make an empty
    // entry look taken.
    if (name.empty()) {
      Refuse(dlg, kName, kMsgEnterWordProcName);
    } else if (std::ranges::any_of(prefs.names, isSame)) {
      Refuse(dlg, kName, kMsgTemplateNameTaken);
    } else {
      dlg.End(ui::kDialogAccepted);
    }
  });
}

// The new word processor takes the first free place: with the names A, empty, C it becomes number
// 1. If no place is free, the search ends at kMaxWordProcs.
void AddWordProc(const Dialog& dlg, LtrPref& prefs, bool asCopy) {
  const auto number = static_cast<int>(std::ranges::find(prefs.names, "") - prefs.names.begin());
  if (number == kMaxWordProcs) return ShowPimMsg(kMsgTooManyWordProcs, kMaxWordProcs);
  std::string name;
  if (DISPLAYDLGPARAM(res::word_proc_name::kDialog, AskWordProcName, prefs, name) ==
      ui::kDialogCancelled)
    return;
  // Saves the options on show for the word processor that is still selected, before the controls
  // pass to the new one.
  if (!WriteShownWordProc(dlg, prefs)) return;

  // The change is made in a copy, which replaces prefs only once the list is written. A failed
  // write leaves the dialog with its old list and selection.
  LtrPref grown = prefs;
  grown.names[number] = name;
  grown.selected = number;
  grown.count = std::min(prefs.count + 1, kMaxWordProcs);
  if (!Written(WriteWordProcList(grown))) return;
  // What was typed while there was no word processor at all is meant for the first.
  const bool keepsFields = asCopy || (prefs.count == 0 && dlg.Control(kOptions).IsShown());
  prefs = grown;
  // prefs already selects the new number, so the fields on show are written into the new section;
  // this is what makes a copy. It has to precede ShowWordProc, which fills the fields from that
  // section.
  if (keepsFields) WriteShownWordProc(dlg, prefs);
  ShowWordProc(dlg, ReadWordProcPrefs(number));
  FillWordProcList(dlg.List(kWordProcs), prefs);
}

void ShowOptions(const Dialog& dlg) {
  dlg.Control(kOptions).Show();
  // The focus moves on before the button that was pressed is disabled, as a disabled control
  // cannot use the keyboard.
  dlg.Focus(kExt);
  dlg.Enable({kAdvanced}, false);
}

void SelectProgram(const ui::Edit& edit) {
  if (Path path = edit.PathValue(); PickFile(path, ChooserUse::kProgram, "*.*")) edit.SetPath(path);
}

void SelectDirectory(const ui::Edit& edit) {
  if (Path path = edit.PathValue(); PickDir(path)) edit.SetPath(path);
}

// True for an empty text as well, so a caller that needs an extension has to test for that itself.
bool IsLetters(std::string_view text) {
  return std::ranges::all_of(text, IsAlpha);
}

// Fills prefs field by field and stops at the first refusal. What was already stored does no harm,
// since nothing is written then and the next OK reads the fields again.
bool ReadTextLetterFields(const Dialog& dlg, LtrPref& prefs) {
  const Path logDir = dlg.Edit(kLogDir).PathValue();
  if (logDir.empty()) return Refuse(dlg, kLogDir, kMsgEnterPath);
  if (!os::IsDirectory(logDir)) return Refuse(dlg, kLogDir, kMsgNoSuchDirectory);
  prefs.logDir = os::AbsolutePath(logDir);
  prefs.textExt = dlg.Edit(kTextExt).TrimmedText();
  prefs.textApp = dlg.Edit(kTextApp).PathValue();
  return IsLetters(prefs.textExt) || Refuse(dlg, kTextExt, kMsgBadLetterExt);
}

// Only the extension and the program are required; the DDE fields may stay empty. An extension
// such as "d0c" is refused for its digit.
bool CheckWordProcFields(const Dialog& dlg) {
  const std::string extension = dlg.Edit(kExt).TrimmedText();
  if (extension.empty() || !IsLetters(extension)) return Refuse(dlg, kExt, kMsgBadLetterExt);
  if (IsTextExt(extension)) return Refuse(dlg, kExt, kMsgTxtIsReserved);
  return !dlg.Edit(kApp).PathValue().empty() || Refuse(dlg, kApp, kMsgEnterPath);
}

// While the options area is hidden, its fields are neither checked nor written. The general
// settings are written before the word processor's section, and the dialog closes only if both
// succeed.
bool Save(const Dialog& dlg, LtrPref& prefs) {
  if (!ReadTextLetterFields(dlg, prefs)) return false;
  const bool advanced = dlg.Control(kOptions).IsShown();
  if (advanced && dlg.List(kWordProcs).Count() == 0) prefs.count = prefs.selected = 0;
  if (advanced && HasWordProc(prefs) && !CheckWordProcFields(dlg)) return false;
  return Written(WriteLtrPrefs(prefs)) && (!advanced || WriteShownWordProc(dlg, prefs));
}

void LETTERPREFDLG(Dialog& dlg) {
  // The handlers run after this function has returned and hold prefs by reference, so it is made
  // in the dialog and not on the stack.
  auto& prefs = dlg.Make<LtrPref>(ReadLtrPrefs());
  for (const ControlId path : {kTextApp, kLogDir, kApp}) dlg.Edit(path).SetLimit(kMaxTypedPath);
  dlg.Edit(kTextExt).Set(prefs.textExt, kMaxLtrExt);
  dlg.Edit(kTextApp).SetPath(prefs.textApp);
  dlg.Edit(kLogDir).SetPath(prefs.logDir);
  FillWordProcList(dlg.List(kWordProcs), prefs);
  ShowWordProc(dlg, ReadWordProcPrefs(prefs.selected));

  dlg.On(kSelectTextApp, [&] { SelectProgram(dlg.Edit(kTextApp)); });
  dlg.On(kSelectLogDir, [&] { SelectDirectory(dlg.Edit(kLogDir)); });
  dlg.On(kSelectApp, [&] { SelectProgram(dlg.Edit(kApp)); });
  dlg.On(kWordProcs, [&] { ChooseWordProc(dlg, prefs); });
  dlg.On(kAdd, [&] { AddWordProc(dlg, prefs, false); });
  dlg.On(kCopy, [&] { AddWordProc(dlg, prefs, true); });
  dlg.On(kAdvanced, [&] { ShowOptions(dlg); });
  dlg.On(kOk, [&] {
    if (Save(dlg, prefs)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

void RunLetterPrefsDlg() {
  DISPLAYDLGPARAM(kDialog, LETTERPREFDLG);
}

}  // namespace vantrell
