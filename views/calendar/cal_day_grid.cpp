/*
 * Paints the rows of day mode into their own pane: first the lines of the table, then for each
 * visible row its time, its colours, an alarm picture and its name. `DrawDayGrid` sets the font
 * and walks the rows, and the helpers supply single cells, in coordinates of the pane rather than
 * the window. Rows count from midnight in steps of the view's time scale, so one number finds a
 * row's time, items and colours.
 */
#include "engine/values/time_of_day.h"
#include "resources/pictures/calendar.h"
#include "resources/strings/views.h"
#include "views/calendar/cal_paint.h"
#include "views/color/item_label.h"
#include "views/hooks.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

constexpr int kTimeSuffixLength = 2;
constexpr int kAlarmSize = 16;

// The column lines of the grid, in characters from its left edge: time, colour, alarm, name.
constexpr int kColorColumn = 9;
constexpr int kAlarmColumn = 11;
constexpr int kNameColumn = 14;

// One item with an alarm is enough, however many share the row.
bool RowHasAlarmItem(const CalScene& scene, int row) {
  return std::ranges::any_of(scene.spread.rowItems[row], [&](ObjNum item) {
    return viewHooks.itemHasRuleAlarm({scene.view.category(), item});
  });
}

std::string RowName(const CalScene& scene, int row) {
  const std::vector<ObjNum>& items = scene.spread.rowItems[row];
  if (items.size() > 1) return kStrMultipleItems.str();
  return items.empty() ? "" : GetPlacedObjName(scene.view, items.front());
}

// Right-aligned half a character before the colour column, unless it is too wide for that.
void DrawTime(ui::Canvas& canvas, int top, MinOfDay time, const CalGeometry& geometry) {
  const int cw = geometry.charWidth();
  const std::string text = FormatTimeShort(time, kTimeSuffixLength);
  // With cw 7 the text ends at 63 - 3 = 60: a text 40 wide starts at 20, while one 70 wide starts
  // at 3 and runs over the line.
  const int right = kColorColumn * cw - cw / 2;
  const int left = std::max(right - canvas.TextWidth(text), cw / 2);
  canvas.Text(ui::Point{left, top}, text);
}

// Centred in its cell, but never left of or above the cell's corner.
void DrawAlarm(ui::Canvas& canvas, const ui::Rect& cell, const CalGeometry& geometry) {
  // The cell is 3 cw - 1 wide between its lines, so cw 5 narrows the picture to 14. A line of 14
  // lowers it to 13.
  const int width = std::min(kAlarmSize, 3 * geometry.charWidth() - 1);
  const int height = kAlarmSize > geometry.lineHeight() ? geometry.lineHeight() - 1 : kAlarmSize;
  const ui::Point corner{cell.left + std::max((cell.Width() - width) / 2, 0),
                         cell.top + std::max((cell.Height() - height) / 2, 0)};
  canvas.Draw(ui::Rect::At(corner, {width, height}), kIconCalAlarm);
}

}  // namespace

void DrawDayGrid(ui::Canvas& canvas, const CalScene& scene, CalRows rows) {
  // Spreads of week and month mode have no row items, so nothing is drawn for them. The test also
  // keeps the reads below from passing the last row.
  if (rows.first + kCalGridRows > std::ssize(scene.spread.rowItems)) return;
  const CalGeometry& geometry = scene.geometry;
  const int cw = geometry.charWidth();
  const int lh = geometry.lineHeight();
  const int width = geometry.DayGrid().Width();
  const int height = kCalGridRows * geometry.RowHeight();
  const ui::Color text = SystemColor(Role::kText);
  canvas.SetFont({});
  for (int i = 0; i <= kCalGridRows; ++i) {
    const int y = i * geometry.RowHeight();
    canvas.Fill({0, y, width, y + 1}, text);
  }
  for (const int column : {0, kColorColumn, kAlarmColumn, kNameColumn}) {
    canvas.Fill({column * cw, 0, column * cw + 1, height + 1}, text);
  }

  for (int place = 0; place < kCalGridRows; ++place) {
    const int row = rows.first + place;
    const int top = place * geometry.RowHeight() + 1;
    // Set anew for each row, because a highlighted row leaves its own text colour behind.
    canvas.SetTextColor(text);
    // Row 18 at a scale of 30 is minute 540, which is 9:00.
    DrawTime(canvas, top, row * scene.view.Calendar().timeScale, geometry);
    DrawColorBar(canvas, {kColorColumn * cw + 1, top, kAlarmColumn * cw, top + lh},
                 scene.spread.colors.front()[row], scene.colors);
    if (RowHasAlarmItem(scene, row)) {
      DrawAlarm(canvas, {kAlarmColumn * cw + 1, top, kNameColumn * cw, top + lh}, geometry);
    }
    const bool highlighted = row == rows.focus && rows.active;
    if (highlighted) {
      canvas.Fill({kNameColumn * cw + 1, top, width, top + lh}, SystemColor(Role::kHighlight));
      canvas.SetTextColor(SystemColor(Role::kHighlightText));
    }
    canvas.Text({kNameColumn * cw + 2, top, width, top + lh}, RowName(scene, row));
  }
}

}  // namespace vantrell
