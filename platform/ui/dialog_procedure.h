// How a dialog procedure is called: with its arguments checked against what its actions may do.
#pragma once

#include <tuple>
#include <type_traits>

#include "platform/ui/dialog.h"

namespace vantrell::ui {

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

// Whether the parameter is an lvalue reference that binds to the argument itself: the argument is
// an lvalue (Arg as a forwarding reference deduces it, so a temporary or a moved value gives a
// non-reference Arg), and of the parameter's type or one derived from it, so that no copy and no
// converted temporary comes in between.
template <typename Param, typename Arg>
constexpr bool kBindsItself = std::conjunction_v<
    std::is_lvalue_reference<Param>, std::is_lvalue_reference<Arg>,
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
// The procedure returns before any action runs, and work that it starts for later (a job of the
// program's job dialogs) runs later still, so nothing of the procedure's own frame may be
// captured by reference: not its locals, and not a parameter taken by value. Each parameter after
// the Dialog& is therefore an lvalue reference to the caller's argument itself. The compiler
// checks here that each argument is an lvalue (no temporary, no std::move) of the parameter's own
// type or one derived from it (no copy, no conversion), so a parameter can only name the caller's
// object. It cannot check that this object lives on: the caller keeps it alive until the dialog
// has ended and every job it started has run. Given that, actions and jobs may capture the dialog
// and those arguments by reference; other shared state comes from Dialog::Make(). Whatever runs a
// procedure calls it through here, passing on its own callers' arguments as they came
// (std::forward), so that the check sees them.
template <typename Procedure, typename... Args>
void CallDlgProcedure(Procedure&& procedure, Dialog& dlg, Args&&... args) {
  using Params = typename dialog_procedure::Params<std::remove_cvref_t<Procedure>>::Types;
  static_assert(dialog_procedure::EachBindsItself(static_cast<Params*>(nullptr),
                                                  static_cast<std::tuple<Args...>*>(nullptr)),
                "A dialog procedure takes each argument after the Dialog& by lvalue reference, "
                "and is given an lvalue of its own type: its actions run after it has returned");
  procedure(dlg, args...);
}

}  // namespace vantrell::ui
