// A category's records in objects.pim and objspec.pim.
#pragma once

#include <array>
#include <string>

#include "engine/records/fld_desc.h"

namespace vantrell {

enum ClassFlag : uint16_t {
  kClassAllowsDuplicates = 0x0001,
  kClassLocked = 0x0002,
};

struct ClassEntry {
  static constexpr size_t kStoredSize = 53;

  std::string name;  // Empty in a free slot.
  int capacity = 0;  // Item numbers run from 0 to capacity - 1.
  int recordLength = 0;
  int32_t nextSequence = 0;
  uint16_t flags = 0;
  FldNum clarifyField = kNone;  // Shown after an item's name to tell namesakes apart.
  uint16_t passwordCheck = 0;
  std::string separator = " - ";

  bool InUse() const { return !name.empty(); }
  bool Has(ClassFlag flag) const { return (flags & flag) != 0; }
  bool operator==(const ClassEntry&) const = default;
};

void Layout(auto& io, ClassEntry& entry) {
  io.Text(entry.name, 21);
  io.UnsignedWord(entry.capacity);
  io.Reserved(10);
  io.UnsignedWord(entry.recordLength);
  io.Long(entry.nextSequence);
  io.Word(entry.flags);
  io.ByteOrNone(entry.clarifyField);
  for (int further = 0; further < 3; ++further) {
    FldNum unused = kNone;
    io.ByteOrNone(unused);
  }
  io.Word(entry.passwordCheck);
  io.Reserved(2);
  io.Text(entry.separator, 4);
  io.Check(entry.capacity <= kMaxObjs && entry.clarifyField < kFldSlots);
}

struct ClassRec {
  static constexpr size_t kStoredSize = 1613;

  ClassEntry entry;
  FldTable fields;
};

void Layout(auto& io, ClassRec& record) {
  Layout(io, record.entry);
  for (FldDesc& desc : record.fields) Layout(io, desc);
}

inline constexpr int kMaxMergedMembers = 4;

// For each field of a merged category, the member's field that it shows, or kNone.
using FldMap = std::array<FldNum, kFldSlots>;

struct MergeDef {
  std::array<ClassNum, kMaxMergedMembers> members{};  // kNone where there is none.
  std::array<FldMap, kMaxMergedMembers> maps{};

  bool operator==(const MergeDef&) const = default;
};

enum ClassSpecFlag : uint16_t {
  kSpecMerged = 0x0001,
  kSpecMember = 0x0002,      // Of at least one merged category.
  kSpecAutoSelect = 0x0004,  // A detail form has an automatic-selection filter.
};

struct ClassSpec {
  static constexpr size_t kStoredSize = 300;

  uint16_t flags = 0;
  MergeDef merge;  // All zero unless kSpecMerged is set.

  bool Has(ClassSpecFlag flag) const { return (flags & flag) != 0; }
};

void Layout(auto& io, ClassSpec& spec) {
  const auto check = [&](bool sound) { io.Check(sound || !spec.Has(kSpecMerged)); };
  io.Word(spec.flags);
  io.Reserved(2);
  for (ClassNum& member : spec.merge.members) {
    io.Word(member);
    check(member == kNone || IsClassNum(member));
  }
  for (FldMap& map : spec.merge.maps) {
    for (FldNum& field : map) {
      io.ByteOrNone(field);
      check(field < kFldSlots);
    }
  }
  io.Reserved(80);
}

// What an edit did to each field slot. A slot deleted and then used again has both bits.
enum FldChange : uint8_t {
  kFldAdded = 1,
  kFldDeleted = 2,
  kFldChanged = 4,
};
using FldChanges = std::array<uint8_t, kFldSlots>;

}  // namespace vantrell
