// Category > Detail Forms: adding, copying, editing and deleting a category's forms, choosing
// which fields each shows, its options, and the default forms.
#pragma once

namespace vantrell {

// For the category of the active window. Every item window must close first; a merged category
// has no forms of its own.
void DetailFormsCmd();

}  // namespace vantrell
