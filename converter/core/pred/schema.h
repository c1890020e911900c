// The predecessor's categories, fields and connections. Its records are read as they stand,
// whatever they hold: judging them is the work of the check.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "converter/core/pred/files.h"
#include "engine/records/fld_desc.h"

namespace vantrell::converter {

// The one type that Vantrell lacks. The letter itself is a file named after the item.
inline constexpr auto kLetterType = static_cast<FldType>(18);

// Flags of a descriptor besides those of FldFlag.
inline constexpr uint16_t kPredVScroll = 0x0010;
inline constexpr uint16_t kPredHScroll = 0x0020;
inline constexpr uint16_t kPredLabelAbove = 0x8000;

// A name that fills its field, without a zero after it, is read whole so that the check sees it.
void LayoutPredName(auto& io, std::string& name, size_t size) {
  Bytes bytes(name.begin(), name.end());
  bytes.resize(size);
  io.Raw(bytes);
  name = TextBeforeZero(bytes);
}

// In quarters of a character across and eighths of a line down.
struct PredRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PredRect&) const = default;
};

struct PredFldDesc {
  std::string name;  // Empty in an unused slot.
  FldType type = FldType::kText;
  int tabPosition = 0;
  FldNum group = 0;
  int position = 0;
  uint16_t flags = 0;
  int maxLength = 0;  // Of a long text: of each of its lines.
  int lines = 0;
  std::string attrText;
  PredRect rect;  // Of the label and the value together.
  int buttonsPerRow = 0;
  LinkNum link = kNone;

  bool InUse() const { return !name.empty(); }
  bool Is(FldType wanted) const { return InUse() && type == wanted; }
  bool Has(uint16_t flag) const { return (flags & flag) != 0; }
  bool IsLongText() const { return Is(FldType::kText) && Has(kFldLongText); }
  int LongTextLimit() const;
  // The bytes of its value in an item record, without the tag; 0 when it has none there.
  int ValueSize() const;
  bool operator==(const PredFldDesc&) const = default;
};

void Layout(auto& io, PredFldDesc& desc) {
  if constexpr (kIsReader<decltype(io)>) {
    RecordReader ahead = io;
    ahead.Reserved(kMaxSchemaName + 1);
    ahead.Byte(desc.type);
  }
  if (desc.type == FldType::kConnection) {
    LayoutPredName(io, desc.name, 2);
    io.Word(desc.link);
    io.Reserved(17);
  } else {
    LayoutPredName(io, desc.name, kMaxSchemaName + 1);
  }
  io.Byte(desc.type);
  for (int* byte : {&desc.tabPosition, &desc.group, &desc.position}) io.Byte(*byte);
  io.Word(desc.flags);
  io.UnsignedWord(desc.maxLength);
  io.Word(desc.lines);
  io.Reserved(1);
  io.Text(desc.attrText, 21);
  for (int* word : {&desc.rect.x, &desc.rect.y, &desc.rect.width, &desc.rect.height}) {
    io.Word(*word);
  }
  io.Reserved(8);
  io.Byte(desc.buttonsPerRow);
}

struct PredClassHdr {
  std::string name;
  int capacity = 0;
  int formWidth = 0;  // In the units of PredRect.
  int formHeight = 0;
  // The field that a List view shows beside the name, then the four of a Book view.
  std::array<FldNum, 5> viewFlds{kNone, kNone, kNone, kNone, kNone};
  int recordLength = 0;
  int32_t nextSequence = 0;

  bool operator==(const PredClassHdr&) const = default;
};

// Where a field's tag lies in an item record; its value follows.
struct StoredFld {
  FldNum field;
  size_t offset;
  size_t valueSize;
};

struct PredClassRec {
  static constexpr size_t kStoredSize = 3683;

  PredClassHdr header;
  std::array<PredFldDesc, kFldSlots> fields{};

  bool IsLive() const { return converter::IsLive(header.name); }
  // An unused descriptor for a number that is no slot.
  const PredFldDesc& Field(FldNum field) const;
  std::vector<StoredFld> StoredFlds() const;  // The name is not among them.
  int CalcRecordLength() const;
  bool operator==(const PredClassRec&) const = default;
};

void Layout(auto& io, PredClassRec& record) {
  PredClassHdr& header = record.header;
  LayoutPredName(io, header.name, kMaxSchemaName + 1);
  for (int* word : {&header.capacity, &header.formWidth, &header.formHeight}) io.Word(*word);
  for (FldNum& field : header.viewFlds) io.Word(field);
  io.Word(header.recordLength);
  io.Long(header.nextSequence);
  for (PredFldDesc& desc : record.fields) Layout(io, desc);
}

struct PredLinkDef {
  static constexpr size_t kStoredSize = 25;

  std::string name;
  ClassNum source = 0;
  ClassNum target = 0;

  bool IsLive() const { return converter::IsLive(name); }
  bool operator==(const PredLinkDef&) const = default;
};

void Layout(auto& io, PredLinkDef& def) {
  io.Text(def.name, kMaxSchemaName + 1);
  io.Word(def.source);
  io.Word(def.target);
}

// The accessors take any number; one beyond the tables gives a free record.
struct PredSchema {
  std::vector<PredClassRec> classes;
  std::vector<PredLinkDef> links;
  std::bitset<kMaxClasses> merged;

  const PredClassRec& Class(ClassNum category) const;
  const PredLinkDef& Link(LinkNum end) const;
  int Capacity(ClassNum category) const { return Class(category).header.capacity; }
  bool IsMerged(ClassNum category) const { return IsClassNum(category) && merged[category]; }
  // Only a live connection between two categories that are not merged has files of its own.
  bool HasLinkFile(LinkNum end) const;
  std::vector<ClassNum> LiveClasses() const;
};

}  // namespace vantrell::converter
