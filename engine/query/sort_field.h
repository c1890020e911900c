// One key of a sort. It turns an item's value into bytes that compare as the values are to sort.
// No value's bytes are the start of another's, so those of several keys can follow each other.
#pragma once

#include <optional>
#include <string>

#include "engine/query/sort.h"

namespace vantrell {

class SortField {
 public:
  // Nothing for a field that cannot be sorted by.
  static std::optional<SortField> For(ClassNum category, SortKey key);

  bool IsName() const { return kind_ == Kind::kName; }
  bool descending() const { return key_.descending; }
  // How much work a value is to read, for deciding whether progress is shown.
  int Weight() const;

  void AppendSortBytes(ObjNum item, std::string& bytes) const;

 private:
  enum class Kind { kName, kText, kLongText, kPhone, kConnection, kShort, kLong, kBox, kRadio };

  SortField(ClassNum category, SortKey key, Kind kind)
      : category_(category), key_(key), kind_(kind) {}
  void AppendAscending(ObjNum item, std::string& bytes) const;

  ClassNum category_;
  SortKey key_;
  Kind kind_;
};

}  // namespace vantrell
