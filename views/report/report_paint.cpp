#include "views/report/report_paint.h"

#include "views/report/report_text.h"
#include "views/window/obj_view_wnd.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

constexpr int kArrowSize = 4;
constexpr int kSeparatorInset = 5;

class ReportPainter {
 public:
  ReportPainter(const ui::Paint& paint, const ReportScene& scene)
      : canvas_(paint.canvas), area_(paint.area), scene_(scene), grid_(scene.grid) {}

  void Paint() {
    const ui::Rect client = scene_.client;
    const ui::Point corner = grid_.area();
    DrawViewTitle(canvas_, {0, 0, client.right, grid_.titleBottom()}, scene_.view.filter,
                  grid_.metrics().title.font);
    if (grid_.HasHeadings()) DrawHeadings({0, grid_.titleBottom(), client.right, corner.y});
    DrawRows(area_.Intersection({corner.x, corner.y, client.right, client.bottom}));
    if (grid_.HasLabelColumn()) DrawLabelColumn({0, corner.y, corner.x, client.bottom});
  }

 private:
  // Calls back with the first entry of each row that meets a band.
  void ForEachRow(const ui::Rect& band, auto draw) const {
    for (int first = grid_.FirstEntryFrom(band.top, scene_.scroll);
         first < scene_.items.Count() && grid_.EntryRect(first, scene_.scroll).top < band.bottom;
         first += grid_.across()) {
      draw(first);
    }
  }

  // Calls back with each column, its measures and its box in an entry's cell.
  void ForEachCol(int index, auto draw) const {
    const ui::Rect cell = grid_.CellRect(index, scene_.scroll);
    for (size_t i = 0; i < grid_.layout().cols.size(); ++i) {
      const ReportColMetrics& metrics = grid_.metrics().cols[i];
      draw(grid_.layout().cols[i], metrics, metrics.box.Moved(cell.left, cell.top));
    }
  }

  void DrawBottomRule(const ui::Rect& rect, Role role) {
    canvas_.Fill({rect.left, rect.bottom - 1, rect.right, rect.bottom}, SystemColor(role));
  }

  void DrawHeadings(const ui::Rect& band) {
    const ReportFont& font = grid_.metrics().labels;
    const int top = band.top + (band.Height() - font.lineHeight) / 2 - 1;
    canvas_.Fill(band, SystemColor(Role::kFace));
    DrawBottomRule(band, Role::kBorder);
    ForEachCol(0, [&](const RptCol& col, const ReportColMetrics&, const ui::Rect& box) {
      if (box.right < band.left || box.left > band.right) return;
      DrawLabel({box.left, top, box.right, top + font.lineHeight}, col, col.align);
      // In the middle of the gap, clear of a label that ends at the right of its box.
      const int x = box.right + grid_.metrics().gap.width / 2;
      const ui::Rect separator{x - 1, band.top, x, band.bottom};
      canvas_.Fill(separator.Inset(0, kSeparatorInset), SystemColor(Role::kBorder));
    });
  }

  void DrawLabelColumn(const ui::Rect& column) {
    const ui::Canvas::Clip clip(canvas_, column);
    canvas_.Fill(column, SystemColor(Role::kFace));
    canvas_.Fill({column.right - 1, column.top, column.right, column.bottom},
                 SystemColor(Role::kBorder));
    ForEachRow(column.Intersection(area_), [&](int first) {
      ForEachCol(first, [&](const RptCol& col, const ReportColMetrics&, const ui::Rect& box) {
        DrawLabel({kReportMargin, box.top, column.right, box.bottom}, col, RptAlign::kLeft);
      });
      DrawBottomRule({0, 0, column.right, grid_.EntryRect(first, scene_.scroll).bottom},
                     Role::kBorder);
    });
  }

  void DrawLabel(const ui::Rect& box, const RptCol& col, RptAlign align) {
    const ui::Color color = SystemColor(Role::kFaceText);
    canvas_.SetFont(grid_.metrics().labels.font);
    canvas_.SetTextColor(color);
    const ui::Rect label =
        DrawReportColText(canvas_, box, ReportColLabel(scene_.view.category(), col), align);
    UnderlineSortLabel(canvas_, label, scene_.view.sortKeys, col.field, color);
    if (col.field == scene_.view.sortKeys.front().field) DrawSortArrow(label, box);
  }

  // Beside the label, on whichever side the column has room.
  void DrawSortArrow(const ui::Rect& label, const ui::Rect& box) {
    const int reach = 3 * kArrowSize;
    const bool fitsAfter = label.right + reach + kArrowSize < box.right;
    if (!fitsAfter && label.left - reach - kArrowSize < box.left) return;
    const int x = fitsAfter ? label.right + reach : label.left - reach;
    const int y = label.Center().y + 1;
    const int rise = scene_.view.sortKeys.front().ascending ? kArrowSize / 2 : -kArrowSize / 2;
    const std::array<ui::Point, 3> corners{
        {{x - kArrowSize, y + rise}, {x + kArrowSize, y + rise}, {x, y - rise}}};
    canvas_.FillPolygon(corners, SystemColor(Role::kGreyText));
  }

  void DrawRows(const ui::Rect& visible) {
    if (visible.Empty()) return;
    const ui::Canvas::Clip clip(canvas_, visible);
    ForEachRow(visible, [&](int first) {
      const ui::Rect entry = grid_.EntryRect(first, scene_.scroll);
      const ui::Rect row{visible.left, entry.top, visible.right, entry.bottom};
      if (first / grid_.across() % 2 != 0) canvas_.Fill(row, SystemColor(Role::kAlternateRow));
      DrawBottomRule(row, Role::kGridLine);
      const int end = std::min(first + grid_.across(), scene_.items.Count());
      for (int index = first; index < end; ++index) DrawEntry(index, visible);
    });
  }

  void DrawEntry(int index, const ui::Rect& visible) {
    const bool highlighted = index == scene_.highlighted;
    if (highlighted) {
      canvas_.Fill(grid_.EntryRect(index, scene_.scroll).Intersection(visible),
                   SystemColor(Role::kHighlight));
    }
    canvas_.SetTextColor(SystemColor(highlighted ? Role::kHighlightText : Role::kText));
    const ObjRef item{scene_.view.category(), scene_.items.At(index)};
    ForEachCol(index, [&](const RptCol& col, const ReportColMetrics& metrics, ui::Rect box) {
      if (!box.Meets(visible)) return;
      canvas_.SetFont(metrics.font.font);
      const LineRule rule = CanvasLineRule(canvas_, box.Width(), col.height);
      for (const std::string& line : ReportCellLines(item, grid_.layout(), col, rule)) {
        DrawReportColText(canvas_, box, line, col.align);
        box.top += metrics.font.lineHeight;
      }
    });
  }

  ui::Canvas& canvas_;
  ui::Rect area_;
  const ReportScene& scene_;
  const ReportGrid& grid_;
};

}  // namespace

void PaintReport(const ui::Paint& paint, const ReportScene& scene) {
  ReportPainter(paint, scene).Paint();
}

}  // namespace vantrell
