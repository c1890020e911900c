/*
 * Paints a Gantt window from a scene already laid out by the caller. The order of the steps
 * matters, since they overlap: background, names and rule come first, then the bars clipped to the
 * chart, and the header last. Names and bars take their height from RowTop(), which keeps them
 * level, and both share the bound of rows that the name loop finds.
 */
#include "views/gantt/gantt_paint.h"

#include <array>

#include "engine/schema/class_table.h"
#include "views/color/item_label.h"
#include "views/gantt/gantt_header.h"
#include "views/report/report_text.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

// Where the label column ends: the rule that parts it from the chart.
int RuleX(const GanttScene& scene) {
  return scene.axis.left - 1;
}

ui::Pen RulePen() {
  return {SystemColor(Role::kText)};
}

// With a line height of 16 the ticks end at 16 + 21 + 4 = 41, the line on which DrawHeader rules
// off the header, since areaTop is then 8 * 16 / 3 = 42.
GanttScaleBlk ScaleBlock(const GanttScene& scene) {
  const GanttMetrics& metrics = scene.metrics;
  return {.scale = scene.scale,
          .axis = scene.axis,
          .labelTop = metrics.lineHeight,
          .tickOffset = 4 * metrics.lineHeight / 3,
          .charWidth = metrics.charWidth,
          .lineHeight = metrics.lineHeight};
}

int RowTop(const GanttScene& scene, int row) {
  return scene.metrics.areaTop + (row - scene.firstRow) * scene.metrics.lineHeight;
}

// A bar that begins before the left edge starts on the rule, and one that ends after the right
// edge runs a pixel past the window.
void DrawBar(ui::Canvas& canvas, const GanttScene& scene, int row) {
  const GanttAxis& axis = scene.axis;
  const GanttBar& bar = scene.table.bars[row];
  // X() does not clamp, so a bar just off the axis but within the reach still gets a place, and
  // the chart's clip decides what shows.
  if (bar.start == kNoDate || axis.Empty() || bar.start > scene.reach.to ||
      bar.end < scene.reach.from) {
    return;
  }
  const ui::Color color = scene.table.colors.ColorOf(bar.colorCode);
  const int top = RowTop(scene, row) + 1;
  const int bottom = RowTop(scene, row) + scene.metrics.lineHeight - 2;
  // A bar that starts and ends on one day would have no width, so it becomes a triangle whose tip
  // points down at that day.
  if (bar.start == bar.end) {
    const int x = axis.X(bar.start);
    const int half = scene.metrics.charWidth / 2;
    const std::array<ui::Point, 3> corners{{{x - half, top}, {x + half, top}, {x, bottom}}};
    canvas.FillPolygon(corners, color);
    return;
  }
  const int left = bar.start < axis.first ? RuleX(scene) : axis.X(bar.start);
  const int right = bar.end > axis.last ? scene.client.width + 1 : axis.X(bar.end);
  // The right edge lies where the end day begins, and a short bar on a coarse scale can round to
  // no width. One pixel keeps it visible.
  canvas.Fill({left, top, std::max(right, left + 1), bottom}, color);
}

// The highlight takes the name cell from its text to the rule.
void DrawName(ui::Canvas& canvas, const GanttScene& scene, int row) {
  const int top = RowTop(scene, row);
  const int left = scene.metrics.charWidth;
  const ui::Rect cell{left, top, RuleX(scene), top + scene.metrics.lineHeight};
  const bool highlighted = row == scene.highlighted;
  if (highlighted) canvas.Fill(cell, SystemColor(Role::kHighlight));
  canvas.SetTextColor(SystemColor(highlighted ? Role::kHighlightText : Role::kText));
  const int nameRight = scene.axis.left - kGanttNameGap;
  const std::string text = GetPlacedObjName(scene.view, scene.table.bars[row].item);
  const FittedText cut = CutToWidth(canvas, text, nameRight - left);
  canvas.Text({left, top, nameRight, cell.bottom}, cut.text);
}

void DrawHeader(ui::Canvas& canvas, const GanttScene& scene) {
  const GanttMetrics& metrics = scene.metrics;
  const int rule = metrics.areaTop - 1;
  canvas.Fill({0, 0, scene.client.width, metrics.areaTop}, SystemColor(Role::kWindow));
  canvas.SetTextColor(SystemColor(Role::kText));
  canvas.SetFont({.bold = true});
  canvas.Text({metrics.charWidth, metrics.lineHeight, RuleX(scene), rule},
              GetClassEntry(scene.view.category()).name);
  // DrawGanttScale writes in the canvas's current font, so the bold of the class name must be off
  // by now.
  canvas.SetFont({});
  DrawGanttScale(canvas, ScaleBlock(scene), RulePen());
  canvas.Line({0, rule}, {scene.client.width, rule}, RulePen());
  canvas.Line({RuleX(scene), 0}, {RuleX(scene), rule}, RulePen());
}

}  // namespace

// areaTop is computed from lineHeight and must stay declared after it, because members are
// initialised in the order of their declaration.
GanttMetrics::GanttMetrics()
    : charWidth(ui::ScreenMetrics().averageWidth),
      lineHeight(ui::ScreenMetrics().lineHeight),
      areaTop(8 * lineHeight / 3) {}

void PaintGanttWnd(ui::Canvas& canvas, const GanttScene& scene) {
  canvas.Fill({0, 0, scene.client.width, scene.client.height}, SystemColor(Role::kWindow));
  const int rows = static_cast<int>(scene.table.bars.size());
  int last = scene.firstRow;
  // Leaves `last` one past the last row that shows, a partly visible one included.
  for (; last < rows && RowTop(scene, last) < scene.client.height; ++last) {
    DrawName(canvas, scene, last);
  }
  canvas.Line({RuleX(scene), scene.metrics.areaTop}, {RuleX(scene), scene.client.height},
              RulePen());
  {
    // Keeps triangles near the left edge out of the names. The clip has to end before DrawHeader,
    // which draws outside it.
    const ui::Canvas::Clip chart(
        canvas, {RuleX(scene), scene.metrics.areaTop, scene.client.width, scene.client.height});
    for (int row = scene.firstRow; row < last; ++row) DrawBar(canvas, scene, row);
  }
  DrawHeader(canvas, scene);
}

}  // namespace vantrell
