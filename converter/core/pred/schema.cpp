/*
 * Answers questions about a schema just as it was read. Lookups by number share one fallback to a
 * free record, so callers may pass numbers straight from a file. The layout of an item record is
 * derived in steps: ValueSize gives each field's bytes, StoredFlds places them, and
 * CalcRecordLength takes the end of the last.
 */
#include "converter/core/pred/schema.h"

#include "engine/schema/fields.h"

namespace vantrell::converter {
namespace {

constexpr int kLineEndSize = 2;

template <typename Table>
const typename Table::value_type& EntryOrFree(const Table& table, int number) {
  // Has an empty name, so it is neither live nor in use. Being static, it can be returned by
  // reference.
  static const typename Table::value_type kFree;
  return number >= 0 && number < std::ssize(table) ? table[number] : kFree;
}

}  // namespace

int PredFldDesc::LongTextLimit() const {
  constexpr int64_t kLargestWord = 0xFFFF;
  // With maxLength 70, 10 lines give 72 * 10 = 720; a count of 0 is taken as one line.
  return std::min(int64_t{maxLength + kLineEndSize} * std::max(lines, 1), kLargestWord);
}

int PredFldDesc::ValueSize() const {
  if (!InUse() || type == FldType::kName || type > FldType::kSequence) return 0;
  return FldValueSize({.name = name, .type = type, .flags = flags, .maxLength = maxLength});
}

const PredFldDesc& PredClassRec::Field(FldNum field) const {
  return EntryOrFree(fields, field);
}

std::vector<StoredFld> PredClassRec::StoredFlds() const {
  std::vector<StoredFld> stored;
  size_t offset = 0;
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    const size_t size = fields[field].ValueSize();
    if (size == 0) continue;
    stored.push_back({field, offset, size});
    // The 1 is the tag. Values of 4 and 10 bytes get offsets 0 and 5, and the record length is 16.
    offset += 1 + size;
  }
  return stored;
}

int PredClassRec::CalcRecordLength() const {
  const std::vector<StoredFld> stored = StoredFlds();
  return stored.empty() ? 0 : stored.back().offset + 1 + stored.back().valueSize;
}

const PredClassRec& PredSchema::Class(ClassNum category) const {
  return EntryOrFree(classes, category);
}

const PredLinkDef& PredSchema::Link(LinkNum end) const {
  return EntryOrFree(links, end);
}

bool PredSchema::HasLinkFile(LinkNum end) const {
  const PredLinkDef& def = Link(end);
  return def.IsLive() && !IsMerged(def.source) && !IsMerged(def.target);
}

std::vector<ClassNum> PredSchema::LiveClasses() const {
  std::vector<ClassNum> live;
  for (ClassNum category = 0; category < std::ssize(classes); ++category) {
    if (classes[category].IsLive()) live.push_back(category);
  }
  return live;
}

}  // namespace vantrell::converter
