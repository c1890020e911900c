// The engine's everyday work. sqlite_bench.cpp does the same for comparison.
#include "bench/sample_class.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_order.h"
#include "engine/items/obj_store.h"
#include "engine/query/filter.h"
#include "engine/query/sort.h"

namespace vantrell {
namespace {

void AddItems(benchmark::State& state) {
  const std::vector<SampleRow> rows = MakeSampleRows(state.range());
  // Lives outside the loop so that emplace destroys the previous database during the pause;
  // inside, its end would be timed.
  std::optional<SampleClass> sample;
  for (auto _ : state) {
    state.PauseTiming();
    sample.emplace();
    state.ResumeTiming();
    sample->Add(rows);
  }
}

void FilterContains(benchmark::State& state) {
  const SampleClass sample(state.range());
  QualRec filter{sample.category};
  filter.conds[0] = {
      .field = kFirstText, .op = QualOp::kContains, .value = std::string(kSampleSearch)};
  // A failed filter is turned into an empty set, so one check catches both failure and a search
  // that finds nothing.
  for (auto _ : state) Require(!BuildQualSet(filter).value_or(ObjSet()).Empty(), "filtering");
}

void SortFourKeys(benchmark::State& state) {
  const SampleClass sample(state.range());
  const SortKeys keys{{{kFirstText + 1}, {kFirstNumber, true}, {kFirstNumber + 2}, {kFirstText}}};
  // Fetched once and const, so each pass sorts the same input. value() throws if the set could not
  // be read.
  const ObjSet all = GetClassObjSet(sample.category).value();
  for (auto _ : state) {
    Require(SortObjs(sample.category, keys, all).status == SortStatus::kSorted, "sorting");
  }
}

void ReadAllFields(benchmark::State& state) {
  const SampleClass sample(state.range());
  for (auto _ : state) {
    // Fetching the order is timed along with the reading.
    for (const ObjNum item : GetObjsInOrder(sample.category)) {
      for (FldNum field = kNameFld; field < kEndOfFlds; ++field) {
        // Keeps the compiler from dropping a read whose text nobody uses.
        benchmark::DoNotOptimize(GetObjFldText(sample.category, item, field));
      }
    }
  }
}

void DeleteAll(benchmark::State& state) {
  std::optional<SampleClass> sample;
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass empties the category, so it is filled again during the pause.
    sample.emplace(state.range());
    state.ResumeTiming();
    // A filter with a category and no conditions takes in each item of it.
    Require(DeleteQualObjs({sample->category}), "deleting");
  }
}

// AtBothSizes supplies the item count that the functions read with state.range().
BENCHMARK(AddItems)->Apply(AtBothSizes);
BENCHMARK(FilterContains)->Apply(AtBothSizes);
BENCHMARK(SortFourKeys)->Apply(AtBothSizes);
BENCHMARK(ReadAllFields)->Apply(AtBothSizes);

BENCHMARK(DeleteAll)->Apply(AtBothSizes);

}  // namespace
}  // namespace vantrell
