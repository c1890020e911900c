// Where the parts of the open book lie in its window. All is measured in the characters and
// lines of the interface font: the book is 72 of the one wide and 21 of the other high.
#pragma once

#include <vector>

#include "platform/ui/geometry.h"

namespace vantrell {

enum class BookSide { kLeft, kRight };

struct BookTabPlace {
  int tab;
  BookSide side;
  ui::Rect rect;
};

class BookGeometry {
 public:
  // The book is centred below the title band. Where the window is too small for it, it starts at
  // the top left instead and `scroll` moves it by that much. Each entry has `entryLines` lines.
  BookGeometry(ui::Size client, int entryLines, int entriesPerPage, ui::Point scroll = {});

  int charWidth() const { return cw_; }
  int lineHeight() const { return lh_; }
  ui::Size NeededSize() const;

  ui::Rect TitleBand() const;
  ui::Rect Cover() const;
  ui::Rect Page(BookSide side) const;
  ui::Rect PageHead(BookSide side) const;
  ui::Rect Corner(BookSide side) const;  // A click there turns the page.
  ui::Rect Entry(int place) const;       // Counted through the left page and then the right.
  std::vector<BookTabPlace> Tabs() const;

 private:
  // In halves of a character and sixths of a line.
  ui::Rect Place(int left, int top, int right, int bottom) const;

  int cw_;
  int lh_;
  ui::Size client_;
  ui::Point origin_;
  int entryLines_;
  int entriesPerPage_;
};

}  // namespace vantrell
