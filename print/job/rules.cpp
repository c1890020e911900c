/*
 * Draws the rules, frames and single lines of text that printed pages share, straight onto the
 * canvas and in its present font.
 */
#include "print/job/rules.h"

#include "views/report/report_text.h"

namespace vantrell {

// The fill goes one rule width beyond `to`, so rules that meet at a point close their corner.
void DrawPrtRule(ui::Canvas& canvas, ui::Point from, ui::Point to) {
  canvas.Fill({from.x, from.y, to.x + kRuleWidth, to.y + kRuleWidth}, ui::kBlack);
}

void DrawPrtFrame(ui::Canvas& canvas, const ui::Rect& box) {
  canvas.Outline({box.left, box.top, box.right + kRuleWidth, box.bottom + kRuleWidth},
                 {ui::kBlack, kRuleWidth});
}

void PrintCut(ui::Canvas& canvas, ui::Point at, std::string_view text, int width) {
  DrawReportColText(canvas, ui::Rect::At(at, {width, 0}), text, RptAlign::kLeft);
}

void PrintCentered(ui::Canvas& canvas, ui::Point at, std::string_view text, int width) {
  DrawReportColText(canvas, ui::Rect::At(at, {width, 0}), text, RptAlign::kCenter);
}

// Nothing is cut here: a longer text just starts further left.
void PrintEndingAt(ui::Canvas& canvas, ui::Point topRight, std::string_view text) {
  canvas.Text(ui::Point{topRight.x - canvas.TextWidth(text), topRight.y}, text);
}

}  // namespace vantrell
