// Import and export with their progress dialogs running, and packing and unpacking a database.
#include "bench/sample_class.h"
#include "bench/toolkit.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "exchange/impexp/export_run.h"
#include "exchange/impexp/import_run.h"
#include "exchange/impexp/mapping.h"
#include "exchange/pack/transfer_file.h"
#include "exchange/templates/job_monitor.h"
#include "resources/dialogs/jobs.h"

namespace vantrell {
namespace {

// The category goes in by name, with the list made from its own fields as the map, so the same
// template can drive both the export and the import.
ImpTmpl AllFields(ClassNum category, FileFormat format) {
  ImpTmpl tmpl{.category = GetClassEntry(category).name, .format = format};
  StoreImpTplMap(tmpl, category, ListFlds(GetClassFlds(category)));
  return tmpl;
}

// The work runs as a job of the open dialog and gets a monitor made for that job. Work that gives
// false ends the whole run, with the dialog's caption naming what failed.
void RunInDialog(const DialogTemplate& layout, const std::function<bool(RunMonitor&)>& work) {
  DISPLAYDLGPARAM(layout, [&](Dialog& dlg) {
    StartJob(dlg, [&](Job& job) {
      JobMonitor monitor(job);
      Require(work(monitor), layout.caption);
    });
  });
}

void Export(const ImpTmpl& tmpl, const Path& file) {
  RunInDialog(res::job::kExportDialog,
              [&](RunMonitor& monitor) { return ExportFile(tmpl, {file}, monitor); });
}

void ExportItems(benchmark::State& state, FileFormat format) {
  // Declared first, so that it exists before any dialog opens and is destroyed after everything
  // below it.
  const ui::Application toolkit = StartToolkit();
  const SampleClass sample(kMaxObjs);
  const ScratchDir out;
  // The template is made anew in each round and so is part of the measured time, while
  // ImportItems() makes its template once, before the loop.
  for (auto _ : state) Export(AllFields(sample.category, format), out.path() / "items");
}

void ImportItems(benchmark::State& state, FileFormat format) {
  const ui::Application toolkit = StartToolkit();
  const ScratchDir in;
  const Path file = in.path() / "items";
  std::optional<SampleClass> sample(kMaxObjs);
  const ImpTmpl tmpl = AllFields(sample->category, format);
  Export(tmpl, file);
  for (auto _ : state) {
    state.PauseTiming();
    // Destroys the old sample before building the next, so the old database is closed before
    // another is opened. The new category has no rows, and the count below relies on that.
    sample.emplace();
    state.ResumeTiming();
    RunInDialog(res::job::kImportDialog, [&](RunMonitor& monitor) {
      return ImportFile(tmpl, file, monitor).added.Count() == kMaxObjs;
    });
  }
}

// A full category, and a backup of it.
struct Backup {
  // The members are initialised before this body runs, so the category is already full and the
  // path is set. Packing here gives UnpackDatabase() a file to read.
  Backup() { Pack(); }

  void Pack() const { Require(BackupDirToFile(sample.database.path(), file).ok, "packing"); }
  // Call this after the loop, when iterations() is final. It adds up the database's files and not
  // the packed one, so both benchmarks give their rates on the same basis: 10 rounds over 3 MB
  // count as 30 MB.
  void CountBytes(benchmark::State& state) const {
    uint64_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sample.database.path())) {
      size += entry.file_size();
    }
    state.SetBytesProcessed(state.iterations() * size);
  }

  const SampleClass sample{kMaxObjs};
  const ScratchDir out;
  // Made from out, so it has to stay declared after it.
  const Path file = out.path() / "sample.xfr";
};

void PackDatabase(benchmark::State& state) {
  const Backup backup;
  for (auto _ : state) backup.Pack();
  backup.CountBytes(state);
}

void UnpackDatabase(benchmark::State& state) {
  const Backup backup;
  const ScratchDir target;
  for (auto _ : state) Require(RestoreFromXfr(backup.file, target.path()).ok, "unpacking");
  backup.CountBytes(state);
}

// Wall time also counts waiting and work on other threads, which the CPU time of the main thread
// leaves out.
void ByTheClock(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ExportItems, Comma, FileFormat::kComma)->Apply(ByTheClock);
BENCHMARK_CAPTURE(ExportItems, Dbase, FileFormat::kDbf)->Apply(ByTheClock);
BENCHMARK_CAPTURE(ExportItems, Dif, FileFormat::kDif)->Apply(ByTheClock);
BENCHMARK_CAPTURE(ImportItems, Comma, FileFormat::kComma)->Apply(ByTheClock);
BENCHMARK_CAPTURE(ImportItems, Dbase, FileFormat::kDbf)->Apply(ByTheClock);
BENCHMARK_CAPTURE(ImportItems, Dif, FileFormat::kDif)->Apply(ByTheClock);
BENCHMARK(PackDatabase)->Apply(ByTheClock);
BENCHMARK(UnpackDatabase)->Apply(ByTheClock);

}  // namespace
}  // namespace vantrell
