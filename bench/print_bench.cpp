// A Report of a category's items, printed to a PDF file with its progress dialog running.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>

#include "bench/sample_class.h"
#include "bench/toolkit.h"
#include "engine/items/obj_order.h"
#include "platform/os/file.h"
#include "print/print_view.h"
#include "print/setup/printer_choice.h"
#include "views/store/report_columns.h"

namespace vantrell {
namespace {

constexpr int kColumnChars = 14;

ViewRec SampleReport(ClassNum category) {
  RptLyt layout = ClearReportLayout();
  layout.cols.front().width = kColumnChars;
  for (const FldNum field : {kFirstText, kFirstText + 1, kFirstNumber, kFirstNumber + 1}) {
    layout.cols.push_back(layout.cols.front());
    layout.cols.back().field = field;
  }
  ViewRec view{.filter = {category}};
  view.SetLayout(layout);
  return view;
}

void PrintReport(benchmark::State& state) {
  const ui::Application toolkit = StartToolkit();
  const SampleClass sample(state.range());
  const ScratchDir out;
  ::setenv("XDG_CONFIG_HOME", out.path().c_str(), 1);
  Require(os::MakeDirectories(os::ConfigDir()), "making the settings folder");
  CurPrinter = dev::kPdfPrinter;
  Require(dev::WritePrinterSettings(*CurPrinter, {"Letter", false, out.path()}), "printer setup");
  const ViewRec view = SampleReport(sample.category);

  // Each page is one write: the heap in use at the last one against that at the first.
  std::vector<size_t> heap;
  heap.reserve(kMaxObjs);
  os::TestSeams().allowCall = [&](os::FileCall call, const Path& path) {
    const bool spools = path.filename().native().starts_with(".print-");
    if (spools && call == os::FileCall::kWrite) heap.push_back(mallinfo2().uordblks);
    return true;
  };
  for (auto _ : state) {
    heap.clear();
    PrintViewItems(view, *GetClassObjSet(sample.category), DefaultPrtOptions(view));
  }
  os::TestSeams().allowCall = {};
  Require(heap.size() > 1, "printing");
  heap.pop_back();  // The fonts and the trailer.
  state.counters["pages"] = static_cast<double>(heap.size());
  state.counters["heap_growth"] =
      static_cast<double>(heap.back()) - static_cast<double>(heap.front());
}

BENCHMARK(PrintReport)->Arg(1000)->Arg(kMaxObjs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell
