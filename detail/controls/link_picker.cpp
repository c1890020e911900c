/*
 * Opens a pop-up with a list of a category's items and hands the marked ones to a callback when it
 * closes. The state of one picker lives in a shared Picker that the pop-up keeps, and the list's
 * source and the event handlers refer to it. Toggling a row changes the marks there and nowhere
 * else; the caller learns of them through `done`, together with the key that closed the picker.
 */
#include "detail/controls/link_picker.h"

#include <algorithm>

#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "platform/os/match.h"
#include "resources/strings/common.h"

namespace vantrell {
namespace {

using ui::Key;

constexpr int kPickerLines = 15;
constexpr int kPickerChars = 44;

struct Picker {
  ui::Pane popup;
  ui::List list;
  ClassNum category;
  ObjSet marked;
  LinkPickerDone done;

  ObjNum ItemAt(int index) const { return GetNthObj(category, index); }
};

// The functions hold a reference to the picker, which therefore must stay in place for as long as
// the list asks them. Toggling is an exclusive or with a set of one: {3, 5} with 5 gives {3}, and
// once more gives {3, 5}.
ui::ListSource ItemsOf(Picker& picker) {
  return {
      .count = [&] { return GetObjOrderCount(picker.category); },
      .text = [&](int index) { return GetObjDispName(picker.category, picker.ItemAt(index)); },
      .checked = [&](int index) { return picker.marked.Has(picker.ItemAt(index)); },
      .toggle = [&](int index) { picker.marked ^= ObjSet{picker.ItemAt(index)}; },
      .find =
          [&](std::string_view typed) {
            // Names are matched by their start alone, and these would match any.
            if (typed.ends_with('*') || typed.ends_with('?')) return -1;
            const ObjNum selected = picker.ItemAt(picker.list.Selected());
            return GetObjOrderPos(picker.category,
                                  FindObjByPrefix(picker.category, typed, selected));
          },
  };
}

// Drops marks whose items no longer exist: of {2, 7}, with 2 and 3 left in the category, {2} is
// reported. If the category's set cannot be had, the marks pass as they are.
void ApplyLinkBox(Picker& picker, const ui::KeyDown& key) {
  picker.popup.Destroy();
  // An agent or another program may have deleted items meanwhile.
  picker.done(picker.marked & GetClassObjSet(picker.category).value_or(picker.marked), key);
}

// Escape is among these, so it takes over the marks too and does not cancel. Tab and the adding
// key also close the picker, and the caller acts on them afterwards.
bool ClosesPicker(const ui::KeyDown& key) {
  return key.key == Key::kTab || key.key == Key::kEnter || key.key == Key::kEscape ||
         (key.key == Key::kUp && key.Has(ui::kAlt)) || IsAddLinkKey(key);
}

// Shortens the picker to its list's whole rows, so that no line is cut off at its bottom.
void ShowWholeRows(const ui::Pane& popup, const ui::List& list) {
  list.ShowWholeRows();
  const ui::Rect bounds = popup.Bounds();
  // Borders and the like, which the pop-up needs on top of the list's height. If the bounds are
  // 302 high and the client area 300, a list cut to 288 gives a pop-up of 290.
  const int frame = bounds.Height() - popup.ClientRect().Height();
  popup.Move(ui::Rect::At(bounds.TopLeft(), {bounds.Width(), list.Bounds().Height() + frame}));
}

}  // namespace

ui::List OpenLinkBox(const ui::Rect& anchor, ClassNum category, const ObjSet& marked,
                     LinkPickerDone done) {
  const ui::FontMetrics font = ui::ScreenMetrics();
  const ui::Size size{std::max(anchor.Width(), kPickerChars * font.averageWidth),
                      kPickerLines * font.lineHeight};
  const ui::Pane popup = ui::Pane::CreatePopup(ui::Rect::At(anchor.TopLeft(), size));
  const ui::List list = ui::List::Create(popup, popup.ClientRect());
  ShowWholeRows(popup, list);
  const auto kept = std::make_shared<Picker>(popup, list, category, marked, std::move(done));
  popup.Keep(kept);

  Picker& picker = *kept;
  popup.OnKeyInside([&picker](const ui::KeyDown& key) {
    if (ClosesPicker(key)) ApplyLinkBox(picker, key);
    return ClosesPicker(key);
  });
  popup.OnEvent([&picker](const ui::Event& event) {
    return Match(event, [&](const ui::Dismissed&) { ApplyLinkBox(picker, {}); });
  });
  list.SetId(kLinkPickerList);
  list.SetEmptyText(kStrNone);
  list.SetSource(ItemsOf(picker));
  // Needs the source set above, since the list has no rows before it.
  list.Select(0);
  list.SetFocus();
  return list;
}

bool IsAddLinkKey(const ui::KeyDown& key) {
  return key.typed == '+' || (key.key == Key::kRight && key.Has(ui::kAlt));
}

}  // namespace vantrell
