/*
 * Runs modal dialogs, which may nest, and keeps a stack with the help context of each. RunDialog
 * writes the audit trace, holds a HelpLevel while the dialog exists, lets the procedure set the
 * dialog up and then runs it. The functions that read or set the help context act on the top
 * level.
 */
#include "shell/dialogs.h"

#include <vector>

#include "engine/audit.h"
#include "platform/os/program_state.h"
#include "resources/messages/common.h"
#include "resources/strings/shell.h"
#include "shell/messages.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

struct HelpEntry {
  int context;
  int second;
};

std::vector<HelpEntry> helpStack;
const StateReset reset([] { helpStack.clear(); });

}  // namespace

HelpLevel::HelpLevel(int context, int second) {
  SetStatusHint(kStrHelpHint);
  helpStack.push_back({context, second});
}

// Pops whatever level is on top, so levels have to end in the reverse order of their start. The
// hint stays while an outer level remains.
HelpLevel::~HelpLevel() {
  helpStack.pop_back();
  if (helpStack.empty()) SetStatusHint({});
}

int DlgDepth() {
  return static_cast<int>(helpStack.size());
}

int GetHelpContext() {
  return helpStack.empty() ? 0 : helpStack.back().context;
}

void SetHelpContext(int context) {
  if (!helpStack.empty()) helpStack.back().context = context;
}

int GetHelpCtlId() {
  return helpStack.empty() ? 0 : helpStack.back().second;
}

int RunDialog(const DialogTemplate& layout, const std::function<void(Dialog&)>& procedure) {
  WriteAuditMsg(kStrAuditDialogStart, layout.id);
  // Has to precede the procedure, which may change this level's context through EmbedDlgPanel.
  const HelpLevel level(layout.id);
  // What the user does in the dialog is answered there.
  const DeferredBoxes shownAtOnce(nullptr);
  Dialog dlg = Dialog::Create(layout);
  procedure(dlg);
  const int result = dlg.Run();
  if (result > 0) WriteAuditMsg(kStrAuditDialogEnd);
  return result;
}

void EmbedDlgPanel(const Dialog& dlg, ControlId panel, const DialogTemplate& layout) {
  dlg.Embed(panel, layout);
  SetHelpContext(layout.id);
}

void FocusFirstListEntry(const ui::Choices& list) {
  list.Select(0);
  list.SetFocus();
}

bool RequireSelection(const ui::Choices& list) {
  if (list.Selected() >= 0) return true;
  ShowPimMsg(kMsgSelectFromList);
  list.SetFocus();
  return false;
}

void MoveListEntry(const ui::Choices& from, int index, const ui::Choices& to, int place) {
  if (index < 0 || index >= from.Count()) return;
  // Text and number are read first, because after the removal the index no longer names this
  // entry.
  const std::string text = from.TextAt(index);
  const int data = from.DataAt(index);
  from.Remove(index);
  // Moving the last of three entries, index 2, selects index 1; a list that is now empty gives -1.
  from.Select(std::min(index, from.Count() - 1));
  to.Select(to.Insert(place, text, data));
  if (from.Count() == 0 && from.HasFocus()) to.SetFocus();
}

}  // namespace vantrell
