// Report layouts, from their own file into the records of the views.
#include "converter/core/phases/phases.h"
#include "engine/settings/font_table.h"

namespace vantrell::converter {
namespace {

// Carries report layouts from the report file to the view file in two phases, between which the
// views are built. ConvReports turns the records into data.reports, where fonts are still places
// in the report's own list. ConvViewRecs later takes the copy that each Report view holds, enters
// its fonts into the font table, puts the finished layout into the view and writes all views out.
// NewReportCol also serves the views that are made from lists.
constexpr int kConnectionColLines = 5;
// Where a stored layout has room for the two values that are carried.
constexpr uint8_t kCarriedFlagBit = 0x02;
constexpr size_t kCarriedWordOffset = 3;

RptCol ConvReportCol(const PredReportCol& old, RptCol col) {
  col.includeLabel = old.includeLabel;
  col.removeBlankLines = old.blankLines == old.kRemoveBlankLines;
  col.total = (old.summary & old.kTotal) != 0;
  col.average = (old.summary & old.kAverage) != 0;
  col.reverseName = old.reverseName;
  col.align = static_cast<RptAlign>(old.align);
  col.indent = {old.indent, old.metricIndent};
  col.width = old.width;
  // A connection column has a subfield and keeps the height that NewReportCol gave it; the old
  // height counts only for other columns.
  if (col.subField == kNone) col.height = old.height;
  col.font.index = old.font;
  return col;
}

ViewSortKey ConvSortKey(const PredSortKey& old, const PredClassRec& owner) {
  // Only the low byte is the field number: 0x0105 means field 5. An unusable field becomes kNone,
  // but the key keeps its place and direction.
  const FldNum field = old.field & 0xFF;
  const bool usable = field >= kNameFld && owner.Field(field).InUse();
  return {usable ? field : kNone, old.order == old.kAscending};
}

MidReportRec ConvReport(const PredReportRec& old, const ConvData& data) {
  MidReportRec report{.name = old.name,
                      .category = old.category,
                      .layout = {.includeLabels = old.includeLabels,
                                 .removeUnusedLines = (old.options & old.kRemoveUnusedLines) != 0,
                                 .horizontal = old.format == old.kHorizontal,
                                 .columns = old.columns,
                                 .hSpacing = {old.hSpacing, old.metricHSpacing},
                                 .vSpacing = {old.vSpacing, old.metricVSpacing},
                                 .labelsFont = {old.labelsFont},
                                 .titleFont = {old.titleFont}},
                      .fonts = old.fonts,
                      .carriedFlag = old.carriedFlag,
                      .carriedWord = old.carriedWord};
  for (int font = 0; font < kReportFonts; ++font) {
    // The highest bit belongs to font 0, so 0x40 marks font 1. The flag is shifted down here
    // because ConvReportArea shifts the whole charSet up by 8 again.
    if ((old.printerFonts & 0x80 >> font) != 0) report.fonts[font].charSet |= kFacePrinterOnly >> 8;
  }
  std::ranges::transform(old.sortKeys, report.sortKeys.begin(), [&](const PredSortKey& key) {
    return ConvSortKey(key, data.pred.Class(old.category));
  });
  // The order list ends at the first kNone, or at its full length if it has none. It gives the
  // sequence of the columns, while old.cols is indexed by field number.
  for (const FldNum field : std::span(old.order.begin(), std::ranges::find(old.order, kNone))) {
    if (field < kNameFld) continue;
    const RptCol col = NewReportCol(data.classes[old.category].fields, field);
    report.layout.cols.push_back(ConvReportCol(old.cols[field], col));
  }
  return report;
}

// Enters the report's fonts into the font table and its layout into the view.
bool ConvReportArea(const MidReportRec& report, ViewRec& view) {
  std::array<FontSpec, kReportFonts> specs;
  for (size_t place = 0; const PredReportFont& font : report.fonts) {
    // A record without a face would be a free one.
    const std::string face = font.face.empty() ? PredReportFont().face : font.face;
    const int index = FindFontRec({face, font.pitchAndFamily, uint16_t(font.charSet << 8)});
    if (index == kNone) return false;
    specs[place++] = {index, font.size, font.style};
  }
  RptLyt layout = report.layout;
  // Until here an index is a place in report.fonts; now it becomes a font table index. Doing this
  // twice would look up the wrong font, so it is done on a copy of the layout.
  for (FontSpec* font : {&layout.labelsFont, &layout.titleFont}) *font = specs[font->index];
  for (RptCol& col : layout.cols) col.font = specs[col.font.index];
  view.SetLayout(layout);
  // The carried values lie inside the layout area, so they go in after SetLayout has filled it.
  if (report.carriedFlag) view.layoutArea.front() |= kCarriedFlagBit;
  PutWord(view.layoutArea, kCarriedWordOffset, report.carriedWord);
  return true;
}

}  // namespace

RptCol NewReportCol(const FldTable& fields, FldNum field) {
  if (!fields[field].Is(FldType::kConnection)) return {.field = field};
  return {.field = field, .subField = kNameFld, .height = kConnectionColLines};
}

bool ConvReports(Conversion& conv, ConvData& data) {
  const auto reports = conv.ReadTable<PredReportRec>(kReportFile);
  if (!reports) return false;
  for (const PredReportRec& old : *reports) {
    // A deleted report leaves an empty entry, because the old views refer to reports by their
    // number in this list.
    data.reports.push_back(IsLive(old.name) ? ConvReport(old, data) : MidReportRec{});
  }
  return true;
}

bool ConvViewRecs(Conversion& conv, ConvData& data) {
  Bytes file;
  RecordWriter writer(file);
  for (auto& [view, report] : data.views) {
    if (report && !ConvReportArea(*report, view)) return conv.Fail(kStrCannotWrite, kFontFile);
    // A nameless view still takes up a full blank record, so the views after it keep their places.
    writer.Raw(view.name.empty() ? Bytes(ViewRec::kStoredSize) : EncodeRecord(view));
  }
  return conv.Rewrite(kViewFile, file);
}

}  // namespace vantrell::converter
