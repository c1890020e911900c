// The rows that the engine and SQLite are both measured on: a name, 12 texts, and 8 numbers,
// amounts and dates.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace vantrell {

inline constexpr int kSampleTexts = 12;
inline constexpr int kSampleNumbers = 8;
inline constexpr int kSampleTextLength = 30;
// What the filters look for in the first text, in another case than the rows have it.
inline constexpr std::string_view kSampleSearch = "MER";

struct SampleRow {
  std::string name;
  std::array<std::string, kSampleTexts> texts;  // The second has only a few different values.
  std::array<int32_t, kSampleNumbers> numbers;  // Each is also a valid day number.
};

// The same rows every time, with different names in no order.
std::vector<SampleRow> MakeSampleRows(int64_t count);

// Runs a benchmark with 1000 and with 8000 rows.
void AtBothSizes(benchmark::internal::Benchmark* benchmark);

}  // namespace vantrell
