#include <bit>

#include "engine/values/time_of_day.h"
#include "resources/pictures/calendar.h"
#include "resources/strings/views.h"
#include "views/calendar/cal_paint.h"
#include "views/color/color_paint.h"
#include "views/color/grid_paint.h"
#include "views/color/item_label.h"
#include "views/hooks.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

constexpr int kTimeSuffixLength = 2;
constexpr int kAlarmSize = 16;
constexpr int kBusyTintPercent = 13;

// The left edges of the columns, in characters.
constexpr int kColorColumn = 11;
constexpr int kAlarmColumn = 15;
constexpr int kNameColumn = 19;

ui::Rect Between(const ui::Rect& row, int left, int right) {
  return {left, row.top, right, row.bottom};
}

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

// A row that is taken has a trace of its colour; grey when it has several.
ui::Color RowBackground(const CalScene& scene, int row) {
  const ColorBits bits = scene.spread.colors.front()[row];
  if (bits == 0) return SystemColor(Role::kWindow);
  const ui::Color color = std::has_single_bit(bits) ? scene.colors.ColorOf(std::countl_zero(bits))
                                                    : SystemColor(Role::kGreyText);
  return ui::Mix(SystemColor(Role::kWindow), color, kBusyTintPercent);
}

void DrawTime(ui::Canvas& canvas, const ui::Rect& cell, MinOfDay time, int charWidth) {
  const bool onTheHour = time % kMinutesPerHour == 0;
  canvas.SetTextColor(SystemColor(onTheHour ? Role::kText : Role::kGreyText));
  canvas.Text({cell.left, cell.top, cell.right - charWidth, cell.bottom},
              FormatTimeShort(time, kTimeSuffixLength), ui::kAlignRight | ui::kAlignMiddle);
}

void DrawRow(ui::Canvas& canvas, const ui::Rect& rect, const CalScene& scene, int row,
             const CalRows& rows) {
  const int charWidth = scene.geometry.charWidth();
  const MinOfDay time = row * scene.view.Calendar().timeScale;
  const ui::Rect timeCell = Between(rect, rect.left, kColorColumn * charWidth);
  const ui::Rect alarm = Between(rect, kAlarmColumn * charWidth, kNameColumn * charWidth);
  const ui::Rect name = Between(rect, alarm.right, rect.right);

  canvas.Fill(timeCell, WeekendShade());
  canvas.Fill(Between(rect, timeCell.right, rect.right), RowBackground(scene, row));
  RuleTop(canvas, rect, time % kMinutesPerHour == 0 ? SystemColor(Role::kGridLine) : FaintRule());
  DrawTime(canvas, timeCell, time, charWidth);
  if (RowHasAlarmItem(scene, row)) {
    const ui::Point corner = alarm.Center() - ui::Point{kAlarmSize / 2, kAlarmSize / 2};
    canvas.Draw(ui::Rect::At(corner, {kAlarmSize, kAlarmSize}), kIconCalAlarm);
  }

  const bool highlighted = row == rows.focus && rows.active;
  if (highlighted) canvas.Fill(name, SystemColor(Role::kHighlight));
  canvas.SetTextColor(SystemColor(highlighted ? Role::kHighlightText : Role::kText));
  canvas.Text(name.Inset(charWidth, 0), RowName(scene, row), ui::kAlignMiddle | ui::kEllipsis);
}

}  // namespace

void DrawDayGrid(ui::Canvas& canvas, const ui::Rect& area, const CalScene& scene, CalRows rows) {
  if (rows.first + kCalGridRows > std::ssize(scene.spread.rowItems)) return;
  for (int place = 0; place < kCalGridRows; ++place) {
    DrawRow(canvas, NthRow(area, place, kCalGridRows), scene, rows.first + place, rows);
  }
  const int charWidth = scene.geometry.charWidth();
  const ui::Rect bars = Between(area, kColorColumn * charWidth, kAlarmColumn * charWidth);
  RuleLeft(canvas, bars, SystemColor(Role::kGridLine));
  DrawColorBars(canvas, bars.Inset(charWidth / 2, 0).Moved(1, 0),
                std::span(scene.spread.colors.front()).subspan(rows.first, kCalGridRows),
                scene.colors);
}

}  // namespace vantrell
