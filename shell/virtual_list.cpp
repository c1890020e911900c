#include "shell/virtual_list.h"

#include <algorithm>

#include "platform/os/text.h"
#include "resources/strings/common.h"

namespace vantrell {
namespace {

int FindByStart(const ui::List& list, std::string_view typed) {
  for (int index = 0; index < list.Count(); ++index) {
    if (StartsWithNoCase(list.TextAt(index), typed)) return index;
  }
  return -1;
}

// Where an arrow or page key takes the caret. A page key goes to the first or last line shown,
// and from there a page on; an arrow key goes one entry on, or onto the lines shown when the caret
// lies beyond them.
int CaretAfterKey(ui::Key key, int caret, int top, int lines, int count) {
  const int last = std::min(top + lines - 1, count - 1);
  const bool shown = caret >= top && caret <= last;
  switch (key) {
    case ui::Key::kPageUp: return caret == top ? std::max(top - (lines - 1), 0) : top;
    case ui::Key::kPageDown: return caret == last ? std::min(last + lines - 1, count - 1) : last;
    case ui::Key::kUp: return shown ? std::max(caret - 1, 0) : std::clamp(caret, top, last);
    case ui::Key::kDown:
      return shown ? std::min(caret + 1, count - 1) : std::clamp(caret, top, last);
    default: return -1;
  }
}

}  // namespace

void MakeVirtualList(const ui::Edit& edit, const ui::List& list, ui::ListSource source,
                     ui::Action selectionChanged) {
  const auto showSelection = [=] {
    edit.SetText(list.SelectedText());
    edit.SelectAll();
    if (selectionChanged) selectionChanged();
  };
  list.On(ui::Notice::kCommand, showSelection);

  edit.On(ui::Notice::kCommand, [=, find = source.find] {
    const std::string typed = edit.Text();
    if (typed == "*" || typed == "?") return;
    const int found = find ? find(typed) : FindByStart(list, typed);
    if (found >= 0) list.Select(found);
  });

  const auto moveCaret = [=](const ui::KeyDown& key) {
    if (list.Count() == 0 || key.modifiers != 0) return false;
    const int lines = std::max(list.ClientRect().Height() / list.LineHeight(), 1);
    const int caret =
        CaretAfterKey(key.key, list.Selected(), std::max(list.TopIndex(), 0), lines, list.Count());
    if (caret < 0) return false;
    list.Select(caret);
    showSelection();
    return true;
  };
  edit.OnKeyInside(moveCaret);
  list.OnKeyInside(moveCaret);

  list.SetEmptyText(kStrNone);
  list.SetSource(std::move(source));
}

void SelectInVirtualList(const ui::Edit& edit, const ui::List& list, int index) {
  list.Select(index);
  edit.SetText(list.SelectedText());
  edit.SelectAll();
}

}  // namespace vantrell
