/*
 * Paints the window in one pass: the strip's face, the title, the small month, and then the body
 * for the view's mode. Positions come from the scene's geometry and colours from its spread, whose
 * slices are rows of the time scale in day and week mode and hours in month mode. The helpers
 * share the canvas's font and text colour, so one that changes them has to put them back. All
 * coloured bars, those of the day grid included, end in `DrawColorBar`.
 */
#include "views/calendar/cal_paint.h"

#include <bit>

#include "engine/values/date.h"
#include "engine/values/intl.h"
#include "engine/values/time_of_day.h"
#include "views/calendar/cal_dates.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

constexpr int kTitlePercent = 200;
constexpr int kWideTitlePercent = 160;  // For a face whose characters come out too wide.

// With a firstWeekday of 1, column 6 is (1 + 6) % 7 = 0, Sunday.
std::string_view WeekdayLetter(const CalScene& scene, int column) {
  return WeekdayName((scene.firstWeekday + column) % kDaysPerWeek).substr(0, 1);
}

ui::Pen TextPen() {
  return {SystemColor(Role::kText)};
}

// The strip's face with a raised frame: an outline without its corners that takes the pixels of
// the right and bottom edges themselves, shadows two pixels wide inside it along the bottom and
// the right, and a lit line along the top and the left.
void DrawStripFace(ui::Canvas& canvas, const ui::Rect& strip) {
  const auto [left, top, right, bottom] = strip;
  const ui::Color outline = SystemColor(Role::kDarkShadow);
  const ui::Color shadow = SystemColor(Role::kShadow);
  const ui::Color light = SystemColor(Role::kLight);
  canvas.Fill(strip, SystemColor(Role::kFace));
  canvas.Fill({left + 1, top, right, top + 1}, outline);
  // This line and the right one lie one pixel outside the face, which is why the geometry adds a
  // pixel to the strip when it works out window sizes.
  canvas.Fill({left + 1, bottom, right, bottom + 1}, outline);
  canvas.Fill({left, top + 1, left + 1, bottom}, outline);
  canvas.Fill({right, top + 1, right + 1, bottom}, outline);
  canvas.Fill({left + 1, bottom - 2, right, bottom}, shadow);
  canvas.Fill({right - 2, top + 1, right, bottom}, shadow);
  // The lit lines stop two pixels short so as not to paint over the shadows.
  canvas.Fill({left + 1, top + 1, right - 2, top + 2}, light);
  canvas.Fill({left + 1, top + 1, left + 2, bottom - 2}, light);
}

void DrawCalTitle(ui::Canvas& canvas, const CalScene& scene) {
  const CalGeometry& geometry = scene.geometry;
  const ui::Rect band = geometry.TitleBand();
  const std::string title =
      FormatCalTitle(scene.date, scene.view.Calendar().mode, scene.firstWeekday);
  // A font whose characters are so much higher than a line of the interface font.
  const auto titleFont = [&](int percent) {
    const ui::FontMetrics ui = ui::ScreenMetrics();
    // A size of 8 at 200 percent, with lines of 16 and characters 13 high, gives 8 * 200 * 16 /
    // 1300 = 19.
    return ui::Font{.size = ui::UiFont().size * percent * ui.lineHeight / (100 * ui.height)};
  };
  canvas.SetFont(titleFont(kTitlePercent));
  // Measured on the font just set: with cw 7, an average width above 14 is too wide.
  if (canvas.Metrics().averageWidth > 2 * geometry.charWidth()) {
    canvas.SetFont(titleFont(kWideTitlePercent));
  }
  // A title wider than the band starts at its left edge, so that its beginning stays visible.
  const int x = std::max((band.Width() - canvas.TextWidth(title)) / 2, 0);
  canvas.Text(ui::Point{band.left + x, band.top + (band.Height() - canvas.Metrics().height) / 2},
              title);
  // Back to the default font, on which the parts painted next rely.
  canvas.SetFont({});
}

