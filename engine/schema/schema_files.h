// The schema's files, as only the opening of a database and the life cycles may touch them.
#pragma once

#include "engine/records/class_rec.h"
#include "engine/records/link_def.h"

namespace vantrell {

// Both fill their table and on failure show a message. Categories come first.
[[nodiscard]] bool LoadClassTable();
[[nodiscard]] bool LoadLinkTable();
void ClearClassTable();
void ClearLinkTable();
void CloseClassFile();

[[nodiscard]] bool MarkClassRecDeleted(ClassNum category);

// Puts a new definition and an item file that matches it in place together: whenever this is cut
// short, the database opens with both old or both new. False when both are still old.
[[nodiscard]] bool SwapRestructuredFile(ClassNum category, const ClassRec& record,
                                        ByteView itemFile);

// Stores both ends of a connection with one write; unused ends mark it deleted.
[[nodiscard]] bool WriteLinkDefs(LinkNum forwardEnd, const LinkDef& forward,
                                 const LinkDef& reverse);

}  // namespace vantrell
