// A Book on paper: small entries in columns of equal width, as in an address book.
#pragma once

#include "print/job/view_job.h"

namespace vantrell {

bool PrintBookView(const ViewPrint& print);

}  // namespace vantrell
