// The dialogs for the options of one report column and of the whole report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/records/rpt_lyt.h"

namespace vantrell {

// Each changes its argument only on OK; a font of the report is changed as soon as it is chosen.
void EditReportCol(ClassNum category, RptCol& col);
void EditReportOptions(ClassNum category, RptLyt& layout);

// A column as lists name it: the field, and for a connection column the connection after it.
std::string ReportColName(ClassNum category, const RptCol& col);

// A number with "cm", "in" or an inch mark after it; without any it is in the user's unit.
std::optional<RptDistance> ParseRptDistance(std::string_view text);
std::string FormatRptDistance(const RptDistance& distance);

}  // namespace vantrell
