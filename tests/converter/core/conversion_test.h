// The sample directory, to be damaged at will, converted and opened with Vantrell's own loaders.
#pragma once

#include <functional>
#include <map>

#include "converter/core/driver.h"
#include "engine/database.h"
#include "engine/files/record_file.h"
#include "engine/records/view_rec.h"
#include "engine/settings/database_list.h"
#include "tests/converter/builder/sample.h"
#include "tests/support/database.h"

namespace vantrell::converter {

struct TestHost : ConvHost {
  void ShowStatus(std::string_view text) override { status = text; }
  void ShowWarning(std::string_view text) override { warnings += text; }
  // Returns false at the one call whose number is cancelAtPump: with 3, the third. The count
  // starts at 1, so the default 0 lets the conversion run through.
  bool PumpConvMsgs() override { return ++pumps != cancelAtPump; }
  bool AskRepairPredData() override {
    ++repairQuestions;
    return agreesToRepair;
  }
  // Throws while onDiskFull is empty, so a test that fills the disk has to set it.
  bool AskRetryDiskFull() override { return onDiskFull(); }

  std::string status;
  std::string warnings;
  int pumps = 0;
  int cancelAtPump = 0;
  int repairQuestions = 0;
  bool agreesToRepair = true;
  std::function<bool()> onDiskFull;
};

// Every file below a directory, by its relative path.
inline std::map<std::string, Bytes> FilesBelow(const Path& dir) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    // Only files are listed, so an empty directory goes unnoticed.
    if (entry.is_directory()) continue;
    files[entry.path().lexically_relative(dir)] = os::ReadFile(entry).value();
  }
  return files;
}

class ConversionTest : public SandboxTest {
 protected:
  // Runs before the base class is torn down, so the database is closed while the sandbox still
  // stands.
  ~ConversionTest() override { CloseDatabase(); }

  // Starts from nothing each time.
  void Prepare() {
    // Closed first, because the open database may lie in the target that is about to be removed.
    CloseDatabase();
    ForgetConversion();
    std::filesystem::remove_all(source);
    ASSERT_TRUE(dir.SaveTo(source));
  }
  void ForgetConversion() {
    // Removes "made" as well, so the conversion has to create both levels of the target.
    std::filesystem::remove_all(target.parent_path());
    std::filesystem::remove_all(os::ConfigDir());
    ASSERT_TRUE(os::MakeDirectories(os::ConfigDir()));
  }
  // Does not prepare anything, so a test can convert again over what an earlier run left.
  ConvResult Run(const std::string& name = "Office") {
    return RunConversion({source, CreateNewDirPath(target).value(), name}, host);
  }
  ConvResult Convert() {
    Prepare();
    const ConvResult result = Run();
    // Compares each name and byte with what SaveTo wrote.
    EXPECT_TRUE(FilesBelow(source) == dir.files) << "The source was changed.";
    return result;
  }
  void ConvertAndOpen() {
    // A failed assertion leaves only this method; the calling test goes on.
    ASSERT_EQ(Convert(), ConvResult::kConverted) << host.status;
    ASSERT_TRUE(OpenDatabase(target));
  }

  template <typename Record>
  static std::optional<Record> Stored(std::string_view file, int number) {
    return RecordFile<Record>::Open(file, DataMode::kRead).value().ReadLive(number);
  }
  static std::optional<ViewRec> StoredView(ViewNum view) {
    return Stored<ViewRec>(kViewFile, view);
  }

  PredDirBuilder dir = sample::Directory();
  TestHost host;
  const Path source = home / "old";
  const Path target = home / "made" / "New data";
};

}  // namespace vantrell::converter
