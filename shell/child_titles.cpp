// The titles of the child windows, and their list in the Window menu.
#include "engine/captions.h"
#include "engine/schema/class_table.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "resources/commands.h"
#include "resources/strings/shell.h"
#include "shell/child_windows.h"
#include "shell/hooks.h"
#include "shell/main_window.h"
#include "shell/menus.h"

namespace vantrell {
namespace {

// Windows of one kind show the same thing when they show the same saved view, or are all unsaved,
// or are item windows of the same category.
bool ShowSameThing(const ChildSlot& a, const ChildSlot& b) {
  if (a.kind != b.kind) return false;
  return IsItemKind(a.kind) ? a.Category() == b.Category() : a.viewSlot == b.viewSlot;
}

std::string MakeChildTitle(const ChildSlot& child) {
  std::string title(ChildKindName(child.kind));
  if (IsItemKind(child.kind)) {
    title += Format(" (%s)", GetClassEntry(child.Category()).name);
  } else if (IsViewKind(child.kind)) {
    title += Format(" (%s)", child.viewSlot == kNone ? kStrUnsavedViewTitle.str()
                                                     : shellHooks.viewName(child.viewSlot));
  }

  // Windows that show the same thing are numbered in the order in which they were opened.
  int alike = 0;
  int instance = 0;
  for (const ChildSlot* other : OpenChildren()) {
    if (!ShowSameThing(child, *other)) continue;
    ++alike;
    instance += other->serial <= child.serial;
  }
  return alike > 1 ? Format("%s:%d", title, instance) : title;
}

}  // namespace

void RetitleChildren() {
  std::vector<ChildSlot*> children = OpenChildren();
  for (const ChildSlot* child : children) child->frame.SetText(MakeChildTitle(*child));
  std::ranges::stable_sort(children, [](const ChildSlot* a, const ChildSlot* b) {
    return CollateNoCase(a->frame.Text(), b->frame.Text()) < 0;
  });

  std::vector<ui::MenuItem> items;
  for (int position = 1; const ChildSlot* child : children) {
    items.push_back(
        {kCmdFirstWindow + child->number, MakeNumberedMenuText(position++, child->frame.Text())});
  }
  PimMainWnd.SetMenuList(kMenuWindow, items);
  SetMainTitle();
}

void DetachViewSlot(ViewNum view) {
  for (ChildSlot* child : OpenChildren()) {
    if (!IsViewKind(child->kind) || child->viewSlot != view) continue;
    child->viewSlot = kNone;
    child->changed = kChangedNewView;
  }
  RetitleChildren();
}

}  // namespace vantrell
