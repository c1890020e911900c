// Every modal dialog is shown from here, so that F1, the status bar and the audit trace know of it.
#pragma once

#include <functional>
#include <utility>

#include "platform/ui/dialog_procedure.h"

namespace vantrell {

using res::DialogTemplate;
using ui::CallDlgProcedure;
using ui::ControlId;
using ui::Dialog;

int RunDialog(const DialogTemplate& layout, const std::function<void(Dialog&)>& procedure);

// Calls the procedure as CallDlgProcedure() does, then runs the dialog and gives what it ended
// with.
template <typename Procedure, typename... Args>
int DISPLAYDLGPARAM(const DialogTemplate& layout, Procedure&& procedure, Args&&... args) {
  return RunDialog(
      layout, [&](Dialog& dlg) { CallDlgProcedure(procedure, dlg, std::forward<Args>(args)...); });
}

// Dialog::Embed(), after which F1 opens the panel's help.
void EmbedDlgPanel(const Dialog& dlg, ControlId panel, const DialogTemplate& layout);

// The help-context stack: one level for each open dialog or box, with a second value that says
// more, such as the number of the message in a box.
class [[nodiscard]] HelpLevel {
 public:
  explicit HelpLevel(int context, int second = 0);
  HelpLevel(const HelpLevel&) = delete;
  ~HelpLevel();
};

int DlgDepth();
int GetHelpContext();  // The innermost, or 0.
void SetHelpContext(int context);
int GetHelpCtlId();  // The innermost second value, or 0.

// Selects the first entry and gives the list the focus.
void FocusFirstListEntry(const ui::Choices& list);
// Whether an entry is selected; if not, says "Select from the list first."
bool RequireSelection(const ui::Choices& list);
// Moves an entry with its number to a place in another list (-1: its end, or in order) and
// selects it there, and its neighbour here.
void MoveListEntry(const ui::Choices& from, int index, const ui::Choices& to, int place = -1);

}  // namespace vantrell
