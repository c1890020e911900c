#include "views/report/report_text.h"

#include "engine/items/link_sets.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/values/merge_codes.h"
#include "platform/os/text.h"
#include "resources/strings/views.h"

namespace vantrell {
namespace {

std::vector<std::string> LinkCellLines(const ShownFld& shown, ObjNum item, const RptLyt& layout,
                                       const RptCol& col, LineRule rule) {
  const std::vector<ObjNum> connected =
      GetObjsInOrder(shown.category, ReadQualBlock(shown.link, item).value_or(ObjSet{}));
  const bool allFit = std::ssize(connected) * layout.indirectHeight <= col.height;
  const int room = allFit ? col.height : col.height - 1;

  std::vector<std::string> lines;
  for (const ObjNum other : connected) {
    rule.maxLines = std::min<int>(layout.indirectHeight, room - std::ssize(lines));
    if (rule.maxLines <= 0) break;
    std::vector<std::string> instance = ReportFldLines(shown, other, col, rule);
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
  return {width, [&canvas](std::string_view text) { return canvas.TextWidth(text); }, maxLines};
}

std::string ReportLabelPrefix(const ShownFld& shown, const RptCol& col) {
  if (!col.includeLabel) return {};
  return Left(GetFldDispName(shown.category, shown.field) + ": ", col.width);
}

std::vector<std::string> ReportFldLines(const ShownFld& shown, ObjNum item, const RptCol& col,
                                        LineRule rule) {
  const std::string prefix = ReportLabelPrefix(shown, col);
  if (!prefix.empty()) rule.width = std::max(rule.width - rule.measure(prefix), 1);
  rule.skipsBlankLines = col.removeBlankLines;

  std::vector<std::string> lines;
  if (GetFldDesc(shown.category, shown.field).IsLongText()) {
    lines = GetMedLines(shown.category, item, shown.field, rule);
  } else {
    std::string text = GetObjFldText(shown.category, item, shown.field).value_or("");
    if (col.reverseName) text = TurnName(text);
    lines = rule.maxLines > 1 ? GetTextLines(text, rule) : std::vector{text};
  }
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

std::string_view CutToWidth(const ui::Canvas& canvas, std::string_view text, int width) {
  while (!text.empty() && canvas.TextWidth(text) > width) text.remove_suffix(1);
  return text;
}

ui::Rect DrawReportColText(ui::Canvas& canvas, const ui::Rect& box, std::string_view text,
                           RptAlign align) {
  text = CutToWidth(canvas, text, box.Width());
  const int width = canvas.TextWidth(text);
  int left = box.left;
  if (align != RptAlign::kLeft) left += (box.Width() - width) / (align == RptAlign::kRight ? 1 : 2);
  if (!text.empty()) canvas.Text(ui::Point{left, box.top}, text);
  return ui::Rect::At(left, box.top, width, canvas.Metrics().height);
}

void UnderlineSortLabel(ui::Canvas& canvas, const ui::Rect& label, const ViewSortKeys& keys,
                        FldNum field, ui::Color color) {
  if (field != keys[0].field && field != keys[1].field) return;
  const int thickness = std::max(canvas.Dpi() / ui::kScreenDpi, 1);
  const ui::Pen pen{color, thickness, field == keys[0].field ? ui::Pen::kSolid : ui::Pen::kDotted};
  canvas.Line({label.left, label.bottom}, {label.right, label.bottom}, pen);
}

}  // namespace vantrell
