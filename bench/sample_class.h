// A database with one category for the sample rows.
#pragma once

#include "bench/sample_rows.h"
#include "bench/scratch.h"
#include "engine/types.h"

namespace vantrell {

inline constexpr FldNum kFirstText = kFirstUserFld;
inline constexpr FldNum kFirstNumber = kFirstText + kSampleTexts;
// One past the last sample field: kFirstText + 12 + 8.
inline constexpr FldNum kEndOfFlds = kFirstNumber + kSampleNumbers;

class SampleClass {
 public:
  SampleClass();
  explicit SampleClass(int64_t count) : SampleClass() { Add(MakeSampleRows(count)); }

  void Add(const std::vector<SampleRow>& rows) const;

  // Declared before category, so the database is open by the time the constructor's body builds
  // the category in it.
  ScratchDatabase database;
  ClassNum category;
};

}  // namespace vantrell
