/*
 * Builds the lines of text for a report cell and draws single lines cut to their box.
 * ReportCellLines sends a plain column to ReportFldLines and a connection column to LinkCellLines,
 * which calls ReportFldLines for each connected item. Line breaking depends on a LineRule that the
 * caller supplies, so the same code serves any device that can measure text. Drawing then cuts
 * what is still too wide and reports the space taken, which the sort underline needs.
 */
#include "views/report/report_text.h"

#include "engine/items/link_sets.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/values/merge_codes.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "resources/strings/views.h"

namespace vantrell {
namespace {

std::vector<std::string> LinkCellLines(const ShownFld& shown, ObjNum item, const RptLyt& layout,
                                       const RptCol& col, LineRule rule) {
  // A failed read counts as no connected items. The cell then has no lines at all, not even the
  // label prefix.
  const std::vector<ObjNum> connected =
      GetObjsInOrder(shown.category, ReadQualBlock(shown.link, item).value_or(ObjSet{}));
  // When not all items fit, the last line is kept for the closing note. With height 6 and two
  // lines each, four items need 8, so room is 5: they get 2, 2, 1 and no lines, and the note is
  // the sixth. With height 1 the note stands alone.
  const bool allFit = std::ssize(connected) * layout.indirectHeight <= col.height;
  const int room = allFit ? col.height : col.height - 1;

  std::vector<std::string> lines;
  for (const ObjNum other : connected) {
    rule.maxLines = std::min<int>(layout.indirectHeight, room - std::ssize(lines));
    if (rule.maxLines <= 0) break;
    std::vector<std::string> instance = ReportFldLines(shown, other, col, rule);
    // Pads a short item with blank lines, so that each one starts at a regular distance from the
    // one before.
    instance.resize(rule.maxLines);
    lines.insert(lines.end(), instance.begin(), instance.end());
  }
  if (!allFit) {
    lines.push_back(ReportLabelPrefix(shown, col) +
                    (lines.empty() ? kStrMultipleItems : kStrMoreItems).str());
  }
  return lines;
}

}  // namespace

LineRule CanvasLineRule(const ui::Canvas& canvas, int width, int maxLines) {
  // The rule holds a reference to the canvas and must not outlive it.
  return {width, [&canvas](std::string_view text) { return canvas.TextWidth(text); }, maxLines};
}

std::string ShownFldText(ObjRef item, FldNum field) {
  const std::string text = GetObjFldText(item.category, item.item, field).value_or("");
  return GetFldDesc(item.category, field).Is(FldType::kTelephone) ? TrimSpace(text) : text;
}

std::string ReportLabelPrefix(const ShownFld& shown, const RptCol& col) {
  if (!col.includeLabel) return {};
  // The cut is by the column's width in characters, while the rule's width is in the units of its
  // measure.
  return os::CutShownText(GetFldDispName(shown.category, shown.field) + ": ", col.width);
}

std::vector<std::string> ReportFldLines(const ShownFld& shown, ObjNum item, const RptCol& col,
                                        LineRule rule) {
  const std::string prefix = ReportLabelPrefix(shown, col);
  // A rule has one width for all lines, so the room for the prefix is taken from the later lines
  // too. The width stays at least 1 however long the prefix is.
  if (!prefix.empty()) rule.width = std::max(rule.width - rule.measure(prefix), 1);
  rule.skipsBlankLines = col.removeBlankLines;

  std::vector<std::string> lines;
  if (GetFldDesc(shown.category, shown.field).IsLongText()) {
    lines = GetMedLines(shown.category, item, shown.field, rule);
  } else {
    std::string text = ShownFldText({shown.category, item}, shown.field);
    if (col.reverseName) text = TurnName(text);
    // A single line is not broken here; DrawReportColText cuts it to the box.
    lines = rule.maxLines > 1 ? GetTextLines(text, rule) : std::vector{text};
  }
  // An empty field still gets one line, which front() needs and which lets the prefix show.
  if (lines.empty()) lines.emplace_back();
  lines.front().insert(0, prefix);
  return lines;
}

std::vector<std::string> ReportCellLines(ObjRef item, const RptLyt& layout, const RptCol& col,
                                         LineRule rule) {
  const ShownFld shown = GetShownFld(item.category, col);
  if (shown.link != kNone) return LinkCellLines(shown, item.item, layout, col, rule);
  rule.maxLines = col.height;
  return ReportFldLines(shown, item.item, col, rule);
}

// Measuring is what painting a report spends its time on, so the search starts from a guess.
FittedText CutToWidth(const ui::Canvas& canvas, std::string_view text, int width) {
  const auto first = [&](size_t count) {
    return FittedText{text.substr(0, count), canvas.TextWidth(text.substr(0, count))};
  };
  const int whole = canvas.TextWidth(text);
  if (whole <= width || text.empty()) return {text, whole};

  // Assumes characters of even width: 40 characters that take 200, in a width of 100, start the
  // search at 20. A negative width starts at none.
  FittedText cut = first(text.size() * std::max(width, 0) / std::max(whole, 1));
  if (cut.width > width) {
    while (cut.width > width && !cut.text.empty()) cut = first(cut.text.size() - 1);
    return cut;
  }
  // Adds one character at a time while the text fits. This stops before the end, because the whole
  // text is known to be too wide.
  for (FittedText next; (next = first(cut.text.size() + 1)).width <= width;) cut = next;
  return cut;
}

ui::Rect DrawReportColText(ui::Canvas& canvas, const ui::Rect& box, std::string_view text,
                           RptAlign align) {
  const FittedText cut = CutToWidth(canvas, text, box.Width());
  const int spare = box.Width() - cut.width;
  // With 40 to spare the offset is 0 on the left, 40 on the right and 20 in the centre.
  const int offset = align == RptAlign::kLeft ? 0 : align == RptAlign::kRight ? spare : spare / 2;
  const ui::Rect taken =
      ui::Rect::At(box.left + offset, box.top, cut.width, canvas.Metrics().height);
  canvas.Text(taken, cut.text);
  return taken;
}

void UnderlineSortLabel(ui::Canvas& canvas, const ui::Rect& label, const ViewSortKeys& keys,
                        FldNum field, ui::Color color) {
  if (field != keys[0].field && field != keys[1].field) return;
  // Thickens the line in whole steps with the device's resolution, and never below one dot.
  const int thickness = std::max(canvas.Dpi() / ui::kScreenDpi, 1);
  // A field that is both sort keys counts as the first and gets the solid line.
  const ui::Pen pen{color, thickness, field == keys[0].field ? ui::Pen::kSolid : ui::Pen::kDotted};
  canvas.Line({label.left, label.bottom}, {label.right, label.bottom}, pen);
}

}  // namespace vantrell
