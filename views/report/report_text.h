// The texts of a report's cells and labels, and how they are drawn, for the screen and for paper.
#pragma once

#include <string>
#include <vector>

#include "engine/items/text_lines.h"
#include "engine/records/view_rec.h"
#include "platform/ui/canvas.h"
#include "views/store/report_columns.h"

namespace vantrell {

// Breaks lines at `width` in the font that the canvas has when the rule is used.
LineRule CanvasLineRule(const ui::Canvas& canvas, int width, int maxLines);

// A field's display text. A telephone number loses the blanks of its template's unused groups,
// which line up only in a font of fixed pitch.
std::string ShownFldText(ObjRef item, FldNum field);

// The name and ": " with which a column begins its text, if it asks for that.
std::string ReportLabelPrefix(const ShownFld& shown, const RptCol& col);

// The lines of one item of shown.category, at most rule.maxLines of them.
std::vector<std::string> ReportFldLines(const ShownFld& shown, ObjNum item, const RptCol& col,
                                        LineRule rule);

// The lines of a whole cell. A connection column lists the connected items in name order, each on
// its own number of lines, and ends with "(more)" or "(multiple)" when they do not all fit.
std::vector<std::string> ReportCellLines(ObjRef item, const RptLyt& layout, const RptCol& col,
                                         LineRule rule);

struct FittedText {
  std::string_view text;
  int width = 0;
};

// The text, cut from its end until it fits in the canvas's font.
FittedText CutToWidth(const ui::Canvas& canvas, std::string_view text, int width);

// Draws one line at the top of `box`, cut and aligned, and gives the rectangle that it took.
ui::Rect DrawReportColText(ui::Canvas& canvas, const ui::Rect& box, std::string_view text,
                           RptAlign align);

// Underlines the label of the first sort field solid, and that of the second dotted.
void UnderlineSortLabel(ui::Canvas& canvas, const ui::Rect& label, const ViewSortKeys& keys,
                        FldNum field, ui::Color color);

}  // namespace vantrell
