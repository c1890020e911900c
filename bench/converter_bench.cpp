// A whole conversion, from the copy to the registration, of ten connected categories.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/scratch.h"
#include "converter/core/driver.h"
#include "platform/os/format.h"
#include "tests/converter/builder/pred_builder.h"

namespace vantrell::converter {
namespace {

constexpr int kCategories = 10;
constexpr int kItems = 2000;
constexpr int kScatter = 7919;  // A prime, so that names and connections come in no order.

PredDirBuilder LargeDirectory() {
  // These numbers follow the order of the fields given to AddCategory below; change the two
  // together.
  enum : FldNum { kCity = kFirstUserFld, kPhone, kBorn, kSalary, kNotes };
  PredDirBuilder dir;
  for (ClassNum category = 0; category < kCategories; ++category) {
    dir.AddCategory(Format("Category %d", category), kItems,
                    {{"City", FldType::kText, 30},
                     {"Phone", FldType::kTelephone, 14},
                     {"Born", FldType::kDate},
                     {"Salary", FldType::kCurrency},
                     {"Notes", FldType::kText, 60, kFldLongText, 10}});
    for (ObjNum item = 0; item < kItems; ++item) {
      // Without a factor in common, 7919 and 2000 give each name exactly once: Item 0, Item 1919,
      // Item 1838 and so on.
      dir.AddItem(category, Format("Item %d", item * kScatter % kItems),
                  {{kCity, "Paris"},
                   {kPhone, Format("415555%04d", item)},
                   {kBorn, item},
                   {kSalary, item},
                   {kNotes, std::string(200, 'n')}});
    }
  }
  // Starts at 1 because each category is connected to the one before it, which makes a chain of
  // nine connections. The same scatter gives each item one partner, and no partner is used twice
  // within a connection.
  for (ClassNum category = 1; category < kCategories; ++category) {
    const LinkNum end = dir.AddConnection("follows", "leads", category, category - 1);
    for (ObjNum item = 0; item < kItems; ++item) dir.Connect(end, item, item * kScatter % kItems);
  }
  return dir;
}

void ConvertTenCategories(benchmark::State& state) {
  const ScratchDir source;
  // Built once, outside the timing, and read by each pass.
  Require(LargeDirectory().SaveTo(source.path()), "building the old directory");
  for (auto _ : state) {
    // A fresh directory for each pass, so that the target is new each time. Setting it up counts
    // into the figure.
    const ScratchDir work;
    // The user's own list of databases must not get the new one.
    ::setenv("XDG_CONFIG_HOME", work.path().c_str(), true);
    const std::optional<NewDataDir> target = CreateNewDirPath(work.path() / "new");
    // The order of the conditions matters: the target is tested before it is dereferenced, and the
    // configuration directory is made before the conversion runs.
    ConvHost host;
    Require(target && os::MakeDirectories(os::ConfigDir()) &&
                RunConversion({source.path(), *target, "Large"}, host) == ConvResult::kConverted,
            "converting");
  }
}

BENCHMARK(ConvertTenCategories)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantrell::converter
