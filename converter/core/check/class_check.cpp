// The check of objects.pim and links.pim.
#include "converter/core/check/checker.h"
#include "engine/records/link_def.h"
#include "engine/schema/fields.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

constexpr int kMaxErrors = 3;  // A category with more is beyond repair.
constexpr int kMaxUnusableInARow = 5;
constexpr int kMaxRecordLength = 8400;

// Gives the number of errors, as do the next two.
int Clamp(int& value, int lowest, int highest) {
  const bool outside = value < lowest || value > highest;
  value = std::clamp(value, lowest, highest);
  return outside;
}

int CheckClassHeader(PredClassHdr& header) {
  int errors = header.name.empty() || header.name.size() > kMaxSchemaName;
  header.name = header.name.empty() ? kDeletedName : Left(header.name, kMaxSchemaName);
  errors += Clamp(header.capacity, 1, kMaxPredObjs);
  for (FldNum& field : header.viewFlds) errors += Clamp(field, kNone, kFldSlots - 1);
  return errors + Clamp(header.recordLength, 0, kMaxRecordLength);
}

int CheckFldDesc(PredFldDesc& desc, FldNum field) {
  if (!desc.InUse()) return 0;
  if (desc.type > FldType::kSequence || (desc.type == FldType::kName && field != kNameFld)) {
    desc.name.clear();
    return 1;
  }
  desc.name = Left(desc.name, kMaxSchemaName);
  if (desc.type == FldType::kConnection &&
      (!IsLinkNum(desc.link) || desc.name != LinkFldDesc(desc.link).name)) {
    desc.name.clear();
  }
  // A check box is stored like a button, so a button without a place in a group keeps its values.
  if (desc.type == FldType::kRadioButton &&
      (!IsFldNum(desc.group) || desc.position >= kMaxRadioButtons)) {
    desc.type = FldType::kCheckBox;
  }
  return 0;
}

// False when the category is beyond repair.
bool MendClass(PredClassRec& record, bool merged) {
  if (CheckClassHeader(record.header) > kMaxErrors) return false;
  if (!record.IsLive()) return true;

  int errors = 0;
  for (FldNum field = 0; field < kFldSlots; ++field) {
    errors += CheckFldDesc(record.fields[field], field);
  }
  if (PredFldDesc& name = record.fields[kNameFld]; !name.Is(FldType::kName)) {
    name = {.name = NewFldTable()[kNameFld].name, .type = FldType::kName, .rect = name.rect};
  }
  if (!merged) record.header.recordLength = record.CalcRecordLength();
  return errors <= kMaxErrors && record.header.recordLength <= kMaxRecordLength;
}

void MendClasses(PredSchema& schema) {
  int unusableInARow = 0;
  size_t kept = 0;
  for (size_t category = 0; category < schema.classes.size(); ++category) {
    PredClassRec& record = schema.classes[category];
    if (MendClass(record, schema.IsMerged(category))) {
      unusableInARow = 0;
      kept = category + 1;
      continue;
    }
    record = {.header = {.name = kDeletedName, .capacity = 1}};
    if (++unusableInARow > kMaxUnusableInARow) break;
  }
  schema.classes.resize(kept);
}

void DropConnection(PredSchema& schema, LinkNum end) {
  for (const LinkNum each : {end, OtherEnd(end)}) {
    if (schema.Link(each).IsLive()) schema.links[each].name = kDeletedName;
  }
}

void DropUnpairedEnds(PredSchema& schema) {
  for (LinkNum end = 0; end < std::ssize(schema.links); ++end) {
    const PredLinkDef& def = schema.links[end];
    const PredLinkDef& other = schema.Link(OtherEnd(end));
    const bool paired = other.IsLive() && other.source == def.target && other.target == def.source;
    if (def.IsLive() && (!paired || !schema.Class(def.source).IsLive()))
      DropConnection(schema, end);
  }
}

// Every end belongs to one field of its source category. Clears the fields that own no end, and
// gives the ends that are owned.
std::bitset<kMaxLinkEnds> ClaimEnds(PredSchema& schema) {
  std::bitset<kMaxLinkEnds> claimed;
  for (const ClassNum category : schema.LiveClasses()) {
    for (PredFldDesc& desc : schema.classes[category].fields) {
      if (!desc.Is(FldType::kConnection)) continue;
      const PredLinkDef& def = schema.Link(desc.link);
      if (def.IsLive() && def.source == category && !claimed[desc.link]) {
        claimed[desc.link] = true;
      } else {
        desc.name.clear();
      }
    }
  }
  return claimed;
}

void MendLinks(PredSchema& schema) {
  // A file cut inside a connection leaves its first end alone; ends are stored in pairs.
  if (schema.links.size() % 2 != 0) schema.links.pop_back();
  DropUnpairedEnds(schema);
  const std::bitset<kMaxLinkEnds> claimed = ClaimEnds(schema);
  for (LinkNum end = 0; end < std::ssize(schema.links); ++end) {
    const PredLinkDef& def = schema.links[end];
    if (def.IsLive() && !claimed[end] && !schema.IsMerged(def.target)) DropConnection(schema, end);
  }
  ClaimEnds(schema);
  // A name is shown in menus and lists, where a control character has no place.
  for (PredLinkDef& def : schema.links) {
    if (def.IsLive() && static_cast<uint8_t>(def.name.front()) < ' ') def.name.front() = '?';
  }
}

void DropMissingViewFlds(PredSchema& schema) {
  for (const ClassNum category : schema.LiveClasses()) {
    PredClassRec& record = schema.classes[category];
    for (FldNum& field : record.header.viewFlds) {
      if (!record.Field(field).InUse()) field = kNone;
    }
  }
}

// A category that takes the number later must not find the items of one that was dropped.
bool RemoveOrphanFiles(Checker& check) {
  const auto entries = os::ListDirectory(check.conv.dir()).value_or(std::vector<os::DirEntry>());
  for (ClassNum category = 0; category < kMaxClasses; ++category) {
    if (check.schema.Class(category).IsLive()) continue;
    const std::string itemFiles = Format("OBJ%05d.*", category);
    const std::string textFiles = Format("E%05d??.MED", category);
    for (const os::DirEntry& entry : entries) {
      const bool orphan =
          os::MatchesPattern(entry.name, itemFiles) || os::MatchesPattern(entry.name, textFiles);
      if (orphan && !check.conv.Remove(entry.name)) return false;
    }
  }
  return true;
}

}  // namespace

bool CheckClassFile(Checker& check) {
  Conversion& conv = check.conv;
  const std::optional<PredSchema> found =
      check.Require(kClassFile) ? conv.ReadPredSchema() : std::nullopt;
  if (!found) return false;
  PredSchema& schema = check.schema = *found;
  MendClasses(schema);
  if (conv.Has(kLinkFile)) MendLinks(schema);
  DropMissingViewFlds(schema);

  const bool wholeRecords = os::FileSize(conv.PathOf(kClassFile)) ==
                            kDataHeaderSize + schema.classes.size() * PredClassRec::kStoredSize;
  if (wholeRecords && schema.classes == found->classes && schema.links == found->links) return true;

  while (!schema.classes.empty() && !schema.classes.back().IsLive()) schema.classes.pop_back();
  return check.Repair(kClassFile, EncodeTable(schema.classes)) &&
         (!conv.Has(kLinkFile) || conv.Rewrite(kLinkFile, EncodeTable(schema.links))) &&
         RemoveOrphanFiles(check);
}

}  // namespace vantrell::converter
