// The texts of a Book's entries, for the screen, the clipboard and paper.
#pragma once

#include <string>
#include <vector>

#include "engine/items/text_lines.h"
#include "engine/records/view_rec.h"

namespace vantrell {

// The display name; or the name alone, when the clarify field is shown below it anyway.
std::string BookEntryName(ObjRef item, const BookLyt& layout);

// The lines of one book field, at most rule.maxLines. A check box shows its name too.
std::vector<std::string> BookFldLines(ObjRef item, FldNum field, const LineRule& rule);

// The name and each book field on lines of their own, cut to about the size of an entry.
std::string BookClipText(ObjRef item, const BookLyt& layout);

}  // namespace vantrell
