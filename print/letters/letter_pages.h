// Putting the text of a letter on paper, word-wrapped inside the margins.
#pragma once

#include <string_view>

#include "print/job/print_job.h"

namespace vantrell {

// Prints in the canvas's font; every copy begins on a new page. False once the job has stopped.
bool PrintLtrPages(PrtJob& job, std::string_view text, int copies);

}  // namespace vantrell
