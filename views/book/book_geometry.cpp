#include "views/book/book_geometry.h"

#include "platform/ui/font.h"
#include "views/store/book_tabs.h"

namespace vantrell {
namespace {

// An entry's small bold type needs this much, however small the interface font is.
constexpr int kLeastCharWidth = 8;
constexpr int kLeastLineHeight = 17;

// Across, in half characters.
constexpr int kBookWidth = 144;
constexpr int kCoverOverhang = 1;
constexpr int kTabLeft = 1;
constexpr int kPageLeft = 5;
constexpr int kEntryLeft = 6;
constexpr int kEntryWidth = 60;
constexpr int kCornerWidth = 9;
constexpr int kSpine = kBookWidth / 2;

// Down, in sixths of a line.
constexpr int kLine = 6;
constexpr int kTitleHeight = 9;
constexpr int kCoverTop = 8;
constexpr int kPageTop = 11;
constexpr int kHeadBottom = 24;
constexpr int kEntryTop = 27;
constexpr int kPageBottom = 122;
constexpr int kCoverBottom = 126;
constexpr int kTabHeight = 7;

}  // namespace

BookGeometry::BookGeometry(ui::Size client, int entryLines, int entriesPerPage, ui::Point scroll)
    : cw_(std::max(ui::ScreenMetrics().averageWidth, kLeastCharWidth)),
      lh_(std::max(ui::ScreenMetrics().lineHeight, kLeastLineHeight)),
      client_(client),
      entryLines_(entryLines),
      entriesPerPage_(entriesPerPage) {
  const ui::Size needed = NeededSize();
  origin_ = {2 * cw_ + std::max(client.width - needed.width, 0) / 2 - scroll.x,
             lh_ + std::max(client.height - needed.height, 0) / 2 - scroll.y};
}

ui::Size BookGeometry::NeededSize() const {
  return {(kBookWidth / 2 + 4) * cw_, (kCoverBottom / kLine + 2) * lh_};
}

ui::Rect BookGeometry::Place(int left, int top, int right, int bottom) const {
  const ui::Rect rect{left * cw_ / 2, top * lh_ / kLine, right * cw_ / 2, bottom * lh_ / kLine};
  return rect.Moved(origin_.x, origin_.y);
}

ui::Rect BookGeometry::TitleBand() const {
  return {0, 0, client_.width, kTitleHeight * lh_ / kLine};
}

ui::Rect BookGeometry::Cover() const {
  return Place(-kCoverOverhang, kCoverTop, kBookWidth + kCoverOverhang, kCoverBottom);
}

ui::Rect BookGeometry::Page(BookSide side) const {
  return side == BookSide::kLeft ? Place(kPageLeft, kPageTop, kSpine, kPageBottom)
                                 : Place(kSpine, kPageTop, kBookWidth - kPageLeft, kPageBottom);
}

ui::Rect BookGeometry::PageHead(BookSide side) const {
  const int left = kEntryLeft + (side == BookSide::kLeft ? 0 : kSpine);
  return Place(left, kPageTop, left + kEntryWidth, kHeadBottom);
}

ui::Rect BookGeometry::Corner(BookSide side) const {
  const int left = side == BookSide::kLeft ? kPageLeft : kBookWidth - kPageLeft - kCornerWidth;
  return Place(left, kPageTop, left + kCornerWidth, kHeadBottom);
}

ui::Rect BookGeometry::Entry(int place) const {
  const int left = kEntryLeft + (place < entriesPerPage_ ? 0 : kSpine);
  const int top = kEntryTop + place % entriesPerPage_ * (entryLines_ + 1) * kLine;
  return Place(left, top, left + kEntryWidth, top + entryLines_ * kLine);
}

// With national letters each edge has 15 tabs; without, the right one has a tab more than the
// left and begins half a tab higher.
std::vector<BookTabPlace> BookGeometry::Tabs() const {
  const bool national = !NationalLetters().empty();
  const int onLeft = national ? kBookTabs / 2 : kLatinTabs / 2;
  std::vector<BookTabPlace> tabs;
  for (int tab = 0; tab < kBookTabs; ++tab) {
    if (!national && tab >= kLatinTabs && tab != kOtherTab) continue;
    const int place = static_cast<int>(tabs.size());
    const bool isLeft = place < onLeft;
    int top = ((isLeft ? place : place - onLeft) + (national ? 2 : 3)) * kTabHeight;
    if (!national && !isLeft) top -= kTabHeight / 2;
    const int left = isLeft ? kTabLeft : kBookWidth - kPageLeft;
    tabs.push_back({tab, isLeft ? BookSide::kLeft : BookSide::kRight,
                    Place(left, top, left + kPageLeft - kTabLeft, top + kTabHeight)});
  }
  return tabs;
}

}  // namespace vantrell
