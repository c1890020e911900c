/*
 * Paints the title, the headings, the cells and the label column of a report into the part of the
 * window that needs it. Paint splits the window at the grid's corner and hands each part to its
 * own method. Rows and columns are walked by two shared helpers, which take positions from the
 * grid and the scene's scroll, so that labels and cells stay in line. The painter keeps references
 * to the canvas, the scene and the grid, and is meant to live for a single call.
 */
#include "views/report/report_paint.h"

#include "views/report/report_text.h"
#include "views/window/obj_view_wnd.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

// Everything lies on the window's background, with one-pixel rules in its text colour under the
// headings and beside the label column.
class ReportPainter {
 public:
  ReportPainter(const ui::Paint& paint, const ReportScene& scene)
      : canvas_(paint.canvas), area_(paint.area), scene_(scene), grid_(scene.grid) {}

  void Paint() {
    const ui::Rect client = scene_.client;
    const ui::Point corner = grid_.area();
    DrawViewTitle(canvas_, {0, 0, client.right, grid_.titleBottom()}, scene_.view.filter,
                  grid_.metrics().title.font);
    if (corner.y > grid_.titleBottom()) {
      DrawHeadings({0, grid_.titleBottom(), client.right, corner.y});
    }
    // The cells are cut off at the area's corner, so rows scrolled partly out of view do not run
    // into the headings or the label column.
    DrawRows(area_.Intersection({corner.x, corner.y, client.right, client.bottom}));
    if (grid_.HasLabelColumn()) DrawLabelColumn({0, corner.y, corner.x, client.bottom});
  }

 private:
  // Calls back with the first entry of each row that meets a band.
  void ForEachRow(const ui::Rect& band, auto draw) const {
    // With three across the calls are for entries 0, 3, 6 and so on. The first one may already lie
    // past the last entry, and then nothing is called.
    for (int first = grid_.FirstEntryFrom(band.top, scene_.scroll);
         first < scene_.items.Count() && grid_.CellRect(first, scene_.scroll).top < band.bottom;
         first += grid_.across()) {
      draw(first);
    }
  }

  // Calls back with each column, its measures and its box in an entry's cell.
  void ForEachCol(int index, auto draw) const {
    // The boxes carry the scroll already; callers must not subtract it again.
    const ui::Rect cell = grid_.CellRect(index, scene_.scroll);
    for (size_t i = 0; i < grid_.layout().cols.size(); ++i) {
      const ReportColMetrics& metrics = grid_.metrics().cols[i];
      draw(grid_.layout().cols[i], metrics, metrics.box.Moved(cell.left, cell.top));
    }
  }

  // The labels stand at the top of the band, and a rule closes it a third of their line lower.
  void DrawHeadings(const ui::Rect& band) {
    canvas_.Fill(band, SystemColor(Role::kWindow));
    if (!grid_.HasHeadings()) return;
    const ReportFont& font = grid_.metrics().labels;
    const int top = band.top;
    // Entry 0 supplies the boxes, but only their left and right edges are used. The headings
    // therefore follow the cells across and stand still when the report scrolls down.
    ForEachCol(0, [&](const RptCol& col, const ReportColMetrics&, const ui::Rect& box) {
      if (box.left >= band.right) return;
      DrawLabel({box.left, top, box.right, top + font.lineHeight}, col, col.align);
    });
    canvas_.Fill({band.left, band.bottom - 1, band.right, band.bottom}, SystemColor(Role::kText));
  }

  // Each row's labels stand one character from the window's edge, beside their fields.
  void DrawLabelColumn(const ui::Rect& column) {
    // The clip object must keep its name: an unnamed one would be destroyed at once and clip
    // nothing.
    const ui::Canvas::Clip clip(canvas_, column);
    const ui::Rect rule{column.right - 1, column.top, column.right, column.bottom};
    canvas_.Fill(column, SystemColor(Role::kWindow));
    const int left = ui::ScreenMetrics().averageWidth;
    // One entry for each row is enough, since the cells of a row have their fields at the same
    // heights.
    ForEachRow(column.Intersection(area_), [&](int first) {
      ForEachCol(first, [&](const RptCol& col, const ReportColMetrics&, const ui::Rect& box) {
        DrawLabel({left, box.top, rule.left, box.bottom}, col, RptAlign::kLeft);
      });
    });
    canvas_.Fill(rule, SystemColor(Role::kText));
  }

  void DrawLabel(const ui::Rect& box, const RptCol& col, RptAlign align) {
    const ui::Color color = SystemColor(Role::kText);
    canvas_.SetFont(grid_.metrics().labels.font);
    canvas_.SetTextColor(color);
    // The rectangle covers the text as drawn, not the whole box, so the underline is only as long
    // as the label.
    const ui::Rect label =
        DrawReportColText(canvas_, box, ReportColLabel(scene_.view.category(), col), align);
    UnderlineSortLabel(canvas_, label, scene_.view.sortKeys, col.field, color);
  }

  void DrawRows(const ui::Rect& visible) {
    // The area to be painted may touch only the title, the headings or the label column.
    if (visible.Empty()) return;
    const ui::Canvas::Clip clip(canvas_, visible);
    canvas_.Fill(visible, SystemColor(Role::kWindow));
    ForEachRow(visible, [&](int first) {
      // The last row may be short: with 10 entries and three across, the row that starts at 9
      // holds one entry.
      const int end = std::min(first + grid_.across(), scene_.items.Count());
      for (int index = first; index < end; ++index) DrawEntry(index, visible);
    });
  }

  void DrawEntry(int index, const ui::Rect& visible) {
    const bool highlighted = index == scene_.highlighted;
    if (highlighted) {
      canvas_.Fill(grid_.CellRect(index, scene_.scroll).Intersection(visible),
                   SystemColor(Role::kHighlight));
    }
    // Set once for all fields of the entry; the font is set for each field below.
    canvas_.SetTextColor(SystemColor(highlighted ? Role::kHighlightText : Role::kText));
    const ObjRef item{scene_.view.category(), scene_.items.At(index)};
    // The box is taken by value because its top moves down with each line drawn.
    ForEachCol(index, [&](const RptCol& col, const ReportColMetrics& metrics, ui::Rect box) {
      // Comes before the text is read and broken into lines, which is the costly part.
      if (!box.Meets(visible)) return;
      // The font must be set before the lines are made, because the rule measures with whatever
      // font the canvas has at that moment.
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
