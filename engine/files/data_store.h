// A record store of the open database, known by its name and kept among the open files. A missing
// file reads as an empty store and is created by the first write.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/files/rec_store.h"

namespace vantrell {

class DataStore {
 public:
  DataStore(std::string name, RecFileShape shape) : name_(std::move(name)), shape_(shape) {}

  [[nodiscard]] bool Create() const;  // Unless it exists.

  // As in RecStore.
  [[nodiscard]] std::optional<Bytes> ReadRec(int n) const;
  [[nodiscard]] bool WriteRec(int n, ByteView data) const;
  [[nodiscard]] bool DeleteRec(int n) const;
  [[nodiscard]] bool DeleteRecSet(std::span<const int> records) const;
  [[nodiscard]] bool Sync() const;

  // For records that hold a text and its terminating zero. An empty text has no record.
  [[nodiscard]] std::optional<std::string> ReadText(int n) const;
  // The same from memory after the first time, for short texts that are read over and over.
  [[nodiscard]] std::optional<std::string> RecallText(int n) const;
  [[nodiscard]] bool WriteText(int n, std::string_view text) const;

 private:
  struct Kept {
    std::optional<RecStore> store;  // Nothing while there is no file.
    std::map<int, std::string> texts;
  };

  std::shared_ptr<Kept> Use() const;
  std::shared_ptr<Kept> UseToChange() const;

  std::string name_;
  RecFileShape shape_;
};

}  // namespace vantrell
