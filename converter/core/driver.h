// One conversion from its first step to its last. The source directory is only ever read. Unless
// the conversion succeeds, nothing is registered and no part of a database is left.
#pragma once

#include <string>

#include "converter/core/conv_host.h"
#include "converter/core/new_dir.h"

namespace vantrell::converter {

struct ConvRequest {
  Path source;
  NewDataDir newDir;  // Made already, and without files.
  std::string name;   // For Vantrell's list of databases; it is cut to fit.
};

enum class ConvResult { kConverted, kFailed, kCancelled };

// The host has been told all that the user needs to know when this returns.
ConvResult RunConversion(const ConvRequest& request, ConvHost& host);

}  // namespace vantrell::converter
