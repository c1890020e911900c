// Messages about managing databases, backing them up and restoring them.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr Message kMsgNotABackup{240, "This file is not in the proper backup format %s"};
inline constexpr Message kMsgCannotOpenInput{606, "Cannot open input file %s"};
inline constexpr Message kMsgCannotOpenTempOutput{608, "Cannot open temporary output file %s"};
inline constexpr Message kMsgCannotOpenOutput{609, "Cannot open output file %s"};
inline constexpr Message kMsgTempReadError{615, "Read error on temporary input file %s"};
inline constexpr Message kMsgTempWriteError{
    625, "Write error or disk is full on temporary output file %s"};
inline constexpr Message kMsgDestinationWriteError{
    626, "Write error or disk is full on destination file %s"};

}  // namespace vantrell
