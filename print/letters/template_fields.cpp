/*
 * Moves the name and category of a template between its record and the controls, and turns the
 * outcome of a save into messages. Callers show the fields, read them back before saving, and pass
 * the result to CheckLtrSave, staying open when it is false.
 */
#include "print/letters/template_fields.h"

#include "resources/dialogs/letters.h"
#include "resources/messages/common.h"
#include "resources/messages/letters.h"
#include "resources/messages/templates.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"

namespace vantrell {

using namespace res::letter_template;

void ShowLtrTmplFields(const Dialog& dlg, const LtrTmpl& tmpl) {
  dlg.Edit(kName).Set(tmpl.name, kMaxLtrTmplName);
  dlg.Label(kFileName).SetText(tmpl.fileName);
  FillLtrTmplCategories(dlg, tmpl.category);
}

void FillLtrTmplCategories(const Dialog& dlg, ClassNum selected) {
  const ui::Combo categories = dlg.Combo(kCategory);
  FillClassList(categories, ClassKinds::kPlain);
  // A negative result means the category is not in the list, perhaps because there is none yet.
  if (categories.SelectData(selected) < 0) categories.Select(0);
}

// Both fields are stored in `tmpl` before the name is checked, so a refusal leaves it changed. Its
// other members are not touched.
bool GetLtrTmplFields(const Dialog& dlg, LtrTmpl& tmpl) {
  tmpl.name = dlg.Edit(kName).TrimmedText();
  tmpl.category = dlg.Combo(kCategory).SelectedData();
  return !tmpl.name.empty() || Refuse(dlg, kName, kMsgEnterTemplateName);
}

bool CheckLtrSave(const Dialog& dlg, const LtrSaveResult& result, const Message& recordFailed) {
  switch (result.status) {
    case LtrSave::kSaved: return true;
    // A taken name is the one failure the user can mend in this dialog, so it is refused at the
    // name field.
    case LtrSave::kNameTaken: return Refuse(dlg, kName, kMsgTemplateNameTaken);
    case LtrSave::kNoStore: ShowPimMsg(kMsgTemplateNotAdded); break;
    case LtrSave::kFull: ShowPimMsg(kMsgTooManyTemplates); break;
    case LtrSave::kRecordFailed: ShowPimMsg(recordFailed); break;
    case LtrSave::kFileFailed:
      // Two messages: the first names the file, the second says what that meant for the template.
      ShowPimMsg(kMsgCannotWriteFile, os::PathText(result.file));
      ShowPimMsg(kMsgCannotSaveLtrTmpl);
  }
  return false;
}

}  // namespace vantrell
