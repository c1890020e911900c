// Paints a Book window: a ring binder with letter tabs, open at one double page.
#pragma once

#include "platform/ui/canvas.h"
#include "views/book/book_geometry.h"
#include "views/store/book_tabs.h"
#include "views/store/view_items.h"

namespace vantrell {

struct BookScene {
  const ViewRec& view;
  const ViewItems& items;
  const BookPages& pages;
  BookGeometry geometry;
  BookSpread spread;
  int highlighted = kNone;
};

void PaintBook(ui::Canvas& canvas, const BookScene& scene);

}  // namespace vantrell
