// The files of the open database that are kept open, each with what its store holds in memory.
// A file is opened on first use; beyond kMaxOpenFiles the least recently used one is closed.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vantrell {

inline constexpr size_t kMaxOpenFiles = 200;

std::shared_ptr<void> FindOpenFile(const std::string& name);
void KeepOpenFile(const std::string& name, std::shared_ptr<void> store);

// The store kept under a file's name, or else the one that `open` gives as a
// std::optional<Store>; null when that fails. A name always goes with the same type, and the
// result is held for one operation only.
template <typename Store>
std::shared_ptr<Store> UseFile(const std::string& name, auto open) {
  if (std::shared_ptr<void> kept = FindOpenFile(name)) return std::static_pointer_cast<Store>(kept);
  std::optional<Store> opened = open();
  if (!opened) return nullptr;
  auto store = std::make_shared<Store>(std::move(*opened));
  KeepOpenFile(name, store);
  return store;
}

// The next use reads the file afresh.
void ForgetFileHandle(const std::string& name);
void CloseAllFiles();

// Both forget the files they touch. Deleting succeeds also when there was no such file;
// renaming replaces `to` in one step.
bool DeleteDataFile(const std::string& name);
[[nodiscard]] bool RenameDataFile(const std::string& from, const std::string& to);

}  // namespace vantrell
