// The Tagged Windows window.
#include "engine/items/obj_names.h"
#include "engine/query/filter_text.h"
#include "engine/schema/link_table.h"
#include "platform/os/code_page.h"
#include "resources/commands.h"
#include "resources/dialogs/tags.h"
#include "resources/messages/shell.h"
#include "resources/strings/tags.h"
#include "shell/child_windows.h"
#include "shell/dialogs.h"
#include "shell/hooks.h"
#include "shell/messages.h"
#include "shell/tag_slots.h"
#include "shell/tags.h"

namespace vantrell {
namespace {

using namespace res::tagged_windows;

// DetailOf passes this limit to CutShownText for filter descriptions and link texts. File names
// and item names are not cut.
constexpr size_t kMaxDetail = 52;

// The file name of the outline's path; a path without a folder is shown whole.
std::string OutlineFileName(const OutlineState& state) {
  // The path starts at this byte of the state and ends before the first zero byte.
  constexpr size_t kPathStart = 14;
  const std::string_view path = TextBeforeZero(ByteView(state).subspan(kPathStart));
  // When no separator is found, npos + 1 wraps round to 0, so substr returns the whole path.
  return std::string(path.substr(path.find_last_of("\\/") + 1));
}

// The order of the tests matters: an outline or a filter decides the text before the kind is
// looked at. For a connection list, the item member holds a link number, not an item number.
std::string DetailOf(const TagSlot& tag) {
  if (tag.outline) return OutlineFileName(*tag.outline);
  if (tag.filter) return os::CutShownText(MakeQualDesc(*tag.filter), kMaxDetail);
  if (tag.kind == ChildKind::kItemDetail) return GetObjDispName(tag.category, tag.item);
  if (tag.kind == kConnectionListKind) {
    return os::CutShownText(GetLinkPairText(tag.item), kMaxDetail);
  }
  if (tag.kind == kConnectedItemsKind) return GetObjName(tag.category, tag.item);
  return "";
}

// Rebuilds the rows and keeps the selection by slot number, because a row's index shifts when a
// tag above it goes.
void FillTagList(const ui::List& list) {
  const int selected = list.SelectedData();
  list.Clear();
  for (int slot = 0; slot < kMaxTags; ++slot) {
    const std::optional<TagSlot>& tag = TagSlots()[slot];
    // An empty slot gets the first index past the names, so the next line skips it together with
    // kinds that have no name.
    const size_t kind = tag ? static_cast<size_t>(tag->kind) : kTagKindNames.size();
    if (kind >= kTagKindNames.size() || kTagKindNames[kind].empty()) continue;
    list.Add(Format("%s\t: %s", kTagKindNames[kind], DetailOf(*tag)), slot);
  }
  // The slot that was selected may have been emptied; the first row is then selected instead.
  if (list.SelectData(selected) < 0) list.Select(0);
}

void ViewSelected(const ui::List& list) {
  if (!RequireSelection(list)) return;
  // A copy, which stays whole even if the slot is changed while the window opens.
  const TagSlot tag = *TagSlots()[list.SelectedData()];
  if (tag.kind == ChildKind::kItemDetail) {
    shellHooks.openObjDetailWnd({tag.category, tag.item});
  } else {
    // A tag without a filter opens a view on its category with no conditions set here.
    DISPLAYCHILDWINDOW({.kind = tag.kind,
                        .filter = tag.filter.value_or(QualRec{.category = tag.category}),
                        .viewSlot = tag.viewSlot});
  }
}

// The Cancel handler keeps a reference to the child slot, so the slot must outlive the dialog.
// Untagging does not refill the list here: UntagSlot broadcasts PIM_TAGSCHANGED, and MARKWNDPROC
// refills on that.
Dialog Build(ChildSlot& child) {
  const Dialog dlg = Dialog::CreateInside(child.client, kDialog);
  const ui::List list = dlg.List(kTags);
  FillTagList(list);
  list.SetFocus();
  dlg.On(kOk, [list] { ViewSelected(list); });
  dlg.OnDoubleClick(kTags, [list] { ViewSelected(list); });
  dlg.On(kUntag, [list] {
    if (RequireSelection(list)) UntagSlot(list.SelectedData());
    list.SetFocus();
  });
  dlg.On(kUntagAll, UntagAll);
  dlg.On(kCancel, [&child] { CloseChildWnd(child); });
  return dlg;
}

// True means that the command was dealt with, here by a message saying why not; other commands get
// false.
bool RefuseCommand(const ChildSlot& child, CommandId id) {
  if (id != kCmdPrint && id != kCmdTagWindow) return false;
  ShowPimMsg(id == kCmdPrint ? kMsgKindNotPrinted : kMsgKindNotTagged, ChildKindName(child.kind));
  return true;
}

}  // namespace

bool MARKWNDPROC(ChildSlot& child, const ChildMsg& message) {
  Dialog& dlg = child.Data<Dialog>();
  // Rows show names of items, fields and links, so changes to those refill the list just as
  // changes to the tags do.
  const auto refill = [&] { FillTagList(dlg.List(kTags)); };
  return Match(
      message, [&](const PIM_BUILDCHILD&) { dlg = Build(child); },
      [&](const PIM_COMMAND& command) { return RefuseCommand(child, command.id); },
      [&](const PIM_QUERYSTATE& query) { query.state.canPrint = true; },
      [&](const PIM_TAGSCHANGED&) { refill(); }, [&](const PIM_ITEMCHANGED&) { refill(); },
      [&](const PIM_ITEMRENAMED&) { refill(); }, [&](const PIM_ITEMSCHANGED&) { refill(); },
      [&](const PIM_FIELDCHANGED&) { refill(); }, [&](const PIM_LINKCHANGED&) { refill(); },
      [&](const PIM_CLASSDEFCHANGED&) { refill(); });
}

}  // namespace vantrell
