/*
 * Carries out the Edit menu's commands on an edit and moves text between it and files.
 * QueryEditCmds tells which commands are possible, and RunCmdOnEdit runs them. The edit holds ANSI
 * text and files are written as UTF-8, so both directions convert. CopyEditToFileCmd and
 * PasteFileCmd ask for a path, test the edit again after the dialog, and leave the work to
 * WriteEditToFile and PasteFileToEdit.
 */
#include "detail/edit_files.h"

#include <algorithm>

#include "engine/captions.h"
#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/ui/application.h"
#include "resources/commands.h"
#include "resources/dialogs/copy_to_file.h"
#include "resources/messages/common.h"
#include "resources/messages/item_window.h"
#include "shell/choosers.h"
#include "shell/dialogs.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

constexpr size_t kMaxPastedText = 32767;
constexpr size_t kMaxBytesPerChar = 4;

void PICKCOPYTOFILEDLG(Dialog& dlg, Path& path) {
  using namespace res::copy_to_file;
  dlg.Edit(kFile).SetPath({});
  dlg.On(kOk, [&] {
    path = dlg.Edit(kFile).PathValue();
    // A "no" leaves the dialog open for another name. The refused path stays in `path` until the
    // next OK, which does no harm as the caller drops it on Cancel.
    if (os::Exists(path) && !AskYesNo(kAskOverwriteFile, os::PathText(path))) return;
    dlg.End(ui::kDialogAccepted);
  });
}

// Enough of the file to hold more than can be pasted, cut between two characters.
std::optional<std::string> ReadFileStart(const Path& path) {
  const std::optional<os::File> file = os::File::Open(path, os::OpenMode::kRead);
  // That is 32769 * 4 = 131076 bytes. A UTF-8 character takes four at most, so a full buffer holds
  // more characters than the paste limit and the excess gets noticed.
  Bytes bytes((kMaxPastedText + 2) * kMaxBytesPerChar);
  const std::optional<size_t> count = file ? file->ReadUpTo(0, bytes) : std::nullopt;
  // An empty file gives nothing as well, and so is reported as one that cannot be read.
  if (count.value_or(0) == 0) return std::nullopt;
  const std::string_view text = AsText(bytes).substr(0, *count);
  // Only a full buffer can end inside a character. Dropping up to three bytes then finds the last
  // whole one; text that is not UTF-8 never passes and is returned uncut.
  for (size_t cut = 0; *count == bytes.size() && cut < kMaxBytesPerChar; ++cut) {
    if (os::IsValidUtf8(text.substr(0, *count - cut))) return std::string(text, 0, *count - cut);
  }
  return std::string(text);
}

}  // namespace

void QueryEditCmds(const ui::Edit& edit, ChildState& state) {
  if (!edit) return;
  const bool selected = !edit.Selection().Empty();
  state.canCopy = state.canCopyToFile = selected;
  // Flags that are not set here keep the caller's values, so `state` should arrive with them off.
  if (edit.IsReadOnly()) return;
  state.canCut = state.canClear = selected;
  state.canPaste = ui::ClipboardHasText();
  state.canPasteFromFile = true;
}

bool RunCmdOnEdit(const ui::Edit& edit, CommandId command) {
  if (!edit) return false;
  switch (command) {
    case kCmdCut: edit.Cut(); break;
    case kCmdCopy: edit.Copy(); break;
    case kCmdPaste: edit.Paste(); break;
    case kCmdClear: edit.ReplaceSelection({}); break;
    case kCmdCopyTo: CopyEditToFileCmd(edit); break;
    case kCmdPasteFrom:
      if (!edit.IsReadOnly()) PasteFileCmd(edit);
      break;
    default: return false;
  }
  // True means that the command was one of these, not that it succeeded: Paste From on a read-only
  // edit also ends here.
  return true;
}

bool CopyEditToFileCmd(const ui::Edit& edit) {
  Path path;
  if (DISPLAYDLGPARAM(res::copy_to_file::kDialog, PICKCOPYTOFILEDLG, path) == ui::kDialogCancelled)
    return false;
  return edit && !path.empty() && WriteEditToFile(edit, path);
}

bool WriteEditToFile(const ui::Edit& edit, const Path& path) {
  const ui::TextRange range = edit.Selection();
  const std::string text = edit.Text();
  const std::string part = range.Empty() ? text : text.substr(range.start, range.end - range.start);
  if (os::ReplaceFile(path, AsBytes(os::AnsiToUtf8(part)))) return true;
  ShowPimMsg(kMsgCannotWriteFile, os::PathText(path));
  return false;
}

bool PasteFileCmd(const ui::Edit& edit) {
  Path path;
  return PickTextFile(path) && edit && PasteFileToEdit(edit, path);
}

bool PasteFileToEdit(const ui::Edit& edit, const Path& path) {
  const std::optional<std::string> bytes = ReadFileStart(path);
  if (!bytes) {
    ShowPimMsg(kMsgCannotReadFile, os::PathText(path));
    return false;
  }
  auto [text, exact] = os::Utf8ToAnsi(os::TextFileToUtf8(*bytes));
  // The file is refused as a whole, before the edit is touched, if a character does not convert
  // exactly or is not a text character.
  if (!exact || !std::ranges::all_of(text, IsTextChar)) {
    ShowPimMsg(kMsgNotPrintableFile, os::PathText(path));
    return false;
  }
  text = os::ToCrLf(text);
  // A line that is the whole file ends with a line break that a one-line edit has no use for.
  if (!edit.HasManyLines() && text.ends_with("\r\n")) text.resize(text.size() - 2);

  const ui::TextRange replaced = edit.Selection();
  // The length to expect if everything fits: 100 characters with 10 selected and 20 pasted make
  // 110. It must be worked out before the selection is replaced, and it counts the text before the
  // cut to kMaxPastedText, so that cut is reported too.
  const size_t wanted = edit.Text().size() + text.size() - (replaced.end - replaced.start);
  edit.ReplaceSelection(std::string_view(text).substr(0, kMaxPastedText));
  if (edit.Text().size() >= wanted) return true;
  // What did fit stays in the edit, although the result is false.
  ShowPimMsg(kMsgPasteCut);
  return false;
}

}  // namespace vantrell
