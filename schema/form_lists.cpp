#include "schema/form_lists.h"

#include "engine/schema/class_table.h"
#include "resources/dialogs/pickers.h"
#include "resources/messages/common.h"
#include "resources/strings/common.h"
#include "resources/strings/forms.h"
#include "schema/forms/form_file.h"
#include "shell/dialogs.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

void FillForms(const ui::Choices& list, const FormHeaders& headers) {
  list.Clear();
  for (FormNum form = 0; form < kMaxForms; ++form) {
    if (headers[form].IsDefined()) list.Add(headers[form].name, form);
  }
}

void SELECTFORMDLG(Dialog& dlg, const ClassNum& category, const FormHeaders& headers,
                   const std::vector<FormNum>& candidates, FormNum& chosen) {
  using namespace res::select_form;
  const ui::List forms = dlg.List(kForms);
  const auto describe = [&, forms] {
    const FormNum form = forms.SelectedData();
    dlg.Label(kDescription).SetText(form == kNone ? "" : headers[form].description);
  };
  const auto select = [&, forms] {
    if (!RequireSelection(forms)) return;
    chosen = forms.SelectedData();
    dlg.End(ui::kDialogAccepted);
  };

  dlg.SetText(std::string(kDialog.caption) + GetClassEntry(category).name);
  for (const FormNum form : candidates) forms.Add(headers[form].name, form);
  FocusFirstListEntry(forms);
  describe();
  dlg.On(kForms, describe);
  dlg.On(kOk, select);
  dlg.OnDoubleClick(kForms, select);
}

}  // namespace

bool FillFormList(const ui::Choices& list, ClassNum category) {
  const std::optional<FormHeaders> headers = ReadFormHeaders(category);
  FillForms(list, headers.value_or(FormHeaders{}));
  return headers.has_value();
}

bool FillFormListAuto(const ui::Choices& list, ClassNum category) {
  const bool filled = FillFormList(list, category);
  if (GetClassSpec(category).Has(kSpecAutoSelect)) list.Insert(0, kStrAutoSelect, kNone);
  return filled;
}

void FillFormCombo(const ui::Choices& list, const FormHeaders& headers, LytFlag kind) {
  FillForms(list, headers);
  list.Select(list.Insert(0, kStrNone, kNone));
  for (FormNum form = 0; form < kMaxForms; ++form) {
    if (headers[form].IsDefined() && headers[form].Has(kind)) list.SelectData(form);
  }
}

FormNum AskDetailForm(ClassNum category, const std::vector<FormNum>& candidates) {
  FormNum chosen = kNone;
  if (const std::optional<FormHeaders> headers = ReadFormHeaders(category)) {
    DISPLAYDLGPARAM(res::select_form::kDialog, SELECTFORMDLG, category, *headers, candidates,
                    chosen);
  } else {
    ShowPimMsg(kMsgFormsUnavailable);
  }
  return chosen;
}

}  // namespace vantrell
