// The run-length coding of bit sets in connection files: a method byte, the original length,
// then the lengths of the alternating runs of zeros and ones.
#pragma once

#include <optional>

#include "platform/os/bytes.h"

namespace vantrell {

// Nothing when the coded form would not be shorter.
std::optional<Bytes> EncodeBitRuns(ByteView plain);
// Nothing when the runs do not fill the original length exactly.
std::optional<Bytes> DecodeBitRuns(ByteView coded);

}  // namespace vantrell
