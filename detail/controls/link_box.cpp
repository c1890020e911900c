// The control of a connection field: the connected items one at a time, or in a list when the
// form gives it several lines, and buttons for the picker and for adding a connected item.
#include <algorithm>

#include "detail/controls/control_kinds.h"
#include "detail/controls/link_picker.h"
#include "detail/item_windows.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/link_table.h"
#include "platform/os/text.h"
#include "platform/ui/canvas.h"
#include "resources/pictures/item_window.h"
#include "resources/strings/common.h"
#include "resources/strings/item_window.h"

namespace vantrell {
namespace {

using ui::Key;
using ui::Rect;

constexpr ui::Size kButtonSize{23, 23};
constexpr int kArrowWidth = 16;
constexpr int kArrowIconSize = 10;
constexpr int kButtonIconSize = 16;
constexpr int kGap = 2;
constexpr int kTextInset = 5;
constexpr int kCornerRadius = 2;
constexpr int kPagesPerList = 5;

// Works in one of two layouts, chosen once in the constructor. With several lines list_ exists and
// up_, down_ and textArea_ stay empty; with one line it is the other way round, and the pane
// paints the entry itself. Much of the code calls list_, up_ and down_ without asking which layout
// is in use, and so relies on empty handles taking such calls quietly.
class LinkBox : public FldControl {
 public:
  explicit LinkBox(const FldSite& site)
      : FldControl(site), target_(GetLinkDef(site.Desc().link).target) {
    window_ = ui::Pane::Create(site.sheet, site.Bounds());
    window_.SetColors(std::nullopt, FormBackground(site.form.header));
    window_.OnEvent([this](const ui::Event& event) { return DIAMONDWNDPROC(event); });
    window_.OnKeyInside([this](const ui::KeyDown& key) { return HandleKey(key); });
    const Rect client = Rect::At({}, site.Bounds().Extent());
    if (site.Placement().size.height > 1) {
      LayoutList(client);
    } else {
      LayoutSingle(client);
    }
    // Must follow the layout, because FocusTarget() depends on whether list_ was made.
    site_.TellOfFocus(FocusTarget());
  }

  // The picker lies in a pop-up of its own, and its callback holds `this`, so it must not outlive
  // the control.
  ~LinkBox() override { picker_.Parent().Destroy(); }

  void Show() override {
    std::vector<ObjNum> items = GetObjsInOrder(target_, site_.draft.Links(site_.field));
    // Keeps the user's place when the items are the same as before and goes back to the first
    // entry when they differ. The comparison and Shown() need the old items_, so both come before
    // the move.
    const int shown = items == items_ ? Shown() : 0;
    items_ = std::move(items);
    list_.Reload();
    picker_.Reload();
    ShowEntry(shown);
    pick_.Check(static_cast<bool>(picker_));
    add_.Check(site_.events.isAddingLinkedObj(site_.field));
  }

  std::vector<ui::Window> TabStops() const override { return {FocusTarget()}; }

 private:
  ui::Window FocusTarget() const { return list_ ? ui::Window(list_) : window_; }
  // Never 0: without items there is still one entry, which reads kStrNone. ShowEntry() thus has a
  // valid range to clamp to, and NextEntryStartingWith() never divides by zero.
  int Count() const { return std::max(static_cast<int>(items_.size()), 1); }
  // In a list the user moves the selection without shown_ hearing of it, so the list itself is
  // asked. A list with no selection counts as showing entry 0.
  int Shown() const { return list_ ? std::max(list_.Selected(), 0) : shown_; }

  std::string FIELDLINKCALLBACK(int index) const {
    return index < std::ssize(items_) ? GetObjDispName(target_, items_[index]) : kStrNone.str();
  }

  ui::Button AddButton(const Rect& at, ui::Icon icon, const String& tip, ui::Action pressed) {
    const ui::Button button = ui::Button::Create(window_, at, ui::Button::kTool);
    button.SetIcon(icon, at.Width() == kArrowWidth ? kArrowIconSize : kButtonIconSize);
    button.SetToolTip(tip);
    button.On(ui::Notice::kCommand, [this, pressed = std::move(pressed)] {
      // The focus returns to the control before the action runs. The other way round it would be
      // taken from the picker, which sets the focus to its own list when it opens.
      FocusTarget().SetFocus();
      pressed();
    });
    return button;
  }

