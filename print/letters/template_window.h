// The Letter Template window, in which a text template is written.
#pragma once

#include "print/letters/store/template_store.h"
#include "shell/child_window.h"

namespace vantrell {

// Without a slot the template is a new one. One that has a window already is brought to the top.
void OpenLtrTmplWnd(const StoredLtrTmpl& stored);

bool ADDTEXTLETTERTMPLTDLG(ChildSlot& child, const ChildMsg& message);

}  // namespace vantrell
