// Whoever watches a conversion: the window, or a test. This one watches nothing and agrees to
// no repair.
#pragma once

#include <string_view>

namespace vantrell::converter {

class ConvHost {
 public:
  virtual ~ConvHost() = default;

  virtual void ShowStatus(std::string_view /*text*/) {}
  virtual void ShowWarning(std::string_view /*text*/) {}
  // Called between units of work. False stops the conversion.
  virtual bool PumpConvMsgs() { return true; }
  virtual bool AskRepairPredData() { return false; }
  virtual bool AskRetryDiskFull() { return false; }
};

}  // namespace vantrell::converter