  void AddPickAndAddButtons(ui::Point pickAt, ui::Point addAt) {
    pick_ = AddButton(Rect::At(pickAt, kButtonSize), kIconPickLinks, kStrPickLinksTip,
                      [this] { OpenPicker(); });
    add_ = AddButton(Rect::At(addAt, kButtonSize), kIconAddLink, kStrAddLinkTip,
                     [this] { AddLinkedObj(); });
    // The buttons are one way in among several. Keys and the mouse reach OpenPicker() and
    // AddLinkedObj() directly, so these test for read-only again.
    pick_.Enable(!site_.IsReadOnly());
    add_.Enable(!site_.IsReadOnly());
  }

  // Places everything from the right edge. In a client 200 wide the two buttons start at 154 and
  // 177, the arrows at 138, and the text ends at 136. Each arrow is 23 / 2 + 1 = 12 high, one
  // above the middle line and one below it.
  void LayoutSingle(const Rect& client) {
    const int middle = client.Center().y;
    const int top = middle - kButtonSize.height / 2;
    const int pickLeft = client.right - 2 * kButtonSize.width;
    const int arrowLeft = pickLeft - kArrowWidth;
    const int arrowHeight = kButtonSize.height / 2 + 1;
    textArea_ = {0, std::min(top, kGap), arrowLeft - kGap, client.bottom - kGap};
    up_ = AddButton(Rect::At(arrowLeft, middle - arrowHeight, kArrowWidth, arrowHeight),
                    kIconPreviousLink, kStrPreviousLinkTip, [this] { ShowEntry(shown_ - 1); });
    down_ = AddButton(Rect::At(arrowLeft, middle, kArrowWidth, arrowHeight), kIconNextLink,
                      kStrNextLinkTip, [this] { ShowEntry(shown_ + 1); });
    AddPickAndAddButtons({pickLeft, top}, {pickLeft + kButtonSize.width, top});
    // Without a list the pane itself is the FocusTarget(), so it has to be reachable by Tab.
    window_.SetTabStop(true);
  }

  void LayoutList(const Rect& client) {
    const int left = client.right - kButtonSize.width;
    list_ = ui::List::Create(window_, {0, 0, left - kGap, client.bottom});
    list_.SetFont(site_.ValueFont());
    list_.SetColors(site_.ValueColor(), std::nullopt);
    // The form's height seldom holds whole rows of the value font.
    list_.ShowWholeRows();
    ui::ListSource source;
    source.count = [this] { return Count(); };
    source.text = [this](int index) { return FIELDLINKCALLBACK(index); };
    list_.SetSource(std::move(source));
    list_.On(ui::Notice::kOpened, [this] { OpenLinkedObj(); });
    list_.OnEvent([this](const ui::Event& event) {
      return Match(event, [&](const ui::MouseDown& mouse) { return OpenPickerByMouse(mouse); });
    });
    AddPickAndAddButtons({left, 0}, {left, kButtonSize.height});
  }

  bool DIAMONDWNDPROC(const ui::Event& event) {
    return Match(
        event, [&](const ui::Paint& paint) { PaintShownEntry(paint.canvas); },
        [&](const ui::MouseDown& mouse) {
          FocusTarget().SetFocus();
          OpenPickerByMouse(mouse);
        },
        [&](const ui::DoubleClick& mouse) {
          if (textArea_.Contains(mouse.at)) OpenLinkedObj();
        });
  }

  void PaintShownEntry(ui::Canvas& canvas) const {
    if (list_) return;
    canvas.FillRounded(textArea_, kCornerRadius, ui::SystemColor(ui::Role::kWindow));
    const ui::Role edge = window_.HasFocus() ? ui::Role::kHighlight : ui::Role::kBorder;
    canvas.Outline(textArea_, {ui::SystemColor(edge)}, {2 * kCornerRadius, 2 * kCornerRadius});
    canvas.SetFont(site_.ValueFont());
    canvas.SetTextColor(site_.ValueColor());
    canvas.Text(textArea_.Inset(kTextInset, 0), FIELDLINKCALLBACK(shown_),
                ui::kAlignMiddle | ui::kEllipsis);
  }

  // Takes any index and clamps it, so callers may step past either end. With 3 entries the End key
  // asks for 3 and gets 2. The arrows are then enabled for the directions that are left.
  void ShowEntry(int index) {
    shown_ = std::clamp(index, 0, Count() - 1);
    list_.Select(shown_);
    up_.Enable(shown_ > 0);
    down_.Enable(shown_ < Count() - 1);
    window_.Invalidate();
  }

