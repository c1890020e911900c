/*
 * Prints a book view as pages of equal cells, filled row by row. The grid is worked out once for
 * the job and shared by its pages. Each page takes items from the front of the remaining list and
 * reports how many it took, and the next page starts after those. A page ends when its cells are
 * full or, with a page per letter, when the initial changes.
 */
#include "print/book/book_print.h"

#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "print/job/rules.h"
#include "resources/strings/views.h"
#include "views/book/book_entry.h"
#include "views/report/report_text.h"
#include "views/store/book_tabs.h"

namespace vantrell {
namespace {

constexpr int kEntryChars = 35;
constexpr int kHeaderLines = 4;  // With the page header or the letter tab; otherwise half.

struct BookGrid {
  int charWidth = 0;
  int lineHeight = 0;
  ui::Size cell;
  int columns = 1;
  int rows = 1;
  ui::Rect bounds;

  // Entries run across before they run down: with 3 columns, entry 4 lies in column 1 of row 1,
  // both counted from 0.
  ui::Rect Cell(int entry) const {
    return ui::Rect::At(bounds.TopLeft(), cell)
        .Moved(entry % columns * cell.width, entry / columns * cell.height);
  }
};

BookGrid CalcBookGrid(const PrtJob& job, const ViewPrint& print) {
  const ui::Rect& area = job.area();
  BookGrid grid{job.canvas().Metrics().averageWidth, job.canvas().Metrics().lineHeight};
  // The two extra lines here and the two extra characters in the cell's width pay for the inset in
  // PrintBookEntry().
  const int entryLines = CountBookLines(print.view.Book()) + 2;
  grid.cell = {std::min((kEntryChars + 2) * grid.charWidth, area.Width()),
               entryLines * grid.lineHeight};
  // With characters 10 wide a cell is 370 wide, so an area of 1000 holds 2 columns. An area
  // narrower than one cell becomes the cell's width and keeps one column.
  grid.columns = area.Width() / grid.cell.width;
  // Takes off the full header even when only half is left above the grid, so the row count doesn't
  // depend on the options. With 60 lines and 7 per entry, (60 - 4) / 7 gives 8 rows.
  grid.rows = std::max((area.Height() / grid.lineHeight - kHeaderLines) / entryLines, 1);
  const int above =
      job.includeTitle() || print.opts.pagePerLetter ? kHeaderLines : kHeaderLines / 2;
  const int width = grid.columns * grid.cell.width;
  // Centres the columns: 740 used of 1000 leaves 130 on either side.
  grid.bounds =
      ui::Rect::At(area.left + (area.Width() - width) / 2, area.top + above * grid.lineHeight,
                   width, grid.rows * grid.cell.height);
  return grid;
}

char InitialLetter(ClassNum category, ObjNum item) {
  // Reading through c_str() gives an empty name its terminating zero as first character.
  return AnsiUpperChar(GetObjName(category, item).c_str()[0]);
}

void DrawBookLetterTab(ui::Canvas& canvas, const BookGrid& grid, char letter) {
  const ui::Rect& below = grid.bounds;
  // Uses the line just above the grid, within the space that CalcBookGrid() leaves there.
  const ui::Rect tab{below.left, below.top - grid.lineHeight, below.right, below.top};
  PrintCentered(canvas, {tab.left, tab.top + kRuleWidth}, Format(kStrBookPageHead, letter),
                tab.Width());
  DrawPrtFrame(canvas, tab);
}

void DrawBookGrid(ui::Canvas& canvas, const BookGrid& grid) {
  const ui::Rect& bounds = grid.bounds;
  // The bounds are whole multiples of the cell, so the last rule falls exactly on the far edge.
  for (int x = bounds.left; x <= bounds.right; x += grid.cell.width) {
    DrawPrtRule(canvas, {x, bounds.top}, {x, bounds.bottom});
  }
  for (int y = bounds.top; y <= bounds.bottom; y += grid.cell.height) {
    DrawPrtRule(canvas, {bounds.left, y}, {bounds.right, y});
  }
}

void PrintBookEntry(ui::Canvas& canvas, const BookGrid& grid, const ui::Rect& cell, ObjRef item,
                    const BookLyt& layout) {
  const ui::Rect box = cell.Inset(grid.charWidth, grid.lineHeight);
  const std::string name = os::CutShownText(BookEntryName(item, layout), kEntryChars);
  PrintCut(canvas, box.TopLeft(), name, box.Width());
  int top = box.top + grid.lineHeight;
  for (int slot = 0; slot < kBookFlds; ++slot) {
    const FldNum field = layout.fields[slot];
    if (field == kNone) continue;
    // Only long text wraps; other fields get no limit here and are cut to the box when printed.
    const int wrapWidth = GetFldDesc(item.category, field).IsLongText() ? box.Width() : INT_MAX;
    const LineRule rule = CanvasLineRule(canvas, wrapWidth, layout.lines[slot]);
    for (int y = top; const std::string& line : BookFldLines(item, field, rule)) {
      PrintCut(canvas, {box.left, y}, line, box.Width());
      y += grid.lineHeight;
    }
    // Moves on by the lines reserved, not those printed, so a field stands at the same height in
    // each cell. One line of text in a field of 3 leaves two blank.
    top += layout.lines[slot] * grid.lineHeight;
  }
}

// Gives the number of the items that the page took.
int PrintBookPage(PrtJob& job, const ViewPrint& print, const BookGrid& grid,
                  std::span<const ObjNum> items) {
  const ClassNum category = print.view.category();
  const BookLyt layout = print.view.Book();
  const bool perLetter = print.opts.pagePerLetter && !items.empty();
  const char letter = perLetter ? InitialLetter(category, items.front()) : ' ';
  if (perLetter) DrawBookLetterTab(job.canvas(), grid, letter);
  if (print.opts.drawGrid) DrawBookGrid(job.canvas(), grid);

  int entry = 0;
  for (; entry < std::min<int>(grid.columns * grid.rows, std::ssize(items)); ++entry) {
    // Relies on items with the same initial standing together. The first item always matches its
    // own letter, so a page takes at least one and the job moves on.
    if (perLetter && InitialLetter(category, items[entry]) != letter) break;
    PrintBookEntry(job.canvas(), grid, grid.Cell(entry), {category, items[entry]}, layout);
  }
  return entry;
}

}  // namespace

bool PrintBookView(const ViewPrint& print) {
  return RunViewJob(print, [&](PrtJob& job) {
    // The font comes before the grid, which is measured with the canvas's current metrics.
    job.canvas().SetFont(MakePrtFont(print.opts.font));
    const BookGrid grid = CalcBookGrid(job, print);
    std::span<const ObjNum> items = print.items.order;
    int page = 0;
    // Runs at least once, so an empty view still prints a page.
    do {
      job.ShowPrtPage(++page);
      if (job.includeTitle()) job.PrintPageHeader(print.opts.title, page);
      items = items.subspan(PrintBookPage(job, print, grid, items));
    } while (job.EndPage() && !items.empty());
  });
}

}  // namespace vantrell
