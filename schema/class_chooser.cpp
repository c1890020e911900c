/*
 * Lets the user pick a category, and in one case a form of it, from a list dialog. The three
 * public functions differ in template, title and the filler that loads the list, while Choose()
 * runs the dialog and returns what OK wrote into its ClassAndForm. Cancel leaves that pair as
 * built, with kNone in both parts, and the callers pass this on as kNone or an empty optional.
 */
#include "schema/class_chooser.h"

#include <functional>

#include "resources/dialogs/pickers.h"
#include "resources/strings/schema.h"
#include "schema/form_lists.h"
#include "shell/dialogs.h"
#include "shell/schema_lists.h"

namespace vantrell {
namespace {

using namespace res::select_class;

using ListFiller = std::function<void(const ui::List&)>;

// Serves both templates; the one without forms has no combo box.
void SELECTCLASSDLG(Dialog& dlg, const std::string_view& title, const ListFiller& fill,
                    ClassAndForm& chosen) {
  const ui::List categories = dlg.List(kCategories);
  const ui::Combo forms = dlg.Combo(kForm);
  // Copies the two control handles, because the handler runs after this function's locals are
  // gone.
  const auto showForms = [=] {
    if (!forms) return;
    FillFormList(forms, categories.SelectedData());
    forms.Select(0);
  };
  const auto select = [=, &dlg, &chosen] {
    if (!RequireSelection(categories) || (forms && !RequireSelection(forms))) return;
    // Without a combo box the form stays kNone, which the callers that want just a category
    // ignore.
    chosen = {categories.SelectedData(), forms ? forms.SelectedData() : kNone};
    dlg.End(ui::kDialogAccepted);
  };

  dlg.SetText(title);
  fill(categories);
  FocusFirstListEntry(categories);
  // Needs the list filled and an entry focused, as the forms shown are those of the selected
  // category.
  showForms();
  dlg.On(kCategories, showForms);
  dlg.On(kOk, select);
  dlg.OnDoubleClick(kCategories, select);
}

ClassAndForm Choose(const DialogTemplate& layout, std::string_view title, const ListFiller& fill) {
  ClassAndForm chosen;
  DISPLAYDLGPARAM(layout, SELECTCLASSDLG, title, fill, chosen);
  return chosen;
}

}  // namespace

ClassNum ChooseClass(std::string_view title) {
  const auto fill = [](const ui::List& list) { FillClassList(list, ClassKinds::kAll); };
  return Choose(kDialog, title, fill).category;
}

ClassNum ChooseMemberClass(ClassNum merged) {
  const auto fill = [&](const ui::List& list) { FillMemberClassList(list, merged); };
  return Choose(kDialog, kStrAddItemCaption, fill).category;
}

std::optional<ClassAndForm> ChooseClassAndForm() {
  const auto fill = [](const ui::List& list) { FillClassList(list, ClassKinds::kPlain); };
  const ClassAndForm chosen = Choose(kWithForm, kStrAddItemCaption, fill);
  return chosen.category == kNone ? std::nullopt : std::optional(chosen);
}

}  // namespace vantrell
