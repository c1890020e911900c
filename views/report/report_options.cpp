/*
 * Runs the two dialogs that edit a report column and a report layout, and converts distances and
 * column names to text. Each dialog procedure fills its controls from the record and registers
 * handlers. On OK it copies the record, lets the Take functions read the controls into the copy,
 * and assigns the copy back only if all of them succeed. The Take functions may therefore leave
 * their argument half changed when they fail, and must not be given the live record. Connection
 * columns take their height from the layout dialog and not from their own.
 */
#include "views/report/report_options.h"

#include "engine/captions.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/values/intl.h"
#include "engine/values/number_text.h"
#include "platform/os/text.h"
#include "resources/dialogs/view_layout.h"
#include "resources/messages/common.h"
#include "resources/messages/report_layout.h"
#include "resources/strings/views.h"
#include "shell/dialogs.h"
#include "shell/fonts.h"
#include "shell/messages.h"
#include "views/store/report_columns.h"

namespace vantrell {
namespace {

namespace field = res::report_field;
namespace options = res::report_options;

constexpr FontControls kFontControls{field::kFace, field::kSize, field::kBold, field::kItalic,
                                     field::kUnderline};

// What is said of a value that cannot be read, is too small and is too large.
struct Refusals {
  Message unreadable, tooSmall, tooLarge;
};

// Writes to `into` only after the text has passed each check, so a refused entry leaves the old
// distance.
bool TakeDistance(const Dialog& dlg, ControlId id, const Refusals& refusals, RptDistance& into) {
  const std::optional<RptDistance> distance = ParseRptDistance(dlg.Edit(id).Text());
  if (!distance) return Refuse(dlg, id, refusals.unreadable);
  if (distance->hundredths < 0) return Refuse(dlg, id, refusals.tooSmall);
  // The limit is checked and reported in the unit that was typed, not in the user's own, so the
  // number and the unit in the message belong together.
  if (distance->hundredths > distance->Limit()) {
    const String& unit = distance->metric ? kStrCentimetres : kStrInches;
    return Refuse(dlg, id, refusals.tooLarge, FormatHundredths(distance->Limit()) + unit.str());
  }
  into = *distance;
  return true;
}

bool TakeCount(const Dialog& dlg, ControlId id, int limit, const Message& tooSmall,
               const Message& tooLarge, int& into) {
  const std::optional<int> count = ParseInt(dlg.Edit(id).Text());
  if (!count) return Refuse(dlg, id, kMsgEnterWholeNumber);
  // Both messages receive the limit, whichever end of the range was missed.
  if (*count < 1 || *count > limit) return Refuse(dlg, id, *count < 1 ? tooSmall : tooLarge, limit);
  into = *count;
  return true;
}

// An option that is not offered is shown unchecked even if the record has it set. TakeCol reads
// the check box again, so OK then clears the stored flag.
void ShowOption(const Dialog& dlg, ControlId id, bool checked, bool offered) {
  dlg.Check(id, checked && offered);
  dlg.Control(id).Enable(offered);
}

void ShowCol(const Dialog& dlg, ClassNum category, const RptCol& col) {
  using namespace field;
  // For a connection column this gives the field and the category at the far end, so the options
  // offered below depend on the connected item's field and not on the connection.
  const ShownFld shown = GetShownFld(category, col);
  const FldDesc& desc = GetFldDesc(shown.category, shown.field);
  // Turning a name around makes sense for a name or a short text only; a long text is taken line
  // by line and ReportFldLines does not turn it.
  const bool holdsName = desc.Is(FldType::kName) || (desc.Is(FldType::kText) && !desc.IsLongText());
  dlg.Label(kFieldName).SetText(MakeNamedCaption(kStrFieldNameIs, ReportColName(category, col)));
  ShowFontChoice(dlg, kFontControls, MakeLogFont(col.font));
  dlg.Edit(kIndent).SetText(FormatRptDistance(col.indent));
  dlg.Edit(kWidth).SetText(std::to_string(col.width));
  dlg.Edit(kHeight).SetText(std::to_string(col.height));
  // The height of a connection column is instances times lines for each, which TakeInstances sets
  // for all such columns at once; a height typed here would be overwritten by the next OK there.
  dlg.Edit(kHeight).Enable(shown.link == kNone);
  // The alignment values count from 1 and the button indexes from 0. TakeCol adds the 1 back, and
  // both lists of buttons must keep the same order.
  dlg.CheckIndex({kLeft, kCenter, kRight}, static_cast<int>(col.align) - 1);
  dlg.Check(kIncludeLabel, col.includeLabel);
  dlg.Check(kRemoveBlank, col.removeBlankLines);
  ShowOption(dlg, kReverseName, col.reverseName, holdsName);
  ShowOption(dlg, kTotal, col.total, IsSummedFld(desc));
  ShowOption(dlg, kAverage, col.average, IsSummedFld(desc));
}

bool TakeCol(const Dialog& dlg, RptCol& col) {
  using namespace field;
  // The checks run in this order and stop at the first failure, so at most one field is refused
  // for each press of OK. Fields already taken stay changed in `col`, which is why the caller
  // passes a copy.
  if (!CheckFontChoice(dlg, kFontControls) ||
      !TakeDistance(dlg, kIndent, {kMsgBadIndent, kMsgNegativeIndent, kMsgIndentTooLarge},
                    col.indent) ||
      !TakeCount(dlg, kWidth, kMaxRptColWidth, kMsgEnterPositiveNumber, kMsgColTooWide,
                 col.width) ||
      !TakeCount(dlg, kHeight, kMaxRptColHeight, kMsgEnterPositiveNumber, kMsgColTooHigh,
                 col.height)) {
    return false;
  }
  col.align = static_cast<RptAlign>(dlg.CheckedIndex({kLeft, kCenter, kRight}) + 1);
  col.includeLabel = dlg.Checked(kIncludeLabel);
  col.removeBlankLines = dlg.Checked(kRemoveBlank);
  col.reverseName = dlg.Checked(kReverseName);
  col.total = dlg.Checked(kTotal);
  col.average = dlg.Checked(kAverage);
  // Without a usable font the old one stays and the result is false, so the dialog remains open.
  const std::optional<FontSpec> font = MakeFontSpec(ReadFontChoice(dlg, kFontControls));
  col.font = font.value_or(col.font);
  return font.has_value();
}

void REPORTFIELDDLG(Dialog& dlg, const ClassNum& category, RptCol& col) {
  using namespace field;
  FillFontLists(dlg, kFontControls);
  ShowCol(dlg, category, col);
  DrawFontSample(dlg, kFontControls, kSample);
  // The sample is drawn from the controls, so a change to one of them only has to ask for a
  // repaint.
  dlg.On({kFace, kSize, kBold, kItalic, kUnderline}, [&] { dlg.Area(kSample).Invalidate(); });
  dlg.On(kOk, [&] {
    RptCol edited = col;
    if (!TakeCol(dlg, edited)) return;
    col = edited;
    dlg.End(ui::kDialogAccepted);
  });
}

// The number of columns is taken before it is compared, since the last condition needs the new
// value: a horizontal report must have exactly one cell across.
bool TakeFormat(const Dialog& dlg, RptLyt& layout) {
  using namespace options;
  layout.horizontal = dlg.Checked(kHorizontal);
  layout.includeLabels = dlg.Checked(kIncludeLabels);
  layout.removeUnusedLines = dlg.Checked(kRemoveUnused);
  return TakeDistance(dlg, kHSpacing, {kMsgBadSpacing, kMsgNegativeSpacing, kMsgHSpacingTooLarge},
                      layout.hSpacing) &&
         TakeDistance(dlg, kVSpacing, {kMsgBadSpacing, kMsgNegativeSpacing, kMsgVSpacingTooLarge},
                      layout.vSpacing) &&
         TakeCount(dlg, kColumns, kMaxRptCellsAcross, kMsgTooFewCellsAcross, kMsgTooManyCellsAcross,
                   layout.columns) &&
         (!layout.horizontal || layout.columns == 1 ||
          Refuse(dlg, kColumns, kMsgHorizontalOneColumn));
}

// Must run on the layout that is about to be stored, because it also rewrites the heights of the
// connection columns in it.
bool TakeInstances(const Dialog& dlg, ClassNum category, RptLyt& layout) {
  using namespace options;
  if (!TakeCount(dlg, kInstances, kMaxRptColHeight, kMsgBadInstances, kMsgBadInstances,
                 layout.instances) ||
      !TakeCount(dlg, kIndirectHeight, kMaxRptColHeight, kMsgColTooHigh, kMsgColTooHigh,
                 layout.indirectHeight)) {
    return false;
  }
  // Three instances of two lines each make a height of 6. Each factor may be within the limit
  // while the product is not.
  const int height = layout.instances * layout.indirectHeight;
  if (height > kMaxRptColHeight) {
    // The message gets the most instances that this number of lines allows, and the most lines
    // that this number of instances allows. TakeCount has made sure that both divisors are at
    // least 1.
    return Refuse(dlg, kInstances, kMsgInstancesTooHigh, kMaxRptColHeight / layout.indirectHeight,
                  kMaxRptColHeight / layout.instances);
  }
  for (RptCol& col : layout.cols) {
    if (GetShownFld(category, col).link != kNone) col.height = height;
  }
  return true;
}

void REPORTLAYOUTDLG(Dialog& dlg, const ClassNum& category, RptLyt& layout) {
  using namespace options;
  dlg.Check(layout.horizontal ? kHorizontal : kVertical);
  dlg.Check(kIncludeLabels, layout.includeLabels);
  dlg.Check(kRemoveUnused, layout.removeUnusedLines);
  dlg.Edit(kColumns).SetText(std::to_string(layout.columns));
  dlg.Edit(kHSpacing).SetText(FormatRptDistance(layout.hSpacing));
  dlg.Edit(kVSpacing).SetText(FormatRptDistance(layout.vSpacing));
  dlg.Edit(kInstances).SetText(std::to_string(layout.instances));
  dlg.Edit(kIndirectHeight).SetText(std::to_string(layout.indirectHeight));
  dlg.On(kLabelsFont, [&] { SelectFont(layout.labelsFont); });
  dlg.On(kTitleFont, [&] { SelectFont(layout.titleFont); });
  dlg.On(kOk, [&, category] {
    // The copy is made when OK is pressed, not when the dialog opens. The font buttons write
    // straight to `layout`, and an earlier copy would put the old fonts back.
    RptLyt edited = layout;
    if (!TakeFormat(dlg, edited) || !TakeInstances(dlg, category, edited)) return;
    layout = edited;
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

void EditReportCol(ClassNum category, RptCol& col) {
  DISPLAYDLGPARAM(field::kDialog, REPORTFIELDDLG, category, col);
}

void EditReportOptions(ClassNum category, RptLyt& layout) {
  DISPLAYDLGPARAM(options::kDialog, REPORTLAYOUTDLG, category, layout);
}

std::string ReportColName(ClassNum category, const RptCol& col) {
  const ShownFld shown = GetShownFld(category, col);
  const std::string name = GetFldDispName(shown.category, shown.field);
  return shown.link == kNone ? name : name + " (" + GetLinkDispName(shown.link) + ")";
}

std::optional<RptDistance> ParseRptDistance(std::string_view text) {
  const size_t metricMark = text.find(kStrCentimetreMark);
  // A mark that is not found gives npos, the largest value, so the minimum is the earlier mark
  // that is there, and npos only if both are missing.
  const size_t inchMark = std::min(text.find(kStrInchMark), text.find(kStrInchShort));
  // A centimetre mark wins over an inch mark; the user's unit decides only when neither is there.
  const bool metric = metricMark != text.npos || (inchMark == text.npos && Intl.metric);
  // Only the part before the mark is read, and what follows it is ignored. Without a mark the
  // position is npos and the whole text is read. Thus "2 cm" gives 200 hundredths, metric.
  const ParsedNumber number =
      ParseHundredths(TrimSpace(text.substr(0, metric ? metricMark : inchMark)));
  if (!number) return std::nullopt;
  return RptDistance{*number, metric};
}

// The unit is written out each time, so the text reads back in the distance's own unit even if the
// user's unit is the other one.
std::string FormatRptDistance(const RptDistance& distance) {
  return FormatHundredths(distance.hundredths) +
         (distance.metric ? kStrCentimetreMark : kStrInchMark).str();
}

}  // namespace vantrell
