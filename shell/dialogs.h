// Every modal dialog is shown from here, so that F1, the status bar and the audit trace know of it.
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

#include "platform/ui/dialog.h"

namespace vantrell {

using res::DialogTemplate;
using ui::ControlId;
using ui::Dialog;

int RunDialog(const DialogTemplate& layout, const std::function<void(Dialog&)>& procedure);

namespace dialog_procedure {

// The parameters of a procedure after its Dialog&, as a tuple.
template <typename Procedure>
struct Params : Params<decltype(&Procedure::operator())> {};
template <typename R, typename D, typename... Ps>
struct Params<R(D, Ps...)> {
  using Types = std::tuple<Ps...>;
};
template <typename R, typename D, typename... Ps>
struct Params<R (*)(D, Ps...)> : Params<R(D, Ps...)> {};
template <typename C, typename R, typename D, typename... Ps>
struct Params<R (C::*)(D, Ps...)> : Params<R(D, Ps...)> {};
template <typename C, typename R, typename D, typename... Ps>
struct Params<R (C::*)(D, Ps...) const> : Params<R(D, Ps...)> {};

// Whether the parameter is an lvalue reference that binds to the argument itself, with no copy
// and no converted temporary in between.
template <typename Param, typename Arg>
constexpr bool kBindsItself = std::conjunction_v<
    std::is_lvalue_reference<Param>,
    std::is_convertible<std::remove_reference_t<Arg>*, std::remove_reference_t<Param>*>>;

template <typename... Ps, typename... Args>
consteval bool EachBindsItself(std::tuple<Ps...>*, std::tuple<Args...>*) {
  if constexpr (sizeof...(Ps) != sizeof...(Args)) {
    return false;
  } else {
    return (kBindsItself<Ps, Args> && ...);
  }
}

}  // namespace dialog_procedure

// Calls procedure(dlg, args...) to fill the dialog and say what its commands do.
//
// The procedure returns before any action runs, and a job of StartJob() runs later still, so
// nothing of the procedure's own frame may be captured by reference: not its locals, and not a
// parameter taken by value. Each parameter after the Dialog& is therefore an lvalue reference to
// the caller's argument itself, which the compiler checks here. The dialog and those arguments
// outlive every action and every job, so these may capture them by reference; other shared state
// comes from Dialog::Make(). Whatever runs a procedure calls it through here.
template <typename Procedure, typename... Args>
void CallDlgProcedure(Procedure&& procedure, Dialog& dlg, Args&&... args) {
  using Params = typename dialog_procedure::Params<std::remove_cvref_t<Procedure>>::Types;
  static_assert(dialog_procedure::EachBindsItself(static_cast<Params*>(nullptr),
                                                  static_cast<std::tuple<Args...>*>(nullptr)),
                "A dialog procedure takes each argument after the Dialog& by lvalue reference, "
                "and of its own type: its actions run after it has returned");
  procedure(dlg, args...);
}

// Calls the procedure as CallDlgProcedure() does, then runs the dialog and gives what it ended
// with.
template <typename Procedure, typename... Args>
int DISPLAYDLGPARAM(const DialogTemplate& layout, Procedure&& procedure, Args&&... args) {
  return RunDialog(layout, [&](Dialog& dlg) { CallDlgProcedure(procedure, dlg, args...); });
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
