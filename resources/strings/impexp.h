// Strings of import, export and their templates.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the wording of import, export and archiving: captions, file patterns, progress lines
// and names for fields that are known only by their position. The formats have separate field
// templates, so a list of fields shows which kind of file it came from.
inline constexpr String kStrImpExpTemplate{1002, "Import/Export Template"};
// Field 3 of a file becomes "Field 3" here, and "DIF Field 3" or "dBase Field 3" through the next
// two templates.
inline constexpr String kStrFieldNumber{642, "Field %d"};
inline constexpr String kStrDifFieldNumber{629, "DIF Field %d"};
inline constexpr String kStrDbfFieldNumber{0, "dBase Field %d"};
// The angle brackets set this choice apart from an ordinary field name in the same list.
inline constexpr String kStrSkipField{0, "<Skip Field>"};
inline constexpr String kStrAssignedTo{0, "<->"};
inline constexpr String kStrDif{628, "DIF"};
inline constexpr String kStrDbf{640, "dBase"};

inline constexpr String kStrDbfFiles{579, "*.dbf"};
inline constexpr String kStrDifFiles{580, "*.dif"};
inline constexpr String kStrSelectSampleFile{483, "Select Import/Export Sample File"};
inline constexpr String kStrSelectExportFile{489, "Select Export File"};
inline constexpr String kStrArchive{1073, "&Archive"};

inline constexpr String kStrExporting{720, "Exporting. . ."};
inline constexpr String kStrExportCompleted{721, "Export completed."};
inline constexpr String kStrArchiving{722, "Archiving exported data. . ."};
inline constexpr String kStrScanning{723, "Scanning import file. . ."};
inline constexpr String kStrImporting{724, "Importing file. . ."};
inline constexpr String kStrImportCompleted{725, "Import completed."};
inline constexpr String kStrRemovingOldData{726, "Removing old data. . ."};
inline constexpr String kStrSomeExportedItem{0, "An exported item"};

}  // namespace vantrell
