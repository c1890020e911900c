// The input is a list of injuries to a sound predecessor directory. Whatever the check lets
// through, the phases must turn into a database that Vantrell opens, or else leave only the log.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <source_location>

#include "converter/core/driver.h"
#include "engine/database.h"
#include "engine/files/record_file.h"
#include "engine/records/view_rec.h"
#include "engine/schema/class_table.h"
#include "fuzz/fresh_input.h"
#include "platform/os/format.h"
#include "schema/forms/form_file.h"
#include "tests/converter/builder/sample.h"

namespace vantrell::converter {
namespace {

// The file, what to do to it, an offset and a word.
constexpr size_t kInjurySize = 6;

// Names the broken promise before stopping, so that a crash file is quick to read.
void Require(bool condition, std::source_location where = std::source_location::current()) {
  if (condition) return;
  std::fprintf(stderr, "convert_fuzz: line %u does not hold\n", where.line());
  std::abort();
}

void Injure(PredDirBuilder& dir, ByteView injury) {
  const auto file = std::next(dir.files.begin(), injury[0] % dir.files.size());
  Bytes& bytes = file->second;
  const size_t offset = GetWord(injury, 2) % (bytes.size() + 1);
  switch (injury[1]) {
    case 0:
      if (dir.files.size() > 1) dir.files.erase(file);
      return;
    case 1: return bytes.resize(offset);
    default:
      PredBytes(bytes, offset).Byte(0, injury[4]);
      if (injury[1] % 2 == 0) PredBytes(bytes, offset).Byte(1, injury[5]);
  }
}

struct RepairingHost : ConvHost {
  bool AskRepairPredData() override { return true; }
};

void RequireUsable(const Path& database) {
  Require(OpenDatabase(database));
  const auto views = RecordFile<ViewRec>::Open(kViewFile, DataMode::kRead);
  Require(views.has_value());
  for (ViewNum view = 0; view < views->Count(); ++view) Require(views->Read(view).has_value());
  for (const ClassNum category : ListClasses()) {
    Require(IsMergedClass(category) || ReadForm(category, 0).has_value());
  }
  CloseDatabase();
}

void Convert(const PredDirBuilder& dir) {
  os::TestSeams().skipSync = true;
  const Path root = os::TempDir() / Format("vantrell-convert-fuzz-%d", ::getpid());
  ::setenv("XDG_CONFIG_HOME", root.c_str(), true);
  Require(dir.SaveTo(root / "old"));
  RepairingHost host;
  const ConvRequest request{root / "old", CreateNewDirPath(root / "new").value(), "Fuzz"};
  if (RunConversion(request, host) == ConvResult::kConverted) {
    RequireUsable(root / "new");
  } else {
    Require(os::ListDirectory(root / "new")->size() == 1);
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vantrell::converter

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrell::StartFresh();
  using namespace vantrell::converter;
  PredDirBuilder dir = sample::Directory();
  for (size_t at = 0; at + kInjurySize <= size; at += kInjurySize) {
    Injure(dir, {data + at, kInjurySize});
  }
  Convert(dir);
  return 0;
}
