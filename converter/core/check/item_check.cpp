// The checks of each category's item names and item records.
#include "converter/core/check/checker.h"
#include "converter/core/pred/items.h"
#include "engine/values/cell_value.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

constexpr int kLastPredDay = 36524;

ObjSet LiveItemsOf(const std::vector<PredItemName>& names) {
  ObjSet live;
  for (ObjNum item = 0; item < std::ssize(names); ++item) live.Set(item, IsLive(names[item].name));
  return live;
}

// Whether the chain visits every live item once, and nothing else.
bool CheckItemNameChain(ObjNum first, const std::vector<PredItemName>& names) {
  ObjSet unvisited = LiveItemsOf(names);
  for (ObjNum item = first; item != kNone; item = names[item].next) {
    if (!unvisited.Has(item)) return false;
    unvisited.Remove(item);
  }
  return unvisited.Empty();
}

// Deletes the names that begin with a control character and chains the rest anew. Gives the file
// without its header.
Bytes RepairItemNames(std::vector<PredItemName>& names) {
  for (PredItemName& item : names) {
    const auto initial = static_cast<uint8_t>(item.name[0]);
    if (initial < ' ' || initial == '\x7F') item.name = kDeletedName;
    item.next = kNone;
  }
  std::vector<ObjNum> order = LiveItemsOf(names).Items();
  std::ranges::stable_sort(order, {}, [&](ObjNum item) { return AnsiLower(names[item].name); });
  for (size_t place = 1; place < order.size(); ++place) names[order[place - 1]].next = order[place];

  Bytes bytes;
  RecordWriter writer(bytes);
  writer.Word(order.empty() ? kNone : order.front());
  writer.Raw(EncodeTable(names));
  return bytes;
}

bool CheckItemNames(Checker& check, ClassNum category) {
  const std::string name = ItemNamesFileName(category);
  if (!check.conv.Has(name)) return true;
  const std::optional<Bytes> file = check.conv.Read(name);
  if (!file) return false;
  if (file->size() < kItemNamesStart) return check.MayRepair(name) && check.conv.Remove(name);

  std::vector<PredItemName> names = DecodeTable<PredItemName>(*file, kItemNamesStart);
  const size_t capacity = check.schema.Capacity(category);
  const auto first = static_cast<int16_t>(GetWord(*file, kDataHeaderSize));
  if (names.size() > capacity || !CheckItemNameChain(first, names)) {
    names.resize(std::min(names.size(), capacity));
    if (!check.Repair(name, RepairItemNames(names))) return false;
  }
  check.liveItems[category] = LiveItemsOf(names);
  return true;
}

void Terminate(ByteSpan text) {
  if (std::ranges::find(text, 0) == text.end()) text.back() = 0;
}

// Mends what Vantrell could not use.
void MendValue(FldType type, ByteSpan value) {
  switch (type) {
    case FldType::kText:
    case FldType::kTelephone:
    case FldType::kDataFile:
    case FldType::kImage: return Terminate(value);
    case FldType::kExcelCell:
      Terminate(value.first(kMaxCellFile + 1));
      return Terminate(value.last(kMaxCellRef + 1));
    case FldType::kDate:
      if (GetWord(value, 0) > kLastPredDay) PutWord(value, 0, 1);
      return;
    case FldType::kTime: {
      const auto time = static_cast<int16_t>(GetWord(value, 0));
      if (time < kNoTime || time > kMinutesPerDay) PutWord(value, 0, 0);
      return;
    }
    default: return;
  }
}

// These bytes are read as "set or not", so an odd one is mended but is no fault by itself.
void TidyChoices(const PredClassRec& owner, std::span<const StoredFld> layout, ByteSpan record) {
  std::bitset<kFldSlots> chosenGroups;
  for (const StoredFld& stored : layout) {
    const PredFldDesc& desc = owner.fields[stored.field];
    uint8_t& value = record[stored.offset + 1];
    if (desc.type == FldType::kRadioGroup) value = 0;
    if (desc.type == FldType::kCheckBox) value = value != 0;
    if (desc.type != FldType::kRadioButton || value == 0) continue;
    value = !chosenGroups[desc.group];
    chosenGroups[desc.group] = true;
  }
}

bool CheckItemData(Checker& check, ClassNum category) {
  const PredClassRec& owner = check.schema.Class(category);
  const size_t length = owner.header.recordLength;
  const auto live = check.liveItems.find(category);
  if (length == 0 || live == check.liveItems.end() || live->second.Empty()) return true;

  const std::string name = DtlFileName(category);
  if (!check.conv.Has(name)) return check.MayRepair(name) && check.conv.Require(name);
  const std::optional<Bytes> found = check.conv.Read(name);
  if (!found) return false;

  const std::vector<ObjNum> items = live->second.Items();
  const std::vector<StoredFld> layout = owner.StoredFlds();
  Bytes file = *found;
  file.resize(std::max(file.size(), kDataHeaderSize + (items.back() + 1) * length));
  const ByteSpan records = ByteSpan(file).subspan(kDataHeaderSize);
  for (const ObjNum item : items) {
    const ByteSpan record = records.subspan(item * length, length);
    for (const StoredFld& stored : layout) {
      record[stored.offset] = stored.field;
      MendValue(owner.fields[stored.field].type,
                record.subspan(stored.offset + 1, stored.valueSize));
    }
  }
  if (file == *found) return true;
  for (const ObjNum item : items) TidyChoices(owner, layout, records.subspan(item * length));
  return check.Repair(name, records);
}

}  // namespace

bool CheckItemFiles(Checker& check) {
  return std::ranges::all_of(check.schema.LiveClasses(), [&](ClassNum category) {
    return check.schema.IsMerged(category) ||
           (CheckItemNames(check, category) && CheckItemData(check, category) && check.conv.Pump());
  });
}

}  // namespace vantrell::converter
