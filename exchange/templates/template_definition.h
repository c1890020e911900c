// The dialog that defines an import and export template, with its Import Rules dialog.
#pragma once

#include "exchange/impexp/template_file.h"

namespace vantrell {

// A new template has the record kNone; unless it names a category, the user chooses one.
// Gives the record in which the template was saved, or kNone.
int RunTemplateDefinitionDlg(StoredImpTpl edited);

}  // namespace vantrell
