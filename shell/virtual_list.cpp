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

int StepOf(const ui::List& list, ui::Key key) {
  const int page = std::max(list.ClientRect().Height() / list.LineHeight() - 1, 1);
  switch (key) {
    case ui::Key::kUp: return -1;
    case ui::Key::kDown: return 1;
    case ui::Key::kPageUp: return -page;
    case ui::Key::kPageDown: return page;
    default: return 0;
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

  edit.OnKeyInside([=](const ui::KeyDown& key) {
    const int step = StepOf(list, key.key);
    if (step == 0 || list.Count() == 0) return false;
    list.Select(std::clamp(list.Selected() + step, 0, list.Count() - 1));
    showSelection();
    return true;
  });

  list.SetEmptyText(kStrNone);
  list.SetSource(std::move(source));
}

}  // namespace vantrell