void DrawMiniMonth(ui::Canvas& canvas, const CalScene& scene) {
  const CalGeometry& geometry = scene.geometry;
  const int cw = geometry.charWidth();
  const ui::Rect caption = geometry.MiniCaption();
  canvas.Text(caption, FormatMonthYear(scene.date), ui::kAlignCenter);
  for (int column = 0; column < kDaysPerWeek; ++column) {
    // Half a character in, the letter stands over the middle of the two-digit numbers below. The 3
    // cw must equal the column width that `MiniDayAt` uses.
    canvas.Text(ui::Point{caption.left + cw / 2 + 3 * cw * column, caption.bottom},
                WeekdayLetter(scene, column));
  }
  const MonthGrid month = CalcMonthGrid(scene.date, scene.firstWeekday);
  for (int day = 1; day <= month.days; ++day) {
    // If the 1st is day 100 and lies in cell 3, the 5th is 104 - 100 + 3 = cell 7, the start of
    // the second row.
    const ui::Point at = geometry.MiniDayAt(month.CellOf(month.first + day - 1));
    // One-digit days move right by a character to line up with the units of the others.
    canvas.Text(ui::Point{at.x + (day < 10 ? cw : 0), at.y}, std::to_string(day));
  }
  // The frame marks the day that the window shows, which need not be today.
  canvas.Outline(geometry.MiniDayFrame(month.CellOf(scene.date)), TextPen());
}

// The ticks and the hours at the left of a day's column, one line apart.
void DrawHourTicks(ui::Canvas& canvas, const ui::Rect& column, const CalGeometry& geometry) {
  const int cw = geometry.charWidth();
  const int lh = geometry.lineHeight();
  const int tickLeft = column.left - cw / 3;
  // One tick more than there are hours, so that the end of the last hour is marked too.
  for (int i = 0; i <= kBarHours; ++i) {
    const int y = column.top + i * lh;
    const int hour = kFirstBarHour + i;
    // On a 12-hour clock 12 stays 12, 13 becomes 1 and 24 becomes 12.
    const int shown = Intl.clock24 || hour <= kHoursPerHalfDay ? hour : hour - kHoursPerHalfDay;
    canvas.Fill({tickLeft, y, column.left, y + 1}, SystemColor(Role::kText));
    canvas.Text({tickLeft - 3 * cw, y - lh / 2, tickLeft, y - lh / 2 + lh},
                (shown < 10 ? " " : "") + std::to_string(shown),
                ui::kAlignRight | ui::kAlignMiddle);
  }
}

// The rows from 6:00 to 24:00 of day `day` of the spread, on the column's height.
void DrawDayColumn(ui::Canvas& canvas, const ui::Rect& column, const CalScene& scene, int day) {
  const int scale = scene.view.Calendar().timeScale;
  // The spread's rows start at midnight: at a scale of 30, 6:00 is row 360 / 30 = 12. Earlier rows
  // are left out of the column.
  const int first = kFirstBarHour * kMinutesPerHour / scale;
  const int rows = kBarHours * kMinutesPerHour / scale;
  const int height = column.Height();
  const std::vector<ColorBits>& bits = scene.spread.colors[day];
  for (int g = 0; g < rows && first + g < std::ssize(bits); ++g) {
    if (bits[first + g] == 0) continue;
    // Each row ends exactly where the next begins, as both edges come from the same product,
    // divided last. The first and last rows give up a pixel to the outline.
    const int top = g == 0 ? column.top + 1 : column.top + g * height / rows;
    const int bottom = column.top + (g + 1) * height / rows - (g + 1 == rows ? 1 : 0);
    DrawColorBar(canvas, {column.left + 1, top, column.right - 1, bottom}, bits[first + g],
                 scene.colors);
  }
}

void DrawDayBar(ui::Canvas& canvas, const CalScene& scene) {
  const ui::Rect bar = scene.geometry.DayBar();
  canvas.Outline(bar, TextPen());
  DrawDayColumn(canvas, bar, scene, 0);
  DrawHourTicks(canvas, bar, scene.geometry);
}

