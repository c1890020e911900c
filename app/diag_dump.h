// The diagnostic dump (Ctrl+F2): the program's tables, written to pimdmpNN.dmp in the database
// directory. docs/formats.md lists its sections.
#pragma once

namespace vantrell {

bool WriteDiagDump();

}  // namespace vantrell
