// The pages of one item: the fields of its form in tab order, each as a label and a value.
#pragma once

#include <string_view>
#include <vector>

#include "print/job/print_job.h"
#include "schema/forms/form_records.h"

namespace vantrell {

// An item of a plain category, and the form to print it with.
struct FormedObj {
  ObjRef item;
  DetailForm form;
};

// One copy, on pages that are numbered from 1; `pagesSent` counts those of the whole job.
void PrintFormPages(PrtJob& job, std::string_view title, const FormedObj& formed, int& pagesSent);

// The items that are connected to one through a connection end, in name order.
std::vector<ObjNum> ConnectedObjs(LinkNum link, ObjNum item);

}  // namespace vantrell
