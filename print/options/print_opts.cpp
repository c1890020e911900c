/*
 * Converts print options between memory and a stored record of fixed size, and builds the defaults
 * for a view. One set of templates serves reading and writing, so the order of the calls is the
 * stored format for both. The type word goes first and selects the layout of the rest. Reading
 * then ends with BringIntoRange, while writing stores the values as they stand.
 */
#include "print/options/print_opts.h"

#include "engine/query/filter_text.h"
#include "engine/records/font_rec.h"
#include "engine/values/date.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"
#include "resources/strings/shell.h"
#include "schema/forms/form_records.h"

namespace vantrell {
namespace {

constexpr int kBookDialog = 1;
constexpr int kReportDialog = 2;
constexpr int kSmallestFontSize = 10;

// The offset is the place in the stored record, counted from its type word, and is the index into
// unnamed too, so bytes that were read are written back in place. The sizes must add up: in
// LayoutCalendar, 105 + 4 leaves two words at 109 and 111, and then 113 + 109 = 222, which is
// kStoredSize.
void LayoutUnnamed(auto& io, PrintOpts& opts, size_t offset, size_t size) {
  io.Raw(std::span(opts.unnamed).subspan(offset, size));
}

void LayoutFont(auto& io, PrtFont& font) {
  io.Byte(font.pitchAndFamily);
  io.Text(font.face, kMaxFaceName + 1);
  io.Word(font.size);
  io.Word(font.style);
}

void LayoutBookOrReport(auto& io, PrintOpts& opts) {
  LayoutUnnamed(io, opts, 2, 81);
  io.Word(opts.copies);
  io.Word(opts.startLabel);
  for (bool* flag : {&opts.draft, &opts.drawGrid, &opts.pagePerLetter, &opts.printLinked}) {
    io.Word(*flag);
  }
  io.Word(opts.detailForm);
  io.Word(opts.labelStyle);
  io.Word(opts.category);
  io.Word(opts.printAs);
  // Written to match the type; on reading, the stored byte lands in this local and is dropped.
  int dialog = opts.type == ViewType::kBook ? kBookDialog : kReportDialog;
  io.Byte(dialog);
  LayoutFont(io, opts.font);
  io.Text(opts.title, kMaxPrintTitle + 1);
}

void LayoutDatedStart(auto& io, PrintOpts& opts) {
  io.Text(opts.title, kMaxPrintTitle + 1);
  io.Word(opts.copies);
  io.Word(opts.draft);
  io.Word(opts.fromDay);
  io.Word(opts.toDay);
}

void LayoutCalendar(auto& io, PrintOpts& opts) {
  LayoutDatedStart(io, opts);
  io.Word(opts.refDay);
  io.Word(opts.category);
  io.FixedWord(opts.calStyle <= CalStyle::kDayPlanner);  // Whether the style is a list.
  io.Word(opts.printLinked);
  io.Word(opts.calStyle);
  io.Word(opts.planHours);
  io.Word(opts.planStart);
  LayoutUnnamed(io, opts, 105, 4);
  io.Word(opts.detailForm);
  io.Word(opts.printAs);
  LayoutUnnamed(io, opts, 113, 109);
}

void LayoutGantt(auto& io, PrintOpts& opts) {
  LayoutDatedStart(io, opts);
  LayoutUnnamed(io, opts, 91, 6);
  io.Word(opts.printLinked);
  LayoutUnnamed(io, opts, 99, 6);
  io.Word(opts.legend);
  LayoutUnnamed(io, opts, 107, 2);
  io.Word(opts.detailForm);
  io.Word(opts.printAs);
  io.Word(opts.category);
  LayoutFont(io, opts.font);
  LayoutUnnamed(io, opts, 152, 70);
}

void LayoutByType(auto& io, PrintOpts& opts) {
  io.Word(opts.type);
  switch (opts.type) {
    case ViewType::kCalendar: return LayoutCalendar(io, opts);
    case ViewType::kGantt: return LayoutGantt(io, opts);
    case ViewType::kBook: return LayoutBookOrReport(io, opts);
    // The type itself is changed, so that BringIntoRange and the caller see a Report as well.
    default: opts.type = ViewType::kReport; return LayoutBookOrReport(io, opts);
  }
}

void BringIntoRange(PrintOpts& opts) {
  opts.copies = std::clamp(opts.copies, 1, kMaxCopies);
  if (opts.printAs != PrintAs::kDetailOnly && opts.printAs != PrintAs::kViewAndDetails) {
    opts.printAs = PrintAs::kViewOnly;
  }
  if (opts.detailForm < 0 || opts.detailForm >= kMaxForms) opts.detailForm = kNone;
  // Sizes are tenths of a point: one below 10 gives the default of 100, not 10.
  if (opts.font.size < kSmallestFontSize) opts.font.size = PrtFont{}.size;
  if (opts.labelStyle < 1) opts.labelStyle = kNone;
  // Book and Report store none of the members below, so those stay as they are.
  if (opts.type != ViewType::kCalendar && opts.type != ViewType::kGantt) return;

  opts.fromDay = std::clamp<DayNum>(opts.fromDay, 1, kLastDay);
  // fromDay must be clamped first, as it is the lower bound here: 500 to 300 becomes 500 to 500.
  opts.toDay = std::clamp(opts.toDay, opts.fromDay, kLastDay);
  opts.refDay = std::min(opts.refDay, kLastDay);
  opts.calStyle = std::clamp(opts.calStyle, CalStyle::kLine, CalStyle::kMonthPlanner);
  if (opts.planHours != kShortPlanHours) opts.planHours = kLongPlanHours;
  opts.planStart = std::clamp(opts.planStart, 0, kMinutesPerDay - 1);
}

}  // namespace

ui::Font MakePrtFont(const PrtFont& font) {
  const auto has = [&](FontStyle bit) { return (font.style & bit) != 0; };
  return {font.face,        font.size,           has(kFontBold),
          has(kFontItalic), has(kFontUnderline), has(kFontStrikeOut)};
}

void Layout(RecordReader& io, PrintOpts& opts) {
  LayoutByType(io, opts);
  BringIntoRange(opts);
}

void Layout(RecordWriter& io, PrintOpts& opts) {
  LayoutByType(io, opts);
}

std::string GetViewPrtTitle(const ViewRec& view) {
  return Left(view.printTitle.empty() ? MakeQualDesc(view.filter) : view.printTitle,
              kMaxPrintTitle);
}

PrintOpts DefaultPrtOptions(const ViewRec& view) {
  PrintOpts opts{.type = view.type, .category = view.category(), .title = GetViewPrtTitle(view)};
  if (view.type == ViewType::kCalendar) {
    // The title so far may be the filter's description. A Calendar or Gantt chart without a print
    // title is headed by its kind instead.
    if (view.printTitle.empty()) opts.title = kStrKindCalendar;
    opts.fromDay = opts.toDay = opts.refDay = GetToday();
    opts.planStart = view.Calendar().startTime;
  } else if (view.type == ViewType::kGantt) {
    if (view.printTitle.empty()) opts.title = kStrKindGantt;
    opts.fromDay = opts.toDay = GetToday();
    opts.legend = view.ColorTemplate() != kNone;
  }
  return opts;
}

}  // namespace vantrell
