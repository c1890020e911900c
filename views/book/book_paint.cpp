#include "views/book/book_paint.h"

#include "platform/os/format.h"
#include "resources/strings/views.h"
#include "views/book/book_entry.h"
#include "views/report/report_text.h"
#include "views/window/obj_view_wnd.h"

namespace vantrell {
namespace {

using enum BookSide;
using ui::Role;
using ui::SystemColor;

// The binder keeps its own colours under any theme; its pages are the window's.
constexpr ui::Color kLeather{38, 66, 98};
constexpr ui::Color kSteel{150, 156, 164};

constexpr int kRings = 6;
constexpr int kRingThickness = 6;
constexpr int kEntrySize = 80;

// The host's fixed-pitch face in bold, its lines `height` pixels high.
ui::Font HeadFont(int height) {
  constexpr int kReference = 1000;
  ui::Font font{ui::FixedFont().face, kReference, true};
  font.size = std::max(kReference * height / std::max(ui::ScreenMetrics(font).height, 1), 1);
  while (font.size > 1 && ui::ScreenMetrics(font).height > height) --font.size;
  return font;
}

// Each tab is a card at the outer edge of its page, the open one in the page's colour. Its letter,
// in the fixed font, is black, or grey when the tab has no entries.
void DrawTabs(ui::Canvas& canvas, const BookScene& scene) {
  canvas.SetFont(ui::FixedFont());
  for (const auto& [tab, side, card, letter] : scene.geometry.Tabs()) {
    canvas.Fill(card, SystemColor(tab == scene.spread.tab ? Role::kWindow : Role::kFace));
    canvas.Outline(card, {SystemColor(Role::kShadow)});
    canvas.SetTextColor(scene.pages.HasEntries(tab) ? ui::kBlack : SystemColor(Role::kGreyText));
    canvas.Text(letter, std::string(1, TabToChar(tab)));
  }
}

void DrawSheet(ui::Canvas& canvas, const BookGeometry& geometry, BookSide side) {
  const ui::Rect sheet = geometry.Sheet(side);
  canvas.Fill(sheet, SystemColor(Role::kWindow));
  canvas.Outline(sheet, {SystemColor(Role::kShadow)});
  canvas.Fill(geometry.WritingArea(side), SystemColor(Role::kWindow));
}

// The outer top corner of each page is folded over, where a click turns it.
void DrawCorner(ui::Canvas& canvas, const BookGeometry& geometry, BookSide side) {
  const ui::Rect corner = geometry.Corner(side);
  const int outer = side == kLeft ? corner.left : corner.right;
  const int inner = side == kLeft ? corner.right : corner.left;
  const std::array<ui::Point, 3> flap{
      {{outer, corner.top}, {inner, corner.top}, {outer, corner.bottom}}};
  canvas.FillPolygon(flap, SystemColor(Role::kFace));
  canvas.Line(flap[1], flap[2], {SystemColor(Role::kShadow)});
}

void DrawRings(ui::Canvas& canvas, const BookGeometry& geometry) {
  const ui::Rect strip = geometry.Rings();
  for (int ring = 0; ring < kRings; ++ring) {
    const int y = strip.top + strip.Height() * (2 * ring + 1) / (2 * kRings);
    for (const int x : {strip.left + kRingThickness, strip.right - kRingThickness}) {
      canvas.FillEllipse(ui::Rect{x, y, x, y}.Inset(1 - kRingThickness / 2, 1 - kRingThickness),
                         Mix(kLeather, ui::kBlack, 30));
    }
    canvas.Fill({strip.left + kRingThickness, y - kRingThickness / 2, strip.right - kRingThickness,
                 y + kRingThickness / 2},
                kSteel);
  }
}

void DrawPageHead(ui::Canvas& canvas, const BookScene& scene, BookSide side) {
  canvas.SetFont(HeadFont(3 * scene.geometry.lineHeight() / 2));
  canvas.SetTextColor(SystemColor(Role::kText));
  canvas.Text(scene.geometry.PageHead(side), Format(kStrBookPageHead, TabToChar(scene.spread.tab)),
              ui::kAlignCenter);
}

// The name on the entry's first line, then each field on its own lines, and a rule in the middle
// of the blank line below unless the entry fills its page.
void DrawBookEntry(ui::Canvas& canvas, const BookScene& scene, int index, int place) {
  const BookGeometry& geometry = scene.geometry;
  const BookLyt layout = scene.view.Book();
  const ObjRef item{scene.view.category(), scene.items.At(index)};
  const ui::Rect box = geometry.Entry(place);
  const bool highlighted = index == scene.highlighted;
  if (highlighted) canvas.Fill(box, SystemColor(Role::kHighlight));
  canvas.SetTextColor(SystemColor(highlighted ? Role::kHighlightText : Role::kText));

  int line = 0;
  canvas.Text(geometry.EntryLine(place, line++), BookEntryName(item, layout));
  for (int i = 0; i < kBookFlds; ++i) {
    if (layout.fields[i] == kNone) continue;
    std::vector<std::string> texts =
        BookFldLines(item, layout.fields[i], CanvasLineRule(canvas, box.Width(), layout.lines[i]));
    texts.resize(layout.lines[i]);
    for (const std::string& text : texts) canvas.Text(geometry.EntryLine(place, line++), text);
  }
  if (CountBookLines(layout) < kBookPageLines) {
    canvas.Fill(ui::Rect::At({box.left, box.bottom + geometry.lineHeight() / 2}, {box.Width(), 1}),
                SystemColor(Role::kText));
  }
}

}  // namespace

void PaintBook(ui::Canvas& canvas, const BookScene& scene) {
  const BookGeometry& geometry = scene.geometry;
  canvas.Fill(geometry.Cover(), kLeather);
  DrawTabs(canvas, scene);
  for (const BookSide side : {kLeft, kRight}) {
    DrawSheet(canvas, geometry, side);
    DrawCorner(canvas, geometry, side);
    DrawPageHead(canvas, scene, side);
  }
  DrawRings(canvas, geometry);

  canvas.SetFont({kStrBookFace.str(), kEntrySize, true});
  for (int place = 0; place < scene.pages.Count(scene.spread); ++place) {
    DrawBookEntry(canvas, scene, scene.pages.First(scene.spread) + place, place);
  }
  // Last, so that a book scrolled up passes under it.
  DrawViewTitle(canvas, geometry.TitleBand(), scene.view.filter, {});
}

}  // namespace vantrell
