// The defaults of a report layout, and what its columns show.
#pragma once

#include <string>

#include "engine/records/fld_desc.h"
#include "engine/records/rpt_lyt.h"

namespace vantrell {

bool IsSortFld(const FldDesc& desc);
bool IsSummedFld(const FldDesc& desc);  // Its column may ask for a total and an average.

// A horizontal report of the Name alone, in the default font and the user's unit of length.
RptLyt ClearReportLayout();
RptCol InitReportCol(int fontIndex);
// Sets the width, height and sub-field that suit the field's type.
void SetReportColDefaults(const FldDesc& desc, RptCol& col, const RptLyt& layout);
// A report of every field that a report can show, in field order.
RptLyt MakeDefaultReport(const FldTable& fields);

// The first column that shows the field, or kNone.
int FindReportCol(const RptLyt& layout, FldNum field);

// The field whose values a column shows: for a connection column, one of the connected category.
struct ShownFld {
  ClassNum category = kNone;
  FldNum field = kNone;
  LinkNum link = kNone;  // Of a connection column.
};
ShownFld GetShownFld(ClassNum category, const RptCol& col);

// The column's heading, or its label in a vertical report.
std::string ReportColLabel(ClassNum category, const RptCol& col);

}  // namespace vantrell
