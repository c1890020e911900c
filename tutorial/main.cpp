// make-tutorial ITEMS-DIR WORK-DIR PACKED-FILE: builds the tutorial database and packs it.
#include "engine/database.h"
#include "engine/settings/run_state.h"
#include "exchange/pack/transfer_file.h"
#include "tutorial/tutorial.h"
#include "views/store/view_directory.h"

namespace vantrell::tutorial {
namespace {

constexpr int64_t kFileTime = 946890000;  // 3 January 2000, 9:00 UTC.

void Build(const Path& itemsDir, const Path& workDir) {
  TutorialMode = true;
  Require(CreateEmptyDatabase(workDir) && OpenDatabase(workDir), workDir.string());
  LoadViewDirectory();
  AddCategories();
  AddItems(itemsDir);
  AddForms();
  AddViews();
  AddLetters();
  AddAgents();
  SetPreferences();
  CloseDatabase();
}

// The packed file holds the files' times; with a fixed one, every build gives the same bytes.
void Pack(const Path& workDir, const Path& packed) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(workDir)) {
    Require(os::SetModifiedTime(entry.path(), kFileTime), entry.path().string());
  }
  Require(BackupDirToFile(workDir, packed).ok, packed.string());
}

}  // namespace
}  // namespace vantrell::tutorial

int main(int argc, char** argv) {
  using namespace vantrell;
  tutorial::Require(argc == 4, "make-tutorial ITEMS-DIR WORK-DIR PACKED-FILE");
  const Path workDir = os::AbsolutePath(argv[2]);
  tutorial::Build(argv[1], workDir);
  tutorial::Pack(workDir, argv[3]);
}
