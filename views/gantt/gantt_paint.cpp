#include "views/gantt/gantt_paint.h"

#include "engine/schema/class_table.h"
#include "views/color/color_paint.h"
#include "views/color/grid_paint.h"
#include "views/color/item_label.h"
#include "views/gantt/gantt_header.h"
#include "views/report/report_text.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

constexpr int kRowPadding = 7;
constexpr int kBarInset = 5;
constexpr int kHeaderPadding = 4;
constexpr int kLeastBarWidth = 3;
constexpr int kOverhang = 8;  // A bar that goes on ends this far out of sight.
constexpr unsigned kNameFlags = ui::kAlignMiddle | ui::kEllipsis;

GanttScaleBlk ScaleBlock(const GanttScene& scene) {
  const GanttMetrics& metrics = scene.metrics;
  return {.scale = scene.scale,
          .axis = scene.axis,
          .labelTop = metrics.lineHeight + kHeaderPadding,
          .bottom = metrics.areaTop - 1,
          .charWidth = metrics.charWidth,
          .lineHeight = metrics.lineHeight};
}

ui::Rect ChartArea(const GanttScene& scene) {
  return {scene.axis.left, scene.metrics.areaTop, scene.client.width, scene.client.height};
}

ui::Rect RowRect(const GanttScene& scene, int row) {
  const int height = scene.metrics.rowHeight;
  return ui::Rect::At(0, scene.metrics.areaTop + (row - scene.firstRow) * height,
                      scene.client.width, height);
}

void DrawHeader(ui::Canvas& canvas, const GanttScene& scene) {
  const ui::Rect header{0, 0, scene.client.width, scene.metrics.areaTop};
  canvas.Fill(header, SystemColor(Role::kFace));
  canvas.SetTextColor(SystemColor(Role::kFaceText));
  canvas.SetFont({.bold = true});
  canvas.Text(ui::Rect{0, 0, scene.axis.left, header.bottom}.Inset(scene.metrics.charWidth, 0),
              GetClassEntry(scene.view.category()).name, kNameFlags);
  canvas.SetFont({});
  DrawGanttScale(canvas, ScaleBlock(scene), {SystemColor(Role::kBorder)});
  RuleTop(canvas, header.Moved(0, header.bottom - 1), SystemColor(Role::kBorder));
}

// Weekends are shaded where single days can be told apart, and the ticks run on as rules.
void DrawChartGrid(ui::Canvas& canvas, const GanttScene& scene) {
  const GanttAxis& axis = scene.axis;
  const ui::Rect area = ChartArea(scene);
  if (scene.scale == GanttScale::kDay) {
    for (int day = axis.first; day < axis.last; ++day) {
      if (!IsWeekend(Weekday(day))) continue;
      canvas.Fill({axis.X(day), area.top, axis.X(day + 1), area.bottom}, WeekendShade());
    }
  }
  for (const auto& [x, length] : ListGanttMarks(ScaleBlock(scene)).ticks) {
    const bool isMinor = length <= scene.metrics.lineHeight / 2;
    RuleLeft(canvas, {x, area.top, area.right, area.bottom},
             isMinor ? FaintRule() : SystemColor(Role::kGridLine));
  }
}

void DrawBar(ui::Canvas& canvas, const GanttScene& scene, int row) {
  const GanttAxis& axis = scene.axis;
  const GanttBar& bar = scene.table.bars[row];
  if (bar.start == kNoDate || axis.Empty() || bar.end < axis.first || bar.start > axis.last) return;
  const ui::Canvas::Clip clip(canvas, ChartArea(scene));
  const ui::Color color = scene.table.colors.ColorOf(bar.colorCode);
  ui::Rect rect = RowRect(scene, row).Inset(0, kBarInset);
  rect.left = std::max(axis.X(bar.start), axis.left - kOverhang);
  if (bar.start == bar.end) {
    const int half = rect.Height() / 2;
    DrawColorMarker(canvas, {rect.left - half, rect.top, rect.left + half, rect.bottom}, color);
    return;
  }
  rect.right =
      std::max(std::min(axis.X(bar.end) + 1, rect.right + kOverhang), rect.left + kLeastBarWidth);
  DrawColorChip(canvas, rect, color);
}

void DrawRow(ui::Canvas& canvas, const GanttScene& scene, int row) {
  const ui::Rect rect = RowRect(scene, row);
  const ui::Rect name{0, rect.top, scene.axis.left, rect.bottom};
  const bool highlighted = row == scene.highlighted;
  RuleTop(canvas, rect.Moved(0, rect.Height() - 1), FaintRule());
  if (highlighted) {
    canvas.Fill(rect, SelectionShade());
    canvas.Fill(name, SystemColor(Role::kHighlight));
  }
  canvas.SetTextColor(SystemColor(highlighted ? Role::kHighlightText : Role::kText));
  const int nameLeft = scene.metrics.charWidth;
  const int nameRight = scene.axis.left - kGanttNameGap;
  const std::string text = GetPlacedObjName(scene.view, scene.table.bars[row].item);
  const FittedText cut = CutToWidth(canvas, text, nameRight - nameLeft);
  canvas.Text({nameLeft, name.top, nameRight, name.bottom}, cut.text, ui::kAlignMiddle);
  DrawBar(canvas, scene, row);
}

}  // namespace

GanttMetrics::GanttMetrics()
    : charWidth(ui::ScreenMetrics().averageWidth),
      lineHeight(ui::ScreenMetrics().lineHeight),
      rowHeight(lineHeight + kRowPadding),
      areaTop(kHeaderPadding + 2 * lineHeight + lineHeight / 2) {}

void PaintGanttWnd(ui::Canvas& canvas, const GanttScene& scene) {
  DrawChartGrid(canvas, scene);
  const int rows = static_cast<int>(scene.table.bars.size());
  for (int row = scene.firstRow; row < rows && RowRect(scene, row).top < scene.client.height;
       ++row) {
    DrawRow(canvas, scene, row);
  }
  DrawHeader(canvas, scene);
  RuleLeft(canvas, ui::Rect::At(scene.axis.left, 0, 1, scene.client.height),
           SystemColor(Role::kBorder));
}

}  // namespace vantrell
