// A filter, as it is kept in views, detail forms, DDE cursors and agents.
#pragma once

#include <array>
#include <string>

#include "engine/types.h"

namespace vantrell {

enum class QualOp : int16_t {
  kNoOp = -1,
  kLessThan = 1,
  kGreaterThan = 2,
  kEqualTo = 3,
  kNotEqualTo = 4,
  kChecked = 5,
  kNotChecked = 6,
  kContains = 7,
  kDoesNotContain = 8,
  kBefore = 9,
  kOn = 10,
  kAfter = 11,
  kEqualToMatchCase = 12,
  kContainsMatchCase = 13,
  kDoesNotContainMatchCase = 14,
  kAt = 15,
};

enum class Connector : uint16_t { kAnd = 0, kOr = 1 };

inline constexpr int kQualConds = 4;
inline constexpr int kMaxQualValue = 30;

// A new condition is empty and passes every item. With `field` alone it tests the item's own
// field; with `link` it tests the connected items, for being `item` or for their `field`; with
// `secondLink` too, for being connected in turn to `item`.
struct QualCond {
  static constexpr size_t kStoredSize = 43;

  bool negated = false;
  LinkNum link = kNone;
  LinkNum secondLink = kNone;
  ObjNum item = kNone;
  FldNum field = kNone;
  QualOp op = QualOp::kNoOp;
  std::string value;  // For a radio group, one byte: the slot of the button.

  bool InUse() const {
    return link != kNone || secondLink != kNone || item != kNone || field != kNone;
  }
  bool operator==(const QualCond&) const = default;
};

void Layout(auto& io, QualCond& cond) {
  io.Word(cond.negated);
  io.Word(cond.link);
  io.Word(cond.secondLink);
  io.Word(cond.item);
  io.Word(cond.field);
  io.Word(cond.op);
  io.Text(cond.value, kMaxQualValue + 1);
  io.Check(cond.link == kNone || IsLinkNum(cond.link));
  io.Check(cond.secondLink == kNone || IsLinkNum(cond.secondLink));
  io.Check(cond.item == kNone || IsObjNum(cond.item));
  io.Check(cond.field == kNone || IsFldNum(cond.field));
}

// Evaluated as (c1 connector1 c2) connector2 (c3 connector3 c4).
struct QualRec {
  static constexpr size_t kStoredSize = 180;

  ClassNum category = kNone;
  std::array<QualCond, kQualConds> conds{};
  std::array<Connector, kQualConds - 1> connectors{};

  bool operator==(const QualRec&) const = default;
};

void Layout(auto& io, QualRec& qual) {
  io.Word(qual.category);
  for (QualCond& cond : qual.conds) Layout(io, cond);
  for (Connector& connector : qual.connectors) io.Word(connector);
  io.Check(qual.category == kNone || IsClassNum(qual.category));
}

}  // namespace vantrell
