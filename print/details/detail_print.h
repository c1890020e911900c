// Printing items one by one, each as its detail form lists it.
#pragma once

#include <span>
#include <string>

#include "print/job/print_job.h"
#include "print/options/print_opts.h"

namespace vantrell {

// The Print command of an item window: the Print Item Detail dialog, then the print.
void PrintObjDetail(const std::string& title, ObjRef item, FormNum form);

// Items of opts.category. They reach the spooler in documents of five.
bool PrintObjDetails(dev::Printer& printer, const PrintOpts& opts, std::span<const ObjNum> items);

}  // namespace vantrell
