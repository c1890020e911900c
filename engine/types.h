// The numbers by which everything in a database is known, and their limits.
#pragma once

#include <cstdint>

namespace vantrell {

using ClassNum = int;  // A category.
using ObjNum = int;    // An item of a category.
using FldNum = int;    // A slot of a category's field table.
using LinkNum = int;   // A connection end; ends 2k and 2k + 1 are the two directions of one.
using ViewNum = int;   // A saved view.
using FormNum = int;   // A detail form of a category.

// Stands for "no category", "no item" and so on in any of the above.
inline constexpr int kNone = -1;

using DayNum = uint16_t;  // 1 is 1 January 1905.
using MinOfDay = int;     // Minutes since midnight.
inline constexpr DayNum kNoDate = 0;
inline constexpr MinOfDay kNoTime = -1;

inline constexpr int kMaxClasses = 100;
inline constexpr int kMaxObjs = 8000;
inline constexpr int kFldSlots = 52;
inline constexpr int kMaxLinkEnds = 200;
inline constexpr int kMaxViews = 200;

inline constexpr FldNum kSaveButtonFld = 0;
inline constexpr FldNum kCancelButtonFld = 1;
inline constexpr FldNum kNameFld = 2;
inline constexpr FldNum kFirstUserFld = 3;

inline constexpr int kMaxSchemaName = 20;  // Of a category, a field or a connection.
inline constexpr int kMaxObjName = 35;

constexpr bool IsClassNum(int n) {
  return n >= 0 && n < kMaxClasses;
}
constexpr bool IsObjNum(int n) {
  return n >= 0 && n < kMaxObjs;
}
constexpr bool IsFldNum(int n) {
  return n >= 0 && n < kFldSlots;
}
constexpr bool IsLinkNum(int n) {
  return n >= 0 && n < kMaxLinkEnds;
}
constexpr bool IsViewNum(int n) {
  return n >= 0 && n < kMaxViews;
}

struct ObjRef {
  ClassNum category = kNone;
  ObjNum item = kNone;

  bool operator==(const ObjRef&) const = default;
};

}  // namespace vantrell
