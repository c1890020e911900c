// The program holds at most ten conversations at a time, as server and as client together.
#pragma once

#include <memory>

namespace vantrell {

inline constexpr int kMaxDdeConvs = 10;

// One of the ten places, held until it is destroyed.
class DdeSlot {
 public:
  // Null when all are taken.
  static std::unique_ptr<DdeSlot> Take() {
    return std::unique_ptr<DdeSlot>(inUse_ < kMaxDdeConvs ? new DdeSlot : nullptr);
  }

  DdeSlot(const DdeSlot&) = delete;
  ~DdeSlot() { --inUse_; }

 private:
  DdeSlot() { ++inUse_; }

  static inline int inUse_ = 0;
};

}  // namespace vantrell
