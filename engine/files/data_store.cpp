/*
 * Reads and writes the records of a named store through a Kept object shared among the open files.
 * Each call fetches it anew with Use(), so a DataStore itself holds no file. A Kept without a
 * store stands for a missing file: reads give nothing, deletions succeed, and Create() puts a
 * store in it before a write.
 */
#include "engine/files/data_store.h"

#include "engine/files/open_files.h"

namespace vantrell {

std::shared_ptr<DataStore::Kept> DataStore::Use() const {
  return UseFile<Kept>(name_, [&]() -> std::optional<Kept> {
    const Path path = DataFilePath(name_);
    if (path.empty()) return std::nullopt;
    // A file with its header alone, as CreateEmptyDatabase makes, is treated like a missing one
    // until the first write.
    if (!os::Exists(path) || os::FileSize(path) == kDataHeaderSize) return Kept{};
    Kept kept{RecStore::Open(path, DataMode::kUpdate, shape_)};
    // Failing here keeps an unreadable file from passing for an empty one, which Create() would
    // then try to fill.
    if (!kept.store) return std::nullopt;
    return kept;
  });
}

std::shared_ptr<DataStore::Kept> DataStore::UseToChange() const {
  std::shared_ptr<Kept> kept = Use();
  // Cleared before the change and whatever its outcome, so RecallText cannot give a text from
  // before it.
  if (kept) kept->texts.clear();
  return kept;
}

bool DataStore::Create() const {
  const std::shared_ptr<Kept> kept = Use();
  if (!kept) return false;
  // The store goes into the shared Kept, which is why WriteRec and Sync use it right after without
  // a test.
  if (!kept->store) kept->store = RecStore::Open(DataFilePath(name_), DataMode::kCreate, shape_);
  return kept->store.has_value();
}

std::optional<Bytes> DataStore::ReadRec(int n) const {
  const std::shared_ptr<Kept> kept = Use();
  if (!kept) return std::nullopt;
  return kept->store ? kept->store->ReadRec(n) : Bytes();
}

bool DataStore::WriteRec(int n, ByteView data) const {
  // Handled before Create(), so writing nothing does not make a file.
  if (data.empty()) return DeleteRec(n);
  return Create() && UseToChange()->store->WriteRec(n, data);
}

bool DataStore::DeleteRec(int n) const {
  const std::shared_ptr<Kept> kept = UseToChange();
  return kept && (!kept->store || kept->store->DeleteRec(n));
}

bool DataStore::DeleteRecSet(std::span<const int> records) const {
  const std::shared_ptr<Kept> kept = UseToChange();
  return kept && (!kept->store || kept->store->DeleteRecSet(records));
}

bool DataStore::Sync() const {
  return Create() && Use()->store->Sync();
}

std::optional<std::string> DataStore::ReadText(int n) const {
  const std::optional<Bytes> bytes = ReadRec(n);
  if (!bytes) return std::nullopt;
  return std::string(TextBeforeZero(*bytes));
}

std::optional<std::string> DataStore::RecallText(int n) const {
  const std::shared_ptr<Kept> kept = Use();
  if (!kept) return std::nullopt;
  if (const auto known = kept->texts.find(n); known != kept->texts.end()) return known->second;
  std::optional<std::string> text = ReadText(n);
  // A failed read is not remembered, so the next call tries again.
  if (text) kept->texts[n] = *text;
  return text;
}

bool DataStore::WriteText(int n, std::string_view text) const {
  if (text.empty()) return DeleteRec(n);
  // The zero ends the text for ReadText; a zero inside the text would cut it short there.
  return WriteRec(n, AsBytes(std::string(text) + '\0'));
}

}  // namespace vantrell
