/*
 * Fills a dialog with the number of items and a line for each column that asks for a total or an
 * average and whose field can be summed. The figures are computed from the given items when the
 * dialog is set up.
 */
#include "views/report/field_summary.h"

#include "engine/items/obj_fields.h"
#include "engine/schema/class_table.h"
#include "resources/dialogs/view_layout.h"
#include "resources/strings/items.h"
#include "resources/strings/views.h"
#include "shell/dialogs.h"
#include "views/store/report_columns.h"

namespace vantrell {
namespace {

void FillFieldSummary(const ui::List& list, const ViewRec& view, const ObjSet& items) {
  for (const RptCol& col : view.Report().cols) {
    const FldDesc& desc = GetFldDesc(view.category(), col.field);
    if (!IsSummedFld(desc) || !(col.total || col.average)) continue;
    const auto result = [&](bool asked, Total kind) {
      // A figure not asked for stays blank, while one that was asked for but has no result says
      // that it is unavailable.
      if (!asked) return std::string();
      const std::optional<FldTotal> total = SumObjFld(view.category(), col.field, items, kind);
      return total ? total->text : kStrUnavailable.str();
    };
    // Tabs part the cells: name, average, total.
    list.Add(desc.name + '\t' + result(col.average, Total::kAverage) + '\t' +
             result(col.total, Total::kSum));
  }
}

void REPORTCALCRESULTSDLG(Dialog& dlg, const ViewRec& view, const ObjSet& items) {
  using namespace res::field_summary;
  dlg.Label(kCount).SetText(std::to_string(items.Count()));
  // Without items only the count of 0 is shown.
  if (!items.Empty()) FillFieldSummary(dlg.List(kResults), view, items);
}

}  // namespace

void ShowFieldSummary(const ViewRec& view, const ObjSet& items) {
  DISPLAYDLGPARAM(res::field_summary::kDialog, REPORTCALCRESULTSDLG, view, items);
}

}  // namespace vantrell
