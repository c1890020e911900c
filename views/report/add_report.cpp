/*
 * Lets the user build a report's column list in a dialog. The editor works on its own copy of the
 * layout, and each button changes that copy; after a column is added or removed, Show() refills
 * both lists from it. The view gets the layout only on OK, so leaving the dialog in another way
 * drops the changes.
 */
#include "views/report/add_report.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/settings/font_table.h"
#include "resources/dialogs/view_layout.h"
#include "resources/messages/report_layout.h"
#include "schema/field_pickers.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "views/dialogs/view_names.h"
#include "views/report/report_options.h"
#include "views/store/report_columns.h"

namespace vantrell {
namespace {

using namespace res::add_report;

// The first list has one entry for each column, in order; the second has field slots as numbers.
struct ReportEditor {
  Dialog dlg;
  ClassNum category;
  RptLyt layout;

  bool IsFull() const { return std::ssize(layout.cols) >= kMaxRptCols; }

  // Keeps both selections where they were, or on the last entry.
  void Show(int selectedCol) const {
    const ui::List shown = dlg.List(kShown);
    const ui::List unused = dlg.List(kUnused);
    // Read before the lists are cleared, which would lose the selection.
    const int selectedFld = std::max(unused.Selected(), 0);
    shown.Clear();
    unused.Clear();
    for (const RptCol& col : layout.cols) shown.Add(ReportColName(category, col));
    const FldTable& fields = GetClassFlds(category);
    for (const FldNum field : ListFlds(fields, kTypeInReports)) {
      // A connection stays on offer even when a column uses it, since further columns can show
      // other fields of the linked item. Any other field drops out once it has a column.
      if (fields[field].Is(FldType::kConnection)) {
        unused.Add(GetFldDispName(fields[field]) + "...", field);
      } else if (FindReportCol(layout, field) == kNone) {
        unused.Add(fields[field].name, field);
      }
    }
    // After the last of four columns is removed, place 3 is cut to 2, the new last entry.
    shown.Select(std::min(selectedCol, shown.Count() - 1));
    unused.Select(std::min(selectedFld, unused.Count() - 1));
    dlg.Enable({kAppend, kInsert}, !IsFull());
  }

  // The linked fields that this connection's columns already show, for the picker in Add().
  std::vector<FldNum> SubFldsOf(FldNum field) const {
    std::vector<FldNum> subFields;
    for (const RptCol& col : layout.cols) {
      if (col.field == field) subFields.push_back(GetShownFld(category, col).field);
    }
    return subFields;
  }

  void Add(int place) {
    if (!RequireSelection(dlg.List(kUnused))) return;
    // Checked here as well as in Show(), because a double click on the unused list gets here
    // without the buttons.
    if (IsFull()) return ShowPimMsg(kMsgReportFull);
    RptCol col = InitReportCol(GetDefaultFontIdx());
    col.field = dlg.List(kUnused).SelectedData();
    const FldDesc& desc = GetFldDesc(category, col.field);
    if (desc.Is(FldType::kConnection)) {
      col.subField = PickIndirectFld(desc.link, SubFldsOf(col.field));
      // Nothing has been inserted yet, so giving up in the picker leaves the layout as it was.
      if (col.subField == kNone) return;
    }
    SetReportColDefaults(desc, col, layout);
    layout.cols.insert(layout.cols.begin() + place, col);
    Show(place);
  }
  void Append() { Add(static_cast<int>(layout.cols.size())); }
  // The new column goes before the selected one, or to the front when none is selected.
  void Insert() { Add(std::max(dlg.List(kShown).Selected(), 0)); }

  void Remove() {
    if (!RequireSelection(dlg.List(kShown))) return;
    const int place = dlg.List(kShown).Selected();
    layout.cols.erase(layout.cols.begin() + place);
    // The column that followed has moved up to this place and becomes the selected one.
    Show(place);
  }

  void EditCol() {
    if (!RequireSelection(dlg.List(kShown))) return;
    EditReportCol(category, layout.cols[dlg.List(kShown).Selected()]);
  }
};

void ADDREPORTDEFDLG(Dialog& dlg, ViewRec& view) {
  // The handlers below hold the editor by reference and run after this function has returned, so
  // it is made in the dialog and not as a local.
  auto& editor = dlg.Make<ReportEditor>(dlg, view.category(), view.Report());
  ShowViewNames(dlg, view);
  editor.Show(0);
  dlg.On(kAppend, [&] { editor.Append(); });
  dlg.OnDoubleClick(kUnused, [&] { editor.Append(); });
  dlg.On(kInsert, [&] { editor.Insert(); });
  dlg.On(kRemove, [&] { editor.Remove(); });
  dlg.OnDoubleClick(kShown, [&] { editor.Remove(); });
  dlg.On(kFieldOptions, [&] { editor.EditCol(); });
  dlg.On(kReportOptions, [&] { EditReportOptions(editor.category, editor.layout); });
  dlg.On(kOk, [&] {
    // Returns without ending the dialog, so the user can still add a column.
    if (editor.layout.cols.empty()) return ShowPimMsg(kMsgReportEmpty);
    view.SetLayout(editor.layout);
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

bool ShowAddReportDlg(ViewRec& view) {
  return DISPLAYDLGPARAM(kDialog, ADDREPORTDEFDLG, view) != ui::kDialogCancelled;
}

}  // namespace vantrell
