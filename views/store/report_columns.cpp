/*
 * Supplies the starting layout of a report and the size that suits each column, and finds out what
 * a column shows. A column is first made blank by InitReportCol(), then given its field, and only
 * then sized by SetReportColDefaults(), which goes by the field's type. GetShownFld() follows a
 * connection column to the field in the connected category, and ReportColLabel() builds on it.
 */
#include "views/store/report_columns.h"

#include <algorithm>

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/settings/font_table.h"
#include "engine/values/intl.h"

namespace vantrell {
namespace {

constexpr int kNameWidth = 35;
constexpr int kWidestText = 40;
constexpr int kTallestText = 10;
constexpr RptDistance kDefaultReportSpacing{4, false};

struct TypeWidth {
  FldType type;
  int width;
};
constexpr std::array<TypeWidth, 9> kTypeWidths{{
    {FldType::kName, kNameWidth},
    {FldType::kConnection, kNameWidth},
    {FldType::kDate, 10},
    {FldType::kTime, 10},
    {FldType::kNumber, 13},
    {FldType::kCurrency, 15},
    {FldType::kSequence, 15},
    {FldType::kRadioGroup, 12},
    {FldType::kCheckBox, 8},
}};

// These types have no entry in kTypeWidths, so a field is sized either by its length or by the
// table, never by both.
bool IsSizedByLength(FldType type) {
  return type == FldType::kText || type == FldType::kTelephone || type == FldType::kCalculation;
}

}  // namespace

bool IsSortFld(const FldDesc& desc) {
  return desc.InUse() && HasProperty(desc.type, kTypeInReports) && desc.type != FldType::kDataFile;
}

bool IsSummedFld(const FldDesc& desc) {
  return desc.Is(FldType::kNumber) || desc.Is(FldType::kCurrency) || desc.Is(FldType::kCalculation);
}

RptLyt ClearReportLayout() {
  const bool metric = Intl.metric;
  RptCol name = InitReportCol(GetDefaultFontIdx());
  name.field = kNameFld;
  // Each distance carries its own unit flag, so the number and the flag must be chosen together.
  return {.hSpacing = {metric ? 25 : 10, metric},
          .vSpacing = {metric ? 13 : 5, metric},
          .labelsFont = name.font,
          .titleFont = name.font,
          .cols = {name}};
}

RptCol InitReportCol(int fontIndex) {
  return {.indent = {0, Intl.metric}, .font = {fontIndex, GetDefaultFontSize()}};
}

void SetReportColDefaults(const FldDesc& desc, RptCol& col, const RptLyt& layout) {
  // A length of zero would make the width zero and the division below fail; such a column keeps
  // the size it came with.
  if (IsSizedByLength(desc.type) && desc.maxLength > 0) {
    col.width = std::min(desc.maxLength, kWidestText);
    // A length of 25 gives 25 by 1. A length of 100 gives a width of 40 and 100 / 40 = 2 lines,
    // and 1000 gives 25 lines, cut to 10.
    col.height = std::min(desc.maxLength / col.width, kTallestText);
  }
  const auto usual = std::ranges::find(kTypeWidths, desc.type, &TypeWidth::type);
  if (usual != kTypeWidths.end()) {
    col.width = usual->width;
    col.height = 1;
  }
  // Comes after the table, whose height of 1 it replaces with room for every instance. A sub-field
  // that was already chosen is kept.
  if (desc.type == FldType::kConnection) {
    if (col.subField == kNone) col.subField = kNameFld;
    col.height = layout.instances * layout.indirectHeight;
  }
}

RptLyt MakeDefaultReport(const FldTable& fields) {
  RptLyt layout = ClearReportLayout();
  layout.hSpacing = layout.vSpacing = kDefaultReportSpacing;
  // The Name column of the clear layout goes, so that the field list alone decides the columns;
  // the label font stays and is used for them.
  layout.cols.clear();
  for (const FldNum field : ListFlds(fields, kTypeInReports)) {
    RptCol col = InitReportCol(layout.labelsFont.index);
    col.field = field;
    SetReportColDefaults(fields[field], col, layout);
    layout.cols.push_back(col);
  }
  return layout;
}

int FindReportCol(const RptLyt& layout, FldNum field) {
  const auto found = std::ranges::find(layout.cols, field, &RptCol::field);
  return found == layout.cols.end() ? kNone : static_cast<int>(found - layout.cols.begin());
}

ShownFld GetShownFld(ClassNum category, const RptCol& col) {
  const FldDesc& desc = GetFldDesc(category, col.field);
  if (!desc.Is(FldType::kConnection)) return {category, col.field};
  // An unset sub-field means the Name. This relies on kNone being lower than kNameFld.
  return {GetLinkDef(desc.link).target, std::max(col.subField, kNameFld), desc.link};
}

std::string ReportColLabel(ClassNum category, const RptCol& col) {
  const ShownFld shown = GetShownFld(category, col);
  // A connection that shows names is headed by its own name; with another sub-field the heading is
  // that of the sub-field.
  if (shown.link != kNone && shown.field == kNameFld) return GetLinkName(shown.link);
  return GetFldDispName(shown.category, shown.field);
}

}  // namespace vantrell
