/*
 * Builds the totals section as text and prints its rows in up to three columns. SumReportColumns
 * records in the heading which amount columns exist, and PrintTotalsRow takes that heading along
 * with every row, so that all rows end their amounts at the same places.
 */
#include "print/report/report_totals.h"

#include "engine/items/obj_fields.h"
#include "engine/schema/class_table.h"
#include "print/job/rules.h"
#include "resources/strings/items.h"
#include "resources/strings/printing.h"
#include "resources/strings/views.h"

namespace vantrell {
namespace {

constexpr int kNameChars = 21;
constexpr int kAmountChars = 18;

}  // namespace

std::vector<TotalsRow> SumReportColumns(ClassNum category, const RptLyt& layout,
                                        const ObjSet& items) {
  TotalsRow heading{kStrFieldNameIs.str()};
  std::vector<TotalsRow> rows;
  for (const RptCol& col : layout.cols) {
    const FldDesc& desc = GetFldDesc(category, col.field);
    if (!(col.total || col.average) || !HasProperty(desc.type, kTypeHasLongValue)) continue;
    const auto result = [&](Total kind) {
      const std::optional<FldTotal> total = SumObjFld(category, col.field, items, kind);
      // A failed sum gets a text of its own, because an empty one means that it was not asked for.
      return total ? total->text : kStrUnavailable.str();
    };
    rows.push_back({desc.name, col.average ? result(Total::kAverage) : "",
                    col.total ? result(Total::kSum) : ""});
    if (col.average) heading.average = kStrAverageHeading;
    if (col.total) heading.total = kStrTotalHeading;
  }
  if (rows.empty() || items.Empty()) return {};
  // The heading goes in last, when all columns have had their say in it.
  rows.insert(rows.begin(), heading);
  return rows;
}

void PrintTotalsRow(ui::Canvas& canvas, const ui::Rect& box, const TotalsRow& row,
                    const TotalsRow& heading) {
  const ui::FontMetrics font = canvas.Metrics();
  const int amountWidth = kAmountChars * font.averageWidth;
  // With an average width of 10, a maximum of 20 and left 0, this is 21 * 20 + 18 * 10 = 600, and
  // the totals would end at 960. A page that ends at 700 moves them to 700 and the averages to
  // 520.
  const int firstEnd = box.left + kNameChars * font.maxWidth + amountWidth;
  const bool both = !heading.average.empty() && !heading.total.empty();
  // A large font or a narrow page draws the columns together.
  const int lastEnd =
      std::min(both ? firstEnd + kAmountChars * font.maxWidth : firstEnd, box.right);
  const int averageEnd = both ? std::min(firstEnd, lastEnd - amountWidth) : lastEnd;
  canvas.Text(box.TopLeft(), row.name);
  // With one amount column both ends are equal, and the text of the other is empty.
  PrintEndingAt(canvas, {averageEnd, box.top}, row.average);
  PrintEndingAt(canvas, {lastEnd, box.top}, row.total);
}

}  // namespace vantrell