  bool HandleKey(const ui::KeyDown& key) {
    // Must be asked first: Alt+Right adds an item, and the test for the right arrow below would
    // take it for opening the picker.
    if (IsAddLinkKey(key)) {
      AddLinkedObj();
    } else if (key.key == Key::kRight || (key.key == Key::kDown && key.Has(ui::kAlt))) {
      OpenPicker();
    } else if (key.key == Key::kLeft) {
      OpenLinkedObj();
    } else {
      // A list moves its own selection, so with one these keys are reported as not handled.
      const int entry = list_ ? kNone : EntryForKey(key);
      if (entry != kNone) ShowEntry(entry);
      return entry != kNone;
    }
    return true;
  }

  int EntryForKey(const ui::KeyDown& key) const {
    // A page is a fifth of the entries, but at least one: 23 entries move by 4, and 3 entries by
    // 1.
    const int page = std::max(Count() / kPagesPerList, 1);
    switch (key.key) {
      case Key::kUp: return std::max(shown_ - 1, 0);
      case Key::kDown: return shown_ + 1;
      case Key::kPageUp: return std::max(shown_ - page, 0);
      case Key::kPageDown: return shown_ + page;
      case Key::kHome: return 0;
      case Key::kEnd: return Count();
      default:
        return key.typed != 0 && !key.Has(ui::kAlt) ? NextEntryStartingWith(key.typed) : kNone;
    }
  }

  // Starts behind the shown entry and wraps round, so typing the same letter again walks through
  // all entries that begin with it. With entry 3 of 5 shown it tries 4, 0, 1, 2 and at last 3
  // itself. Without a match the shown entry stays.
  int NextEntryStartingWith(char first) const {
    for (int step = 1; step <= Count(); ++step) {
      const int index = (shown_ + step) % Count();
      if (StartsWithNoCase(FIELDLINKCALLBACK(index), {&first, 1})) return index;
    }
    return shown_;
  }

  void OpenLinkedObj() const {
    // The kStrNone entry has no item behind it, and indexing items_ for it would run past the end.
    if (!items_.empty()) OpenObjDetailWnd({target_, items_[Shown()]});
  }

  void AddLinkedObj() {
    if (!site_.IsReadOnly()) site_.events.addLinkedObj(site_.field);
    Show();
  }

  // True for the right button alone, so that other clicks in the list are not reported as handled
  // and can still select a row.
  bool OpenPickerByMouse(const ui::MouseDown& mouse) {
    if (mouse.button == ui::MouseButton::kRight) OpenPicker();
    return mouse.button == ui::MouseButton::kRight;
  }

  void OpenPicker() {
    // picker_ tells whether a picker is open. Nothing resets it, so it has to test as empty once
    // its window has been destroyed.
    if (picker_ || site_.IsReadOnly()) return;
    // Spans from the control's left edge to the pick button, with no height, at the control's top.
    // The picker therefore covers the shown items but starts out no wider than needed.
    const Rect anchor = Rect::At(window_.ToScreen({}), {pick_.Bounds().left, 0});
    picker_ = OpenLinkBox(
        anchor, target_, site_.draft.Links(site_.field),
        [this](const ObjSet& marked, const ui::KeyDown& key) { TakeMarks(marked, key); });
    pick_.Check(true);
  }

  // Runs when the picker closes, by whatever way. The focus comes back first, so that a Tab which
  // closed the picker moves on from this control. Links are set when the marks differ, so looking
  // without changing causes no edit. Adding comes last, on top of the links just taken.
  void TakeMarks(const ObjSet& marked, const ui::KeyDown& key) {
    // The control's window may be gone by the time the picker reports.
    if (!window_) return;
    FocusTarget().SetFocus();
    if (marked != site_.draft.Links(site_.field)) site_.events.setLinks(site_.field, marked);
    Show();
    if (key.key == Key::kTab) site_.events.tab(key.Has(ui::kShift));
    if (IsAddLinkKey(key)) AddLinkedObj();
  }

  const ClassNum target_;
  std::vector<ObjNum> items_;  // In name order.
  // The entry painted in the one-line layout; with a list, Shown() goes by the list's selection
  // instead.
  int shown_ = 0;
  Rect textArea_;
  ui::List list_;    // Only with several lines,
  ui::Button up_;    // and these
  ui::Button down_;  // only with one.
  ui::Button pick_;
  ui::Button add_;
  ui::List picker_;
};

}  // namespace

std::shared_ptr<FldControl> CreateLinkBox(const FldSite& site) {
  return std::make_shared<LinkBox>(site);
}

}  // namespace vantrell
