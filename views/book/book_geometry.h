// Where the parts of the open book lie in its window, all measured in the average character width
// (cw) and the line height (lh) of the interface font: the picture is 71 cw wide and 21 lh high.
#pragma once

#include <vector>

#include "platform/ui/geometry.h"

namespace vantrell {

enum class BookSide { kLeft, kRight };

struct BookTabPlace {
  int tab;
  BookSide side;
  ui::Rect rect;     // A click there opens the tab.
  ui::Point letter;  // Where its letter begins.
};

class BookGeometry {
 public:
  // The book is centred in the window. Where the window is too small for it, it starts at the
  // top left instead and `scroll` moves it by that much. Each entry has `entryLines` lines.
  BookGeometry(ui::Size client, int entryLines, int entriesPerPage, ui::Point scroll = {});

  int charWidth() const { return cw_; }
  int lineHeight() const { return lh_; }
  ui::Size PictureSize() const;
  // The picture with the tabs of the right edge, which stand out a character beyond it.
  ui::Size NeededSize() const;

  ui::Rect TitleBand() const;  // Across the top of the window, where the book passes under it.
  ui::Rect Cover() const;
  ui::Rect Sheet(BookSide side) const;  // The page, with its margins.
  ui::Rect Rings() const;               // The strip between the pages.
  ui::Rect WritingArea(BookSide side) const;
  ui::Rect PageHead(BookSide side) const;
  ui::Rect Corner(BookSide side) const;  // A click there turns the page.
  ui::Rect Entry(int place) const;       // Counted through the left page and then the right.
  ui::Rect EntryLine(int place, int line) const;
  std::vector<BookTabPlace> Tabs() const;

 private:
  ui::Rect Place(int left, int top, int right, int bottom) const;

  int cw_;
  int lh_;
  ui::Size client_;
  ui::Point origin_;
  int entryLines_;
  int entriesPerPage_;
};

}  // namespace vantrell
