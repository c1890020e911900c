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

// Unsaved views are told apart by their categories, as their titles are.
bool ShowSameThing(const ChildSlot& a, const ChildSlot& b) {
  if (a.kind != b.kind) return false;
  const bool sameCategory = a.Category() == b.Category();
  if (IsItemKind(a.kind)) return sameCategory;
  return a.viewSlot == b.viewSlot && (a.viewSlot != kNone || sameCategory);
}

// An unsaved view goes by its category, the name that the question on closing it gives too.
std::string ViewTitleName(const ChildSlot& child) {
  if (child.viewSlot != kNone) return shellHooks.viewName(child.viewSlot);
  const std::string& category = GetClassEntry(child.Category()).name;
  return category.empty() ? kStrUnsavedViewTitle.str() : category;
}

std::string MakeChildTitle(const ChildSlot& child) {
  std::string title(ChildKindName(child.kind));
  if (IsItemKind(child.kind)) {
    title += Format(" (%s)", GetClassEntry(child.Category()).name);
  } else if (IsViewKind(child.kind)) {
    title += Format(" (%s)", ViewTitleName(child));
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
