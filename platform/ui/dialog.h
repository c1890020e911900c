// Dialogs and message boxes. A modal one belongs to the dialog or main window that is on top;
// timers and posted actions go on running while it is open.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"

namespace vantrell::ui {

// What Run() gives for a dialog ended by OK, and by Cancel or its close box. A procedure may end
// its dialog with results of its own besides.
inline constexpr int kDialogAccepted = 1;
inline constexpr int kDialogCancelled = 0;

class Dialog : public Window {
 public:
  using Window::Window;

  static Dialog Create(const res::DialogTemplate& layout);
  // The same controls without a frame of their own, filling a pane such as a child window's.
  static Dialog CreateInside(const Pane& parent, const res::DialogTemplate& layout);

  // Shows the dialog until End() and then destroys it. Unless the program has said otherwise
  // with On(), kOk ends it with kDialogAccepted and kCancel with kDialogCancelled.
  int Run() const;
  void End(int result) const;
  bool HasEnded() const;

  // The control with an id, as what it is; an empty handle when there is none.
  Window Control(ControlId id) const;
  ui::Label Label(ControlId id) const { return As<ui::Label>(id); }
  ui::Button Button(ControlId id) const { return As<ui::Button>(id); }
  ui::Edit Edit(ControlId id) const { return As<ui::Edit>(id); }
  ui::Spin Spin(ControlId id) const { return As<ui::Spin>(id); }
  ui::List List(ControlId id) const { return As<ui::List>(id); }
  ui::Combo Combo(ControlId id) const { return As<ui::Combo>(id); }
  ui::ProgressBar Progress(ControlId id) const { return As<ui::ProgressBar>(id); }
  ui::Pane Area(ControlId id) const { return As<ui::Pane>(id); }

  // What to do when a button is clicked, an edit is typed in or a selection changes.
  //
  // An action runs after the code that set it has returned, modal dialog or not: it may capture
  // by reference only what outlives the dialog (the dialog, state from Make(), or what the caller
  // of Run() holds), and copies all else, a handle or a parameter taken by value alike.
  void On(ControlId id, Action action) const;
  void On(std::initializer_list<ControlId> ids, const Action& action) const;
  void OnDoubleClick(ControlId list, Action action) const;
  void OnLeave(ControlId id, Action action) const;
  // Runs once the dialog is on the screen: the place for the work of a progress dialog.
  void OnShown(Action action) const;
  // For the close box, where it means something else than kCancel.
  void OnCloseBox(Action action) const;

  bool Checked(ControlId id) const { return Button(id).Checked(); }
  void Check(ControlId id, bool checked = true) const { Button(id).Check(checked); }
  // Which of these buttons is checked, counted from 0, or -1; and the other way round.
  int CheckedIndex(std::initializer_list<ControlId> ids) const;
  void CheckIndex(std::initializer_list<ControlId> ids, int index) const;
  void Enable(std::initializer_list<ControlId> ids, bool enabled) const;
  // Gives a control the focus, with all of an edit's text selected.
  void Focus(ControlId id) const;

  // Replaces the contents of a Panel by another template's, whose controls then belong to us.
  void Embed(ControlId panel, const res::DialogTemplate& layout) const;

  // Working state for the procedure's actions to share; it lives as long as the dialog.
  template <typename State, typename... Args>
  State& Make(Args&&... args) const {
    const auto state = std::shared_ptr<State>(new State{std::forward<Args>(args)...});
    Keep(state);
    return *state;
  }

 private:
  std::shared_ptr<Peer> Find(ControlId id) const;

  template <typename Handle>
  Handle As(ControlId id) const {
    return Handle(Find(id));
  }
};

struct MessageBox {
  enum Sign { kInformation, kWarning, kQuestion, kStop };

  std::string_view caption;
  std::string_view text;
  Sign sign = kWarning;
  std::vector<std::string_view> buttons;
  int defaultButton = 0;
};

// Gives the index of the button that was pressed; Escape presses the last.
int ShowMessageBox(const MessageBox& box);

}  // namespace vantrell::ui
