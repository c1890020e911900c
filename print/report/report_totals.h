// The section of totals and averages after the last row of a printed report.
#pragma once

#include <string>
#include <vector>

#include "engine/records/obj_set.h"
#include "engine/records/rpt_lyt.h"
#include "platform/ui/canvas.h"

namespace vantrell {

// A text is empty where it is not asked for.
struct TotalsRow {
  std::string name;
  std::string average;
  std::string total;
};

// The heading row, and one for each summed column. None without such columns or without items.
std::vector<TotalsRow> SumReportColumns(ClassNum category, const RptLyt& layout,
                                        const ObjSet& items);

// In the canvas's font, at the top of `box`; `heading` tells which columns the section has.
void PrintTotalsRow(ui::Canvas& canvas, const ui::Rect& box, const TotalsRow& row,
                    const TotalsRow& heading);

}  // namespace vantrell
