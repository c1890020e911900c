/*
 * Lists the templates that belong to the filter's category and lets the user add, edit, delete or
 * run them. List entries carry record numbers, and editing and running read the template from its
 * record at that moment. After an add, an edit or a confirmed delete the list is filled anew, so
 * that it shows what is stored. Direction decides which dialog opens and what Run does.
 */
#include "exchange/templates/template_list.h"

#include "engine/schema/class_table.h"
#include "exchange/impexp/template_file.h"
#include "exchange/templates/run_dialogs.h"
#include "exchange/templates/template_definition.h"
#include "resources/dialogs/impexp.h"
#include "resources/messages/common.h"
#include "resources/messages/impexp.h"
#include "resources/messages/schema.h"
#include "resources/strings/impexp.h"
#include "shell/dialogs.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::imp_templates;

struct XfrJob {
  Direction direction;
  QualRec filter;
};

// An entry's number is its template's record.
void FillImpTplList(const ui::List& list, const XfrJob& job, int selectedRecord = kNone) {
  list.Clear();
  for (const auto& [record, tmpl] : ListImpTpls(job.filter.category)) list.Add(tmpl.name, record);
  // A record that is not listed, such as kNone after a cancelled add, selects the first entry.
  list.Select(std::max(list.FindData(selectedRecord), 0));
}

// Nothing, after a message, unless the selected template can be edited or run.
std::optional<ImpTmpl> UsableSelection(const ui::List& list) {
  if (!RequireSelection(list)) return std::nullopt;
  std::optional<ImpTmpl> tmpl = ReadImpTpl(list.SelectedData());
  if (tmpl && FindClassByName(tmpl->category) != kNone) return tmpl;
  ShowPimMsg(kMsgImpTplCategoryGone);
  return std::nullopt;
}

void Add(const ui::List& list, const XfrJob& job) {
  const ImpTmpl fresh{.category = GetClassEntry(job.filter.category).name};
  FillImpTplList(list, job, RunTemplateDefinitionDlg({kNone, fresh}));
}

void Edit(const ui::List& list, const XfrJob& job) {
  const std::optional<ImpTmpl> tmpl = UsableSelection(list);
  if (!tmpl) return;
  const int record = list.SelectedData();
  // The outcome is not needed: the same record is selected again whether the edit was saved or
  // cancelled.
  RunTemplateDefinitionDlg({record, *tmpl});
  FillImpTplList(list, job, record);
}

void Delete(const ui::List& list, const XfrJob& job) {
  // Asks only for a selection, so a template whose category is gone can still be deleted, though
  // not edited or run.
  if (!RequireSelection(list)) return;
  const std::string name = list.SelectedText();
  if (!AskYesNo(kAskDeleteNamed, kStrImpExpTemplate.text, name)) return;
  if (!DeleteImpTpl(list.SelectedData())) ShowPimMsg(kMsgNotDeleted, name);
  FillImpTplList(list, job);
}

void Run(const ui::List& list, const XfrJob& job) {
  const std::optional<ImpTmpl> tmpl = UsableSelection(list);
  if (!tmpl) return;
  if (job.direction == Direction::kImport) {
    RunImportDlg(*tmpl);
  } else {
    RunExportDlg(*tmpl, job.filter);
  }
}

void IMPORTTEMPLATEDLG(Dialog& dlg, const XfrJob& job) {
  const ui::List list = dlg.List(kList);
  FillImpTplList(list, job);
  // `list` is captured by copy because it is a local of this function, while `job` belongs to
  // RunImpExpDlg and lives until the dialog has closed.
  dlg.On(kAdd, [list, &job] { Add(list, job); });
  dlg.On(kEdit, [list, &job] { Edit(list, job); });
  dlg.OnDoubleClick(kList, [list, &job] { Edit(list, job); });
  dlg.On(kDelete, [list, &job] { Delete(list, job); });
  dlg.On(kRun, [list, &job] { Run(list, job); });
}

}  // namespace

void RunImpExpDlg(Direction direction, const QualRec& filter) {
  const XfrJob job{direction, filter};
  DISPLAYDLGPARAM(direction == Direction::kImport ? kImportDialog : kExportDialog,
                  IMPORTTEMPLATEDLG, job);
}

}  // namespace vantrell
