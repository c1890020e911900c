// Keeps stored forms in step with the schema and the items that they refer to.
#pragma once

#include "engine/records/class_rec.h"

namespace vantrell {

// Adapts every form to an edit of the category's fields; `fields` is the new table. On failure
// the file is as it was.
[[nodiscard]] bool RebuildClassForms(ClassNum category, const FldTable& fields,
                                     const FldChanges& changes);

// Gives a new category, made as a copy of `source` with these changes, the source's forms.
[[nodiscard]] bool CopyClassForms(ClassNum category, ClassNum source, FldChanges changes);

// Fills the engine's hooks that concern forms: from then on forms follow changes of fields, and
// their filters lose the conditions that name something deleted.
void HookFormUpkeep();

}  // namespace vantrell
