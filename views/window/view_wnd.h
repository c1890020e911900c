// What the windows of all four view types share: the items and the selection, loading, following
// changes, the item, filter and View As commands, and the question at closing.
//
// A type derives from ViewWnd, answers its own messages in Proc() and hands the rest down. Its
// window procedure is ViewWndProc<Type>.
#pragma once

#include <memory>
#include <string>

#include "shell/child_window.h"
#include "views/store/view_changes.h"
#include "views/store/view_items.h"

namespace vantrell {

class ViewWnd {
 public:
  explicit ViewWnd(ChildSlot& child) : child_(child) {}
  ViewWnd(const ViewWnd&) = delete;
  virtual ~ViewWnd() = default;

  virtual bool Proc(const ChildMsg& message);

 protected:
  // The items were loaded or one of them changed: work out what painting and the keys need.
  // Select() follows.
  virtual void Arrange() = 0;
  // Makes an entry the selected one, or none for kNone, and brings it into view.
  virtual void Select(int index) = 0;
  // After each load: arranges the new items and selects an entry, the first unless a reload
  // keeps another; a type whose loads start from its top puts that here.
  virtual void ArrangeLoaded(int index) {
    Arrange();
    Select(index);
  }
  // Lets the user edit the layout in view(); true when it was changed.
  virtual bool EditLayout() = 0;
  // Shows view() with its new layout; the window loads anew unless its type says otherwise.
  virtual void ApplyLayout() { ApplyChange(kChangedLayout); }
  // Before each load: whether view() can be shown. If not, says why; the window then closes.
  virtual bool CheckView() { return true; }
  // One item joins, moves or leaves, and its place is selected.
  virtual void FollowItem(Change change, ObjNum item);
  // What the item commands work on; kNone without a selection.
  virtual ObjNum CurItem() const { return items_.At(curIdx_); }
  // What Copy puts on the clipboard: the item's name and a line end.
  virtual std::string ClipText() const;

  ViewRec& view() const { return child_.view; }
  ClassNum category() const { return child_.Category(); }
  const ui::Pane& pane() const { return child_.client; }
  bool IsActive() const;

  // Loads the items anew and selects the first; a dialog may have closed the window meanwhile.
  void Load();
  // Marks view() as changed in this way, and loads.
  void ApplyChange(ViewChange change);
  // Loads once the messages that are waiting have been handled, and keeps the selection.
  void PostLoad(ObjNum select = kNone);
  void RunLayoutCommand();
  bool RequireItem() const;  // Whether an item is selected; if not, says so.
  void OpenCurItem() const;  // Does nothing without a selection.
  // Selects the next entry, going round, whose name begins with the letter.
  void TypeAhead(char letter);

  ChildSlot& child_;
  ViewItems items_;
  int curIdx_ = kNone;  // Set by Select().

 private:
  bool LoadItems();
  void Present(int index);
  void Refresh() const;
  void Reload();
  void OnBroadcast(const PimMsg& message);
  bool RunCommand(CommandId id);
  bool OnKey(const ui::KeyDown& key);
  void DeleteCurItem() const;
  void EditFilter(bool (*edit)(QualRec&));
  void EditSortOrder();
  void FillState(ChildState& state) const;
  void ShowItemCount() const;

  bool loading_ = false;
  bool loadPosted_ = false;
  ObjNum selectAfterLoad_ = kNone;
};

template <typename Wnd>
bool ViewWndProc(ChildSlot& child, const ChildMsg& message) {
  if (!child.data) child.data = std::make_shared<Wnd>(child);
  return static_cast<Wnd*>(child.data.get())->Proc(message);
}

}  // namespace vantrell
