/*
 * Makes the sample rows from random syllables, drawn from one generator that starts at its default
 * seed. All rows share its sequence, so an added or dropped draw changes everything after it.
 */
#include "bench/sample_rows.h"

#include <random>

#include "platform/os/text.h"

namespace vantrell {
namespace {

std::string MakeWord(std::mt19937& random, int syllables) {
  constexpr std::array kSyllables{"an", "bel", "cor", "da", "el",  "fin", "gor", "ha",
                                  "is", "jo",  "kel", "lu", "mer", "no",  "ost", "pra"};
  std::string word;
  // Needs at least one syllable, since front() below has no meaning for an empty word.
  for (int i = 0; i < syllables; ++i) word += kSyllables[random() % kSyllables.size()];
  word.front() = AnsiUpperChar(word.front());
  return word;
}

}  // namespace

std::vector<SampleRow> MakeSampleRows(int64_t count) {
  std::mt19937 random;
  std::vector<SampleRow> rows(count);
  for (int n = 0; SampleRow & row : rows) {
    row.name = MakeWord(random, 4) + " " + std::to_string(n++);
    for (std::string& text : row.texts) text = MakeWord(random, 3) + " " + MakeWord(random, 4);
    // Replaces the text just made with a single syllable, which leaves 16 possible values.
    row.texts[1] = MakeWord(random, 1);
    // Gives 40000 to 40099.
    for (int32_t& number : row.numbers) number = static_cast<int32_t>(40000 + random() % 100);
  }
  return rows;
}

void AtBothSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);
}

}  // namespace vantrell
