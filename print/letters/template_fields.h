// The name and the category of a template, as its dialogs and its window both ask for them.
#pragma once

#include "print/letters/store/template_store.h"
#include "resources/text.h"
#include "shell/dialogs.h"

namespace vantrell {

// Without a category the first is selected.
void ShowLtrTmplFields(const Dialog& dlg, const LtrTmpl& tmpl);
void FillLtrTmplCategories(const Dialog& dlg, ClassNum selected);
// Refuses an empty name.
bool GetLtrTmplFields(const Dialog& dlg, LtrTmpl& tmpl);

// Whether a save succeeded; if not, says why. `recordFailed` is for a record that was not written.
bool CheckLtrSave(const Dialog& dlg, const LtrSaveResult& result, const Message& recordFailed);

}  // namespace vantrell