void DrawWeekColumns(ui::Canvas& canvas, const CalScene& scene) {
  const CalGeometry& geometry = scene.geometry;
  for (int day = 0; day < kDaysPerWeek; ++day) {
    const ui::Rect column = geometry.WeekColumn(day);
    canvas.Outline(column, TextPen());
    // `day` counts from the start of the week, as do the spread's days in week mode.
    DrawDayColumn(canvas, column, scene, day);
    canvas.Text(
        ui::Point{column.left + geometry.charWidth() / 2, column.top - geometry.lineHeight()},
        WeekdayLetter(scene, day));
    DrawHourTicks(canvas, column, geometry);
  }
}

// Each day's number before a bar of its hours from 6:00 to 22:00.
void DrawMonthCells(ui::Canvas& canvas, const CalScene& scene) {
  const CalGeometry& geometry = scene.geometry;
  const int cw = geometry.charWidth();
  for (int column = 0; column < kDaysPerWeek; ++column) {
    // The bars of the first week place the letters, even where those cells hold no day.
    const ui::Rect bar = geometry.MonthBar(column);
    canvas.Text(ui::Point{bar.left + cw / 2, bar.top - geometry.lineHeight()},
                WeekdayLetter(scene, column));
  }
  const MonthGrid month = CalcMonthGrid(scene.date, scene.firstWeekday);
  for (int day = 1; day <= month.days; ++day) {
    const ui::Rect bar = geometry.MonthBar(month.CellOf(month.first + day - 1));
    canvas.Text({bar.left - 2 * cw, bar.top, bar.left, bar.bottom}, std::to_string(day),
                ui::kAlignRight | ui::kAlignMiddle);
    canvas.Outline(bar, TextPen());
    const int slice = bar.Height() / kMonthBarHours;
    // In month mode the spread begins with the 1st, so it must have been made for the month of
    // `scene.date`.
    const std::vector<ColorBits>& hours = scene.spread.colors[day - 1];
    for (int hour = 0; hour < kMonthBarHours; ++hour) {
      const int top = bar.top + hour * slice + (hour == 0 ? 1 : 0);
      const int bottom = bar.top + (hour + 1) * slice - (hour + 1 == kMonthBarHours ? 1 : 0);
      // An hour without items has no bits, and `DrawColorBar` then draws nothing.
      DrawColorBar(canvas, {bar.left + 1, top, bar.right - 1, bottom}, hours[hour], scene.colors);
    }
  }
}

}  // namespace

void DrawColorBar(ui::Canvas& canvas, const ui::Rect& rect, ColorBits bits,
                  const ColorCoding& colors) {
  // Three colours on a width of 13 from 10 get 4 pixels each: 10 to 14, 14 to 18, and 18 to 23 for
  // the last, which takes the rest. With more colours than pixels the width is 0 and the last one
  // fills the whole rect. No colours would mean a division by zero, hence the test.
  const int count = std::popcount(bits);
  const int width = count == 0 ? 0 : rect.Width() / count;
  for (int code = 0, stripe = 0; code < kColorSlots; ++code) {
    if (!(bits & ColorBit(code))) continue;
    const int left = rect.left + stripe++ * width;
    const int right = stripe == count ? rect.right : left + width;
    canvas.Fill({left, rect.top, right, rect.bottom}, colors.ColorOf(code));
  }
}

// The spread must come from the same mode, date and first weekday as the scene, since the helpers
// index its days and slices without checking that they fit.
void PaintCalWnd(ui::Canvas& canvas, const CalScene& scene) {
  canvas.SetFont({});
  canvas.SetTextColor(SystemColor(Role::kText));
  DrawStripFace(canvas, scene.geometry.NavStrip());
  DrawCalTitle(canvas, scene);
  DrawMiniMonth(canvas, scene);
  switch (scene.view.Calendar().mode) {
    case CalMode::kDay: DrawDayBar(canvas, scene); break;
    case CalMode::kWeek: DrawWeekColumns(canvas, scene); break;
    case CalMode::kMonth: DrawMonthCells(canvas, scene); break;
  }
}

}  // namespace vantrell
