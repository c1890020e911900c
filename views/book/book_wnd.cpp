#include "views/book/book_wnd.h"

#include "platform/os/match.h"
#include "platform/os/text.h"
#include "resources/messages/views.h"
#include "shell/child_windows.h"
#include "shell/messages.h"
#include "shell/scrolling.h"
#include "views/book/book_entry.h"
#include "views/book/book_layout.h"
#include "views/book/book_paint.h"
#include "views/window/obj_view_wnd.h"

namespace vantrell {
namespace {

using enum ui::Axis;

class BookWnd : public ObjViewWnd {
 public:
  using ObjViewWnd::ObjViewWnd;

  bool Proc(const ChildMsg& message) override {
    return Match(
               message, [&](const PIM_BUILDCHILD&) { Build(); },
               [&](const ui::Paint& paint) { Paint(paint.canvas); },
               [&](const ui::Resized&) { LayoutBookWnd(); },
               [&](const ui::Scrolled&) { pane().Invalidate(); },
               [&](const ui::KeyDown& key) { return OnKey(key); },
               [&](const ui::MouseDown& mouse) { OnClick(mouse.at); },
               [&](const ui::DoubleClick& mouse) { OnDoubleClick(mouse); }) ||
           ObjViewWnd::Proc(message);
  }

 private:
  BookGeometry Geometry(ui::Point scroll) const {
    return {pane().ClientRect().Extent(), CountBookLines(view().Book()), pages_.entriesPerPage(),
            scroll};
  }
  BookGeometry Geometry() const {
    return Geometry({pane().Scroll(kHorizontal).position, pane().Scroll(kVertical).position});
  }

  void Build() {
    ResizeChild(child_, Geometry().NeededSize());
    LayoutBookWnd();
    Load();
  }

  // A window smaller than the book scrolls over it; each bar that appears takes room from the
  // other axis, hence the second round.
  void LayoutBookWnd() {
    const BookGeometry geometry = Geometry();
    const ui::Size needed = geometry.NeededSize();
    for (const ui::Axis axis : {kVertical, kHorizontal, kVertical}) {
      const ui::Size client = pane().ClientRect().Extent();
      if (axis == kVertical) {
        SetScrollExtent(pane(), axis, needed.height, client.height, geometry.lineHeight());
      } else {
        SetScrollExtent(pane(), axis, needed.width, client.width, geometry.charWidth());
      }
    }
    pane().Invalidate();
  }

  bool CheckView() override {
    const int lines = CountBookLines(view().Book());
    if (lines > kBookPageLines) ShowPimMsg(kMsgTooManyBookLines, kBookPageLines, lines);
    return lines <= kBookPageLines;
  }

  void Arrange() override {
    pages_ = BookPages(category(), items_.order, BookEntriesPerPage(view().Book()));
  }

  void Select(int index) override {
    curIdx_ = index;
    spread_ = pages_.FindSpread(index);
    pane().Invalidate();
    if (index == kNone) return;
    // Where the entry lies in the whole book, which the scroll positions count in; the title band
    // covers the top of the window. Across, the outer edge of the entry's page comes with it.
    const BookGeometry unscrolled = Geometry({});
    const int place = index - pages_.First(spread_);
    const ui::Rect entry = unscrolled.Entry(place);
    ScrollIntoView(pane(), kVertical, entry.top - unscrolled.TitleBand().Height(), entry.bottom);
    if (place < pages_.entriesPerPage()) {
      ScrollIntoView(pane(), kHorizontal, 0, entry.right);
    } else {
      ScrollIntoView(pane(), kHorizontal, entry.left, unscrolled.NeededSize().width);
    }
  }

  // An empty tab opens too, and nothing is selected then.
  void Open(BookSpread spread) {
    Select(pages_.First(spread));
    spread_ = spread;
  }

  void SelectBookTab(int tab) {
    if (tab != spread_.tab) Open({tab, 0});
  }

  void TurnBookPage(bool forward) { Open(pages_.Turn(spread_, forward)); }

  void SelectNeighbour(bool forward) {
    const int count = items_.Count();
    if (curIdx_ == kNone) {
      TurnBookPage(forward);
    } else {
      Select((curIdx_ + (forward ? 1 : count - 1)) % count);
    }
  }

  bool EditLayout() override { return ShowBookLayoutDlg(view()); }

  // The entries are the same, only their pages are not: the selection and the open double page
  // stay, unless that page is now past the end of its tab.
  void ApplyLayout() override {
    child_.changed |= kChangedLayout;
    const BookSpread spread = spread_;
    Arrange();
    spread_ =
        spread.page > 0 && pages_.First(spread) == kNone ? pages_.FindSpread(curIdx_) : spread;
    LayoutBookWnd();
  }

  std::vector<FldNum> ShownFlds() const override {
    const BookLyt layout = view().Book();
    return {layout.fields.begin(), layout.fields.end()};
  }

  std::string ClipText() const override {
    return BookClipText({category(), CurItem()}, view().Book());
  }

  void Paint(ui::Canvas& canvas) const {
    PaintBook(canvas, {view(), items_, pages_, Geometry(), spread_, IsActive() ? curIdx_ : kNone});
  }

  bool OnKey(const ui::KeyDown& key) {
    if (key.Has(ui::kAlt) || key.Has(ui::kCtrl)) return false;
    switch (key.key) {
      case ui::Key::kLeft:
      case ui::Key::kRight: TurnBookPage(key.key == ui::Key::kRight); return true;
      case ui::Key::kUp:
      case ui::Key::kDown: SelectNeighbour(key.key == ui::Key::kDown); return true;
      default: return key.key != ui::Key::kSpace && TypeTab(key.typed);
    }
  }

  // With a national alphabet every character names a tab; without, only those that are on one.
  bool TypeTab(char typed) {
    const int tab = CharToTab(typed);
    if (typed == 0) return false;
    if (!NationalLetters().empty() || TabToChar(tab) == AnsiUpperChar(typed)) SelectBookTab(tab);
    return true;
  }

  int EntryAt(ui::Point at) const {
    const BookGeometry geometry = Geometry();
    for (int place = 0; place < pages_.Count(spread_); ++place) {
      if (geometry.Entry(place).Contains(at)) return pages_.First(spread_) + place;
    }
    return kNone;
  }

  // A book scrolled up passes under the title band, where it cannot be clicked.
  void OnClick(ui::Point at) {
    const BookGeometry geometry = Geometry();
    if (geometry.TitleBand().Contains(at)) return;
    for (const BookTabPlace& place : geometry.Tabs()) {
      if (place.rect.Contains(at)) SelectBookTab(place.tab);
    }
    if (geometry.Corner(BookSide::kLeft).Contains(at)) TurnBookPage(false);
    if (geometry.Corner(BookSide::kRight).Contains(at)) TurnBookPage(true);
    if (const int index = EntryAt(at); index != kNone) Select(index);
  }

  // Elsewhere it is a second click, so that pages can be turned quickly.
  void OnDoubleClick(const ui::MouseEvent& mouse) {
    if (mouse.button != ui::MouseButton::kLeft) return;
    if (Geometry().TitleBand().Contains(mouse.at)) {
      RunLayoutCommand();
    } else if (curIdx_ != kNone && EntryAt(mouse.at) == curIdx_) {
      OpenCurItem();
    } else {
      OnClick(mouse.at);
    }
  }

  BookPages pages_;
  BookSpread spread_;
};

}  // namespace

bool BOOKWNDPROC(ChildSlot& child, const ChildMsg& message) {
  return ViewWndProc<BookWnd>(child, message);
}

}  // namespace vantrell
