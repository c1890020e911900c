// The standard controls. Dialogs get theirs from a template; Create() places one in a pane.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"
#include "platform/ui/picture.h"
#include "platform/ui/window.h"

namespace vantrell::ui {

class Label : public Window {
 public:
  using Window::Window;

  // Plain text; `flags` are the TextFlag values of canvas.h.
  static Label Create(const Window& parent, const Rect& bounds, unsigned flags = 0);

  void SetPath(const Path& path) const;
  void SetIcon(Icon icon, int size) const;
};

// Push buttons, check boxes, radio buttons and group frames. "&" marks the mnemonic; in a pane,
// its key is the program's to take.
class Button : public Window {
 public:
  using Window::Window;

  enum Style {
    kPush,
    kTool,  // Small, for an icon; never takes the focus.
    kCheck,
    kRadio,  // Checks itself when clicked; in a pane, the program clears the others.
    kGroupFrame,
  };
  static Button Create(const Window& parent, const Rect& bounds, Style style,
                       std::string_view text = {});

  bool Checked() const;
  void Check(bool checked = true) const;  // A push or tool button stays down while checked.
  void Click() const;                     // As if the user had.
  void SetDefault(bool isDefault) const;
  void SetIcon(Icon icon, int size = 16) const;
};

// Positions count the bytes of Text(), in which a line break is CR LF.
struct TextRange {
  int start = 0;
  int end = 0;

  bool Empty() const { return start == end; }
};

// Refuses characters outside our set where they are typed or pasted, unless it holds a path.
class Edit : public Window {
 public:
  using Window::Window;

  enum Style { kOneLine, kManyLines };
  static Edit Create(const Window& parent, const Rect& bounds, Style style = kOneLine);

  // The limit binds typing and pasting; it never cuts what the program sets.
  void Set(std::string_view text, int limit) const;
  void SetLimit(int limit) const;
  void SetFilter(std::function<bool(char)> accepts) const;
  // Makes a one-line edit one of a path that is kept in our set: a paste that it cannot hold
  // whole, for a character outside our set or for the limit, goes to `refused` in place of the
  // beep, as the path that the edit would then hold. A typed character still beeps.
  void OnUnfitPath(std::function<void(const Path& path)> refused) const;
  void SetReadOnly(bool readOnly) const;
  bool IsReadOnly() const;
  // Read-only, and beyond that neither focused nor selected by the user; it still scrolls.
  void SetShowOnly() const;
  void SetBorder(bool border) const;
  bool HasManyLines() const;
  // Of many lines and read-only: one tab stop just past the head, and a line that the width
  // breaks goes on at that stop. The text stays as set.
  void HangAtTab(std::string_view head) const;

  std::string TrimmedText() const;  // Without trailing white space.

  // Lets the edit hold any script from now on; a paste too long for it is refused, never cut.
  void SetPath(const Path& path) const;
  Path PathValue() const;  // Without trailing white space.

  TextRange Selection() const;
  int Caret() const;
  void Select(TextRange range) const;
  void SelectAll() const;

  // These act as if the user had: they keep to the limit and to read-only, and are told of.
  void ReplaceSelection(std::string_view text) const;
  void Cut() const;
  void Copy() const;
  void Paste() const;
};

// The edit that has the focus, if one has.
Edit FocusedEdit();

// An edit with up and down arrows that step its number. What is typed is the program's to check.
class Spin : public Edit {
 public:
  using Edit::Edit;

  void SetRange(int minimum, int maximum, bool wraps = false, int digits = 1) const;
  void SetValue(int value) const;
  std::optional<int> Value() const;  // Nothing unless the text is a number within the range.
};

class ProgressBar : public Window {
 public:
  using Window::Window;

  void SetPercent(int percent) const;
};

// What lists and combo boxes share: entries of a text and a number. A tab starts a new column.
// An index of -1 is no entry; its text is empty and its number is -1.
class Choices : public Window {
 public:
  using Window::Window;

  void Clear() const;
  int Add(std::string_view text, int data = 0) const;  // At the end, or in order if sorted.
  int AddPath(const Path& path, int data = 0) const;
  int Insert(int index, std::string_view text, int data = 0) const;
  void Remove(int index) const;
  void SetEntryIcon(int index, Icon icon) const;
  void SetEntryImage(int index, const Image& image) const;
  void SetEntrySwatch(int index, Color color) const;
  void SetIconSize(int size) const;

  int Count() const;
  std::string TextAt(int index) const;
  Path PathAt(int index) const;
  int DataAt(int index) const;
  int FindText(std::string_view text) const;  // The exact text, or else the same in another case.
  int FindData(int data) const;

  int Selected() const;
  std::string SelectedText() const { return TextAt(Selected()); }
  int SelectedData() const { return DataAt(Selected()); }
  // These scroll to the entry and give its index; when there is none, nothing is selected.
  int Select(int index) const;
  int SelectText(std::string_view text) const { return Select(FindText(text)); }
  int SelectData(int data) const { return Select(FindData(data)); }
};

// Text() and SetText() are those of the edit line of an editable combo box.
class Combo : public Choices {
 public:
  using Choices::Choices;

  static Combo Create(const Window& parent, const Rect& bounds);

  void SetLimit(int limit) const;
};

// The entries of a virtual list, which holds none itself and asks only for those it shows.
struct ListSource {
  std::function<int()> count;
  std::function<std::string(int index)> text;
  // With both of these the entries have check marks, toggled by a click or the space bar.
  std::function<bool(int index)> checked;
  std::function<void(int index)> toggle;
  // The entry to go to for typed text, or -1. Without it the first that begins so is taken.
  std::function<int(std::string_view typed)> find;
};

class List : public Choices {
 public:
  using Choices::Choices;

  static List Create(const Window& parent, const Rect& bounds);

  void SetSource(ListSource source) const;
  void Reload() const;  // The source has changed. Keeps the position as far as it can.
  void SetEmptyText(std::string_view text) const;
  int LineHeight() const;
  int TopIndex() const;  // The entry on the first line; -1 when there is none.
  // Shortens the list, keeping its top and width, so that it shows whole rows only. A list in a
  // dialog keeps to whole rows by itself.
  void ShowWholeRows() const;
};

}  // namespace vantrell::ui
