#include "views/book/book_paint.h"

#include "platform/os/format.h"
#include "resources/strings/views.h"
#include "views/book/book_entry.h"
#include "views/report/report_text.h"
#include "views/window/obj_view_wnd.h"

namespace vantrell {
namespace {

using enum BookSide;

// A book keeps its own colours under any theme.
constexpr ui::Color kLeather{38, 66, 98};
constexpr ui::Color kPaper{253, 251, 244};
constexpr ui::Color kPaperEdge{205, 198, 180};
constexpr ui::Color kTabCard{232, 224, 203};
constexpr ui::Color kInk{28, 30, 36};
constexpr ui::Color kSoftInk{92, 96, 104};
constexpr ui::Color kFadedInk{176, 168, 150};
constexpr ui::Color kSteel{150, 156, 164};

constexpr int kCoverRadius = 10;
constexpr int kTabRadius = 4;
constexpr int kSheetsBelow = 2;
constexpr int kRings = 6;
constexpr int kRingThickness = 6;
constexpr int kEntrySize = 80;

void DrawCover(ui::Canvas& canvas, const ui::Rect& cover) {
  const ui::Color desk = ui::SystemColor(ui::Role::kWindow);
  canvas.FillRounded(cover.Moved(1, 3).Inset(-1, 0), kCoverRadius, Mix(desk, ui::kBlack, 18));
  canvas.FillRounded(cover, kCoverRadius, kLeather);
  const ui::Pen stitches{Mix(kLeather, ui::kWhite, 30), 1, ui::Pen::kDashed};
  canvas.Outline(cover.Inset(3, 3), stitches, kCoverRadius - 2);
}

// Each tab is a card whose inner end lies under the page.
void DrawTabs(ui::Canvas& canvas, const BookScene& scene) {
  canvas.SetFont({.size = kEntrySize, .bold = true});
  for (const auto& [tab, side, rect] : scene.geometry.Tabs()) {
    const ui::Rect card = rect.Union(rect.Moved(side == kLeft ? kTabRadius : -kTabRadius, 0));
    const ui::Color color = tab == scene.spread.tab ? ui::kWhite : kTabCard;
    canvas.FillRounded({card.left, card.top, card.right, card.bottom - 1}, kTabRadius, color);
    canvas.SetTextColor(scene.pages.HasEntries(tab) ? kInk : kFadedInk);
    canvas.Text(rect, std::string(1, TabToChar(tab)), ui::kAlignCenter | ui::kAlignMiddle);
  }
}

void DrawSheet(ui::Canvas& canvas, const BookGeometry& geometry, BookSide side) {
  const ui::Rect page = geometry.Page(side);
  for (int sheet = kSheetsBelow; sheet >= 0; --sheet) {
    canvas.Fill(page.Moved(0, 2 * sheet), kPaperEdge);
    canvas.Fill(page.Moved(0, 2 * sheet).Inset(1, 1), kPaper);
  }
  const ui::Color shade = Mix(kPaper, kPaperEdge, 80);
  const int gutter = 3 * geometry.charWidth();
  ui::Rect fold = page.Inset(1, 1);
  if (side == kLeft) {
    fold.left = fold.right - gutter;
    canvas.FillGradient(fold, kPaper, shade, true);
  } else {
    fold.right = fold.left + gutter;
    canvas.FillGradient(fold, shade, kPaper, true);
  }
}

// A dog-ear at the outer top corner shows where the page is turned.
void DrawDogEar(ui::Canvas& canvas, const BookGeometry& geometry, BookSide side) {
  const ui::Rect page = geometry.Page(side);
  const int size = geometry.lineHeight() * 4 / 3;
  const ui::Point corner{side == kLeft ? page.left : page.right, page.top};
  const ui::Point along = corner + ui::Point{side == kLeft ? size : -size, 0};
  const ui::Point down = corner + ui::Point{0, size};
  const ui::Point tip{along.x, down.y};
  canvas.FillPolygon(std::array{corner, along, down}, kPaperEdge);
  canvas.FillPolygon(std::array{along, tip, down}, kTabCard);
  canvas.Line(along, tip, {kPaperEdge});
  canvas.Line(tip, down, {kPaperEdge});
}

void DrawRings(ui::Canvas& canvas, const BookGeometry& geometry) {
  const ui::Rect page = geometry.Page(kLeft);
  const int reach = geometry.charWidth() * 7 / 4;
  for (int ring = 0; ring < kRings; ++ring) {
    const int y = page.top + page.Height() * (2 * ring + 1) / (2 * kRings);
    for (const int x : {page.right - reach, page.right + reach}) {
      canvas.FillEllipse(ui::Rect{x, y, x, y}.Inset(1 - kRingThickness, 1 - kRingThickness),
                         Mix(kLeather, ui::kBlack, 30));
    }
    const ui::Rect wire =
        ui::Rect{page.right, y, page.right, y}.Inset(-reach - 1, -kRingThickness / 2);
    canvas.FillRounded(wire, kRingThickness / 2, kSteel);
    canvas.FillRounded(wire.Inset(3, 2).Moved(0, -1), 1, Mix(kSteel, ui::kWhite, 80));
  }
}

void DrawPageHead(ui::Canvas& canvas, const BookScene& scene, BookSide side) {
  canvas.SetFont({.size = ui::UiFont().size * 3 / 2, .bold = true});
  canvas.SetTextColor(kLeather);
  canvas.Text(scene.geometry.PageHead(side), Format(kStrBookPageHead, TabToChar(scene.spread.tab)),
              ui::kAlignCenter | ui::kAlignBottom);
}

void DrawBookFields(ui::Canvas& canvas, ObjRef item, const BookLyt& layout, ui::Rect line) {
  for (int i = 0; i < kBookFlds; ++i) {
    if (layout.fields[i] == kNone) continue;
    std::vector<std::string> texts =
        BookFldLines(item, layout.fields[i], CanvasLineRule(canvas, line.Width(), layout.lines[i]));
    texts.resize(layout.lines[i]);
    for (const std::string& text : texts) {
      line = line.Moved(0, line.Height());
      if (!text.empty()) canvas.Text(line, text, ui::kAlignMiddle);
    }
  }
}

void DrawBookEntry(ui::Canvas& canvas, const BookScene& scene, int index, const ui::Rect& box) {
  const BookLyt layout = scene.view.Book();
  const ObjRef item{scene.view.category(), scene.items.At(index)};
  const int lineHeight = scene.geometry.lineHeight();
  const bool highlighted = index == scene.highlighted;
  const ui::Color onHighlight = ui::SystemColor(ui::Role::kHighlightText);
  if (highlighted) {
    canvas.FillRounded(box.Inset(0, -2), kTabRadius, ui::SystemColor(ui::Role::kHighlight));
  }

  const ui::Rect line =
      ui::Rect::At(box.left, box.top, box.Width(), lineHeight).Inset(scene.geometry.charWidth(), 0);
  canvas.SetTextColor(highlighted ? onHighlight : kInk);
  canvas.Text(line, BookEntryName(item, layout), ui::kAlignMiddle | ui::kEllipsis);
  canvas.SetTextColor(highlighted ? onHighlight : kSoftInk);
  DrawBookFields(canvas, item, layout, line);
  if (CountBookLines(layout) < kBookPageLines) {
    canvas.Fill(ui::Rect::At(line.left, box.bottom + lineHeight / 2, line.Width(), 1), kTabCard);
  }
}

}  // namespace

void PaintBook(ui::Canvas& canvas, const BookScene& scene) {
  const BookGeometry& geometry = scene.geometry;
  DrawCover(canvas, geometry.Cover());
  DrawTabs(canvas, scene);
  for (const BookSide side : {kLeft, kRight}) {
    DrawSheet(canvas, geometry, side);
    DrawDogEar(canvas, geometry, side);
    DrawPageHead(canvas, scene, side);
  }
  DrawRings(canvas, geometry);

  canvas.SetFont({kStrBookFace.str(), kEntrySize, true});
  for (int place = 0; place < scene.pages.Count(scene.spread); ++place) {
    DrawBookEntry(canvas, scene, scene.pages.First(scene.spread) + place, geometry.Entry(place));
  }
  // Last, so that a book scrolled up passes under it.
  DrawViewTitle(canvas, geometry.TitleBand(), scene.view.filter, {});
}

}  // namespace vantrell
