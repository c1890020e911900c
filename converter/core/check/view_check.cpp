// The checks of the reports and the views.
#include "converter/core/check/checker.h"
#include "converter/core/pred/views.h"
#include "engine/records/rpt_lyt.h"

namespace vantrell::converter {
namespace {

constexpr int kMaxDistance = 500;
constexpr int kMaxColHeight = 500;
constexpr int kMendedColWidth = 20;
constexpr int kMinFontSize = 10;
constexpr uint8_t kFontStyles = kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut;

void MendFontNumber(int& font) {
  KeepWithin(font, 0, kReportFonts - 1, 0);
}

void MendReportCol(PredReportCol& col) {
  constexpr int kLeft = static_cast<int>(RptAlign::kLeft);
  MendFontNumber(col.font);
  if (col.blankLines != col.kRemoveBlankLines) col.blankLines = col.kKeepBlankLines;
  KeepWithin(col.indent, 0, kMaxDistance, 0);
  KeepWithin(col.align, kLeft, static_cast<int>(RptAlign::kRight), kLeft);
  KeepWithin(col.width, 1, kMaxRptColWidth, kMendedColWidth);
  KeepWithin(col.height, 1, kMaxColHeight, 1);
  col.summary &= col.kTotal | col.kAverage;
}

void MendReportCols(PredReportRec& report, const PredSchema& schema) {
  const auto isGone = [&](FldNum field) {
    const PredFldDesc& desc = schema.Class(report.category).Field(field);
    return !IsLive(desc.name) ||
           (desc.type == FldType::kConnection && !schema.Link(desc.link).IsLive());
  };
  const auto end = std::ranges::find(report.order, kNone);
  const auto newEnd = std::remove_if(report.order.begin(), end, isGone);
  std::fill(newEnd, end, kNone);
  for (const FldNum field : std::span(report.order.begin(), newEnd)) {
    MendReportCol(report.cols[field]);
  }
}

void MendReport(PredReportRec& report, const PredSchema& schema) {
  const PredClassRec& owner = schema.Class(report.category);
  if (report.format != report.kVertical) report.format = report.kHorizontal;
  KeepWithin(report.columns, 1, kMaxRptCellsAcross, 1);
  MendFontNumber(report.labelsFont);
  MendFontNumber(report.titleFont);
  KeepWithin(report.hSpacing, 0, kMaxDistance, 0);
  KeepWithin(report.vSpacing, 0, kMaxDistance, 0);
  // Early releases left the last two keys unset, so what they hold is no sign of damage.
  for (PredSortKey& key : std::span(report.sortKeys).first<2>()) {
    if (!IsLive(owner.Field(key.field).name)) key.field = kNone;
    if (key.order != key.kDescending) key.order = key.kAscending;
  }
  for (PredReportFont& font : report.fonts) {
    font.size = std::max(font.size, kMinFontSize);
    font.style &= kFontStyles;
    font.charSet = 0;
  }
  MendReportCols(report, schema);
  if (report.name.empty() || !owner.IsLive() || report.order.front() == kNone) {
    report.name = kDeletedName;
  }
}

// False when the view is beyond repair.
bool MendView(PredViewRec& view, const Checker& check, const std::vector<PredReportRec>& reports) {
  if (view.type < PredViewType::kUnset || view.type > PredViewType::kGantt) return false;
  if (view.type != PredViewType::kReport) {
    view.report = kNone;
  } else if (view.report < 0 || view.report >= std::ssize(reports) ||
             !IsLive(reports[view.report].name)) {
    return false;
  }
  return CheckPredFilter(check, view.filter);
}

}  // namespace

bool CheckReportsFile(Checker& check) {
  return check.CheckTable<PredReportRec>(kReportFile, [&](PredReportRec& report, int) {
    if (!IsDeleted(report.name)) MendReport(report, check.schema);
  });
}

bool CheckViewsFile(Checker& check) {
  const auto reports = check.conv.ReadTable<PredReportRec>(kReportFile);
  return reports && check.CheckTable<PredViewRec>(kViewFile, [&](PredViewRec& view, int) {
    if (IsLive(view.name) && !MendView(view, check, *reports)) view.name = kDeletedName;
  });
}

}  // namespace vantrell::converter
