// Opening a saved view in the running program, until its window is painted.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/running_program.h"
#include "shell/child_windows.h"
#include "views/window/open_view.h"

namespace vantrell {

inline ChildSlot& OpenAndPaint(ViewNum slot) {
  ChildSlot* child = OpenView(slot);
  Require(child != nullptr, "opening the view");
  ui::PumpMessages();
  return *child;
}

inline void MeasureOpening(benchmark::State& state, ViewNum slot) {
  for (auto _ : state) {
    ChildSlot& child = OpenAndPaint(slot);
    state.PauseTiming();
    CloseChildWnd(child);
    ui::PumpMessages();
    state.ResumeTiming();
  }
}

}  // namespace vantrell
