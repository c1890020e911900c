// DDE calls to the whole program, through a real bus daemon.
#include <optional>

#include "app/database.h"
#include "bench/running_program.h"
#include "bench/sample_class.h"
#include "platform/os/format.h"
#include "shell/child_windows.h"
#include "tests/dde_peers/dde_caller.h"
#include "tests/dde_peers/private_bus.h"

namespace vantrell {
namespace {

constexpr int kAdditions = 200;
constexpr int kStartPatience = 10'000;

// The program, in a home of its own, with a Report open on a nearly full category.
class RunningProgram {
 public:
  RunningProgram() {
    CloseDatabaseShell();
    sample_.emplace(kMaxObjs - kAdditions);
    Require(OpenDatabaseShell(sample_->database.path()), "opening the database");
    Require(DISPLAYCHILDWINDOW({.filter = {sample_->category}, .allFields = true}),
            "opening a Report");
  }

 private:
  const PrivateBus bus_;
  std::optional<SampleClass> sample_;  // Outlives the program.
  const StartedProgram program_{SessionBus::kInherited};
};

void DdeRequest(benchmark::State& state) {
  const RunningProgram program;
  DdeCaller client("GetData", kStartPatience);
  Require(client.Execute("[AddItem(Sample, Emma)]").empty(), "adding an item");
  for (auto _ : state)
    Require(client.Request("[GetField(Sample, Emma, Name)]") == "Emma", "a request");
}

void DdeAddItem(benchmark::State& state) {
  const RunningProgram program;
  DdeCaller client("GetData", kStartPatience);
  int added = 0;
  for (auto _ : state) {
    Require(client.Execute(Format("[AddItem(Sample, Added %d)]", ++added)).empty(),
            "adding an item");
    ui::PumpMessages();  // The Report repaints.
  }
}

BENCHMARK(DdeRequest)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DdeAddItem)->Iterations(kAdditions)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell
