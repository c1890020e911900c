/*
 * Works out, in printer dots, where the parts of a Day Planner page lie. SetupDayPlanner fills one
 * PlannerLayout in steps that build on each other: the fonts are measured first, since the columns
 * and rows are sized from them. The rows come last, and only for an area that passed the size
 * checks. A failed check shows one message and gives no layout.
 */
#include "print/calendar/planner_layout.h"

#include "engine/values/intl.h"
#include "print/calendar/cal_styles.h"
#include "resources/messages/printing.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

constexpr int Thousandths(int ofAnInch) {
  // Multiplied before dividing, to lose no more than the last fraction: 180 at 300 dots an inch is
  // 54000 / 1000 = 54.
  return dev::kPrinterDpi * ofAnInch / 1000;
}

constexpr ui::Size kLeastArea{Thousandths(4000), Thousandths(6000)};
constexpr ui::Size kSmallArea{Thousandths(5250), Thousandths(7500)};  // Takes the small font.
constexpr int kUsualBandHeight = Thousandths(1200);
constexpr int kTitlesHeight = Thousandths(180);
constexpr int kDateWidth = Thousandths(2625);
constexpr int kHourWidth = Thousandths(250);
constexpr int kMarkWidth = Thousandths(200);
constexpr int kGridPercent = 80;
constexpr int kLeastLinesPerRow = 2;

constexpr int kSmallPoints = 8;
constexpr int kBodyPoints = 10;
constexpr int kDatePoints = 18;
constexpr int kWeekdayPoints = 24;

PlannerFont Measure(ui::Canvas& canvas, const ui::Font& font) {
  canvas.SetFont(font);
  const ui::FontMetrics metrics = canvas.Metrics();
  return {font, metrics.lineHeight, metrics.averageWidth, metrics.lineHeight / 8};
}

void ChooseFonts(ui::Canvas& canvas, PlannerLayout& page) {
  const bool small =
      page.area.Width() <= kSmallArea.width || page.area.Height() <= kSmallArea.height;
  page.small = Measure(canvas, CalFont(kSmallPoints));
  page.body = small ? page.small : Measure(canvas, CalFont(kBodyPoints));
  page.date = Measure(canvas, CalFont(kDatePoints, true));
  page.weekday = Measure(canvas, CalFont(kWeekdayPoints, true));
}

void PlaceColumns(ui::Canvas& canvas, PlannerLayout& page) {
  const ui::Rect& area = page.area;
  canvas.SetFont(page.small.font);
  const int designator = std::max(canvas.TextWidth(Intl.amText), canvas.TextWidth(Intl.pmText));
  page.dateRight = area.left + kDateWidth;
  page.hourRight = area.left + std::max(kHourWidth, designator + page.small.charWidth);
  // Starts from the usual hour width and not from `hourRight`, so a wide morning or afternoon text
  // narrows the appointments but does not move the columns after them.
  page.apptRight = area.left + kHourWidth + (area.Width() - 2 * kMarkWidth) / 2;
  page.priorityRight = page.apptRight + kMarkWidth;
  page.doneRight = page.priorityRight + kMarkWidth;
}

bool PlaceRows(PlannerLayout& page, int hours) {
  const ui::Rect& area = page.area;
  const int band =
      std::max(kMiniMonthLines * page.small.height + 4 * page.small.leading,
               page.weekday.height + page.weekday.leading + page.date.height + page.date.leading);
  const int usualGrid = (area.Height() - kUsualBandHeight - kTitlesHeight) * kGridPercent / 100;
  const int padding = 2 * page.body.leading;
  page.rows = hours + 2;
  // With a usual grid of 1800, a body height of 40 and a leading of 5, 10 hours make 12 rows of
  // 150, and (150 - 10) / 40 gives 3 lines. 20 hours make 22 rows of 81, which would give 1 line
  // and is raised to 2.
  page.linesPerRow =
      std::max((usualGrid / page.rows - padding) / page.body.height, kLeastLinesPerRow);
  page.rowHeight = page.linesPerRow * page.body.height + padding;
  page.bandBottom = area.top + band;
  page.gridTop = page.bandBottom + kTitlesHeight;
  page.gridBottom = page.RowTop(page.rows);
  // The band may pass its usual height by a quarter and the grid by a tenth: 22 rows of 90 come to
  // 1980, just within 1800 + 180. The notes need at least one row's height, on which PlaceInNotes
  // relies.
  return band <= kUsualBandHeight + kUsualBandHeight / 4 &&
         page.rows * page.rowHeight <= usualGrid + usualGrid / 10 &&
         area.bottom - page.gridBottom >= page.rowHeight;
}

}  // namespace

std::optional<PlannerLayout> SetupDayPlanner(ui::Canvas& canvas, const ui::Rect& area, int hours) {
  PlannerLayout page{area};
  ChooseFonts(canvas, page);
  PlaceColumns(canvas, page);
  if (area.Width() < kLeastArea.width) {
    ShowPimMsg(kMsgLowerSideMargins);
  } else if (area.Height() < kLeastArea.height) {
    ShowPimMsg(kMsgLowerEndMargins);
  } else if (!PlaceRows(page, hours)) {
    ShowPimMsg(kMsgTooFewLines);
  } else {
    return page;
  }
  return std::nullopt;
}

}  // namespace vantrell
