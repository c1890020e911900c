#include "engine/files/open_files.h"

#include <algorithm>
#include <unordered_map>

#include "engine/files/data_file.h"
#include "platform/os/program_state.h"

namespace vantrell {
namespace {

struct FileRef {
  std::shared_ptr<void> store;
  uint64_t lastUse = 0;
};

std::unordered_map<std::string, FileRef> fileRefs;
uint64_t useCount = 0;
const StateReset reset([] {
  fileRefs.clear();
  useCount = 0;
});

}  // namespace

std::shared_ptr<void> FindOpenFile(const std::string& name) {
  const auto found = fileRefs.find(name);
  if (found == fileRefs.end()) return nullptr;
  found->second.lastUse = ++useCount;
  return found->second.store;
}

void KeepOpenFile(const std::string& name, std::shared_ptr<void> store) {
  if (fileRefs.size() >= kMaxOpenFiles) {
    // A store that somebody holds goes last: opening it a second time would split its state.
    fileRefs.erase(std::ranges::min_element(fileRefs, {}, [](const auto& entry) {
      return std::pair(entry.second.store.use_count() > 1, entry.second.lastUse);
    }));
  }
  fileRefs[name] = {std::move(store), ++useCount};
}

void ForgetFileHandle(const std::string& name) {
  fileRefs.erase(name);
}

void CloseAllFiles() {
  fileRefs.clear();
}

bool DeleteDataFile(const std::string& name) {
  ForgetFileHandle(name);
  return os::RemoveFile(DataFilePath(name));
}

bool RenameDataFile(const std::string& from, const std::string& to) {
  ForgetFileHandle(from);
  ForgetFileHandle(to);
  return os::RenameFile(DataFilePath(from), DataFilePath(to));
}

}  // namespace vantrell
