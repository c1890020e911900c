// One key of a sort: how an item's value is read for it, and how two values compare.
#pragma once

#include <optional>
#include <string>

#include "engine/query/sort.h"

namespace vantrell {

struct SortValue {
  int64_t number = 0;
  std::string text;
};

class SortField {
 public:
  // Nothing for a field that cannot be sorted by.
  static std::optional<SortField> For(ClassNum category, SortKey key);

  bool IsName() const { return kind_ == Kind::kName; }
  bool descending() const { return key_.descending; }
  // How much work a value is to read, for deciding whether progress is shown.
  int Weight() const;

  SortValue Read(ObjNum item) const;
  // Negative when `a` goes first, in the key's direction.
  int Compare(const SortValue& a, const SortValue& b) const;

 private:
  enum class Kind { kName, kText, kLongText, kPhone, kConnection, kShort, kLong, kBox, kRadio };

  SortField(ClassNum category, SortKey key, Kind kind)
      : category_(category), key_(key), kind_(kind) {}
  std::string ReadText(ObjNum item) const;

  ClassNum category_;
  SortKey key_;
  Kind kind_;
};

}  // namespace vantrell
