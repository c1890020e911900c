#include "views/book/book_geometry.h"

#include "platform/ui/font.h"
#include "views/store/book_tabs.h"

namespace vantrell {
namespace {

constexpr int kBookChars = 71;
constexpr int kBookLines = 21;

}  // namespace

BookGeometry::BookGeometry(ui::Size client, int entryLines, int entriesPerPage, ui::Point scroll)
    : cw_(std::max(ui::ScreenMetrics().averageWidth, 1)),
      lh_(std::max(ui::ScreenMetrics().lineHeight, 1)),
      client_(client),
      entryLines_(entryLines),
      entriesPerPage_(entriesPerPage) {
  const ui::Size picture = PictureSize();
  origin_ = {std::max((client.width - picture.width) / 2, 0) - scroll.x,
             std::max((client.height - picture.height) / 2, 0) - scroll.y};
}

ui::Size BookGeometry::PictureSize() const {
  return {kBookChars * cw_, kBookLines * lh_};
}

ui::Size BookGeometry::NeededSize() const {
  return {PictureSize().width + cw_, PictureSize().height};
}

ui::Rect BookGeometry::Place(int left, int top, int right, int bottom) const {
  return ui::Rect{left, top, right, bottom}.Moved(origin_.x, origin_.y);
}

ui::Rect BookGeometry::TitleBand() const {
  return {0, 0, client_.width, 3 * lh_ / 2};
}

// From the top band, 4 lh / 3 down, to the bottom band's end, 8 lh / 3 + 2 below 18 lh - 1.
ui::Rect BookGeometry::Cover() const {
  return Place(cw_ / 2, 4 * lh_ / 3, kBookChars * cw_, 18 * lh_ + 1 + 8 * lh_ / 3);
}

// The rings stand at 67 cw / 2 + cw / 2 - 6, as far left of the middle between the writing areas
// as they reach to its right.
ui::Rect BookGeometry::Rings() const {
  const int left = 67 * cw_ / 2 + cw_ / 2 - 6;
  return Place(left, 2 * lh_, 72 * cw_ - left, 20 * lh_);
}

// Each sheet runs from its tab strip to the middle of the rings, from the page corners down to
// below its writing area.
ui::Rect BookGeometry::Sheet(BookSide side) const {
  const int spine = 36 * cw_;
  return side == BookSide::kLeft ? Place(2 * cw_ + cw_ / 2, 2 * lh_, spine, 20 * lh_)
                                 : Place(spine, 2 * lh_, 69 * cw_ + cw_ / 2 - 1, 20 * lh_);
}

ui::Rect BookGeometry::WritingArea(BookSide side) const {
  const int left = side == BookSide::kLeft ? 3 * cw_ : 39 * cw_;
  return Place(left, 9 * lh_ / 2, left + 30 * cw_, 39 * lh_ / 2);
}

ui::Rect BookGeometry::PageHead(BookSide side) const {
  const int left = 33 * cw_ / 2 + (side == BookSide::kLeft ? 0 : 34 * cw_);
  return Place(left, 2 * lh_ + 2, left + 5 * cw_, 15 * lh_ / 4);
}

ui::Rect BookGeometry::Corner(BookSide side) const {
  const int middle = side == BookSide::kLeft ? 4 * cw_ + cw_ / 2 : 67 * cw_ + cw_ / 2;
  return side == BookSide::kLeft ? Place(middle - lh_ / 2, 2 * lh_, middle + 3 * lh_ / 2, 4 * lh_)
                                 : Place(middle - 3 * lh_ / 2, 2 * lh_, middle + lh_ / 2, 4 * lh_);
}

ui::Rect BookGeometry::Entry(int place) const {
  const ui::Rect first = EntryLine(place, 0);
  return {first.left, first.top, first.right, first.top + entryLines_ * lh_};
}

// Line n of a page lies at (2n + 9) lh / 2; an entry takes its lines and one blank line.
ui::Rect BookGeometry::EntryLine(int place, int line) const {
  const int left = place < entriesPerPage_ ? 3 * cw_ : 39 * cw_;
  const int n = place % entriesPerPage_ * (entryLines_ + 1) + line;
  const int top = (2 * n + 9) * lh_ / 2;
  return Place(left, top, left + 30 * cw_, top + lh_);
}

// With national letters each edge has 15 tabs; without, the right one has a tab more than the
// left and begins half a line higher.
std::vector<BookTabPlace> BookGeometry::Tabs() const {
  const bool national = !NationalLetters().empty();
  const int onLeft = national ? kBookTabs / 2 : kLatinTabs / 2;
  const int first = national ? 2 : 3;
  std::vector<BookTabPlace> tabs;
  for (int tab = 0; tab < kBookTabs; ++tab) {
    if (!national && tab >= kLatinTabs && tab != kOtherTab) continue;
    const int place = static_cast<int>(tabs.size());
    const bool isLeft = place < onLeft;
    const int row = (isLeft ? place : place - onLeft) + first;
    const int lift = !national && !isLeft ? lh_ / 2 : 0;
    const int top = row * 7 * lh_ / 6 - lift;
    const int bottom = (row + 1) * 7 * lh_ / 6 - lift;
    const ui::Rect rect = isLeft ? Place(cw_ / 2, top, 2 * cw_ + cw_ / 2, bottom)
                                 : Place(69 * cw_ + cw_ / 2, top, 72 * cw_, bottom);
    const ui::Point letter{(isLeft ? cw_ : 70 * cw_) + origin_.x, top + 1 + origin_.y};
    tabs.push_back({tab, isLeft ? BookSide::kLeft : BookSide::kRight, rect, letter});
  }
  return tabs;
}

}  // namespace vantrell
