// DDE calls to the whole program, through a real bus daemon.
#include <cstdlib>

#include "app/database.h"
#include "app/run.h"
#include "bench/sample_class.h"
#include "bench/toolkit.h"
#include "engine/hooks.h"
#include "engine/query/sort.h"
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
    ::setenv("XDG_CONFIG_HOME", home_.path().c_str(), 1);
    ::setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    Require(StartVantrell({}), "starting the program");
    CloseDatabaseShell();
    sample_.emplace(kMaxObjs - kAdditions);
    Require(OpenDatabaseShell(sample_->database.path()), "opening the database");
    Require(DISPLAYCHILDWINDOW({.filter = {sample_->category}, .allFields = true}),
            "opening a Report");
  }
  // Other benchmarks run the engine without the program around it.
  ~RunningProgram() {
    ShutdownShell();
    engineHooks = {};
    sortHooks = {};
  }

 private:
  ScratchDir home_;
  PrivateBus bus_;
  ui::Application toolkit_ = StartToolkit();
  std::optional<SampleClass> sample_;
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
