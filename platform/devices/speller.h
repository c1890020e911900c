// The spelling engine: Hunspell with one of the host's dictionaries. Words are program text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"

class Hunspell;

namespace vantrell::dev {

// The file name of the dictionary for the user's language.
std::string DictionaryName();
// That dictionary, or else the American English one.
std::optional<Path> FindDictionary();

class Speller {
 public:
  enum class Status { kReady, kOpenFailed, kBadDictionary };

  // Reads the dictionary. Nothing else may be asked unless the status is kReady.
  explicit Speller(const Path& dictionary);
  Speller(const Speller&) = delete;
  ~Speller();

  Status status() const { return status_; }

  void Add(std::string_view word);  // For as long as this speller lives.
  bool Knows(std::string_view word) const;
  std::vector<std::string> Suggest(std::string_view word) const;  // The likeliest first.

 private:
  std::string Encode(std::string_view word) const;

  std::unique_ptr<Hunspell> engine_;
  Status status_ = Status::kOpenFailed;
  bool isUtf8_ = false;
};

}  // namespace vantrell::dev
