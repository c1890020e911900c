#include "engine/items/name_keys.h"

#include "engine/files/name_index.h"
#include "engine/files/open_files.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/merged_map.h"

namespace vantrell {
namespace {

struct ClassIndex {
  bool Insert(const IdxKey& key);
  bool Delete(const ObjSet& gone);

  NameIndex tree;
  ObjSet items;
  std::vector<IdxKey> keys;  // By item number, for those in `items`.
};

bool ClassIndex::Insert(const IdxKey& key) {
  const ObjNum item = key.item();
  if (item >= std::ssize(keys)) keys.resize(item + 1);
  const bool moves = items.Has(item) && CompareIdxKey(keys[item], key) != 0;
  if (!tree.InsertIdxKey(key) || (moves && !tree.DeleteIdxKey(keys[item]))) return false;
  items.Add(item);
  keys[item] = key;
  return true;
}

bool ClassIndex::Delete(const ObjSet& gone) {
  const ObjSet keyed = gone & items;
  items -= gone;
  if (items.Empty()) return tree.DeleteAllKeys();
  return std::ranges::all_of(keyed.Items(),
                             [&](ObjNum item) { return tree.DeleteIdxKey(keys[item]); });
}

bool AgreesWith(const ObjFile& records, const ObjSet& live, const std::vector<IdxKey>& keys) {
  return std::ssize(keys) == live.Count() && std::ranges::all_of(keys, [&](const IdxKey& key) {
           return live.Has(key.item()) && key.name() == records.Name(key.item());
         });
}

std::optional<ClassIndex> OpenNameIdx(ClassNum category) {
  const ObjFile* records = ObjFile::Use(category);
  if (!records) return std::nullopt;
  ObjSet live;
  std::vector<IdxKey> keys(records->Count());
  for (ObjNum item = 0; item < records->Count(); ++item) {
    if (!records->IsLive(item)) continue;
    live.Add(item);
    keys[item] = IdxKey(item, records->Name(item));
  }

  const Path path = DataFilePath(IdxFileName(category));
  std::optional<NameIndex> tree = NameIndex::Open(path);
  if (!tree || !AgreesWith(*records, live, tree->WalkIdx())) {
    std::vector<IdxKey> liveKeys;
    for (const ObjNum item : live.Items()) liveKeys.push_back(keys[item]);
    tree.emplace(path, liveKeys);
  }
  return ClassIndex{std::move(*tree), live, std::move(keys)};
}

std::shared_ptr<ClassIndex> UseIndex(ClassNum category) {
  return UseFile<ClassIndex>(IdxFileName(category), [&] { return OpenNameIdx(category); });
}

bool ChangeIndex(ClassNum category, auto change) {
  const std::shared_ptr<ClassIndex> index = UseIndex(category);
  const bool changed = index && change(*index);
  if (!changed) ForgetFileHandle(IdxFileName(category));
  ForgetClassOrders(category);
  return changed;
}

// Calls `visit` with each index behind a category and the number of its item 0 there.
bool VisitIndexes(ClassNum category, auto visit) {
  const auto visitOne = [&](ClassNum plain, ObjNum base) {
    const std::shared_ptr<ClassIndex> index = UseIndex(plain);
    if (index) visit(*index, base);
    return index != nullptr;
  };
  if (!IsMergedClass(category)) return visitOne(category, 0);
  return std::ranges::all_of(MergedMembers(category), [&](ClassNum member) {
    return visitOne(member, MemberObjBase(category, member));
  });
}

}  // namespace

bool CreateIdxFile(ClassNum category) {
  ForgetFileHandle(IdxFileName(category));
  ForgetClassOrders(category);
  return NameIndex::CreateIdxFile(DataFilePath(IdxFileName(category)));
}

std::optional<std::vector<IdxKey>> ReadNameKeys(ClassNum category) {
  std::vector<IdxKey> keys;
  const bool read = VisitIndexes(category, [&](const ClassIndex& index, ObjNum base) {
    if (base == 0) {
      keys = index.tree.WalkIdx();
      return;
    }
    const ptrdiff_t earlier = std::ssize(keys);
    for (const IdxKey& key : index.tree.WalkIdx()) {
      if (IsObjNum(base + key.item())) keys.emplace_back(base + key.item(), key.name());
    }
    std::ranges::inplace_merge(keys, keys.begin() + earlier, [](const IdxKey& a, const IdxKey& b) {
      return CompareIdxKey(a, b) < 0;
    });
  });
  if (!read) return std::nullopt;
  return keys;
}

std::optional<ObjSet> ReadKeyedObjs(ClassNum category) {
  ObjSet items;
  const bool read = VisitIndexes(category, [&](const ClassIndex& index, ObjNum base) {
    if (base == 0) {
      items = index.items;
    } else {
      for (const ObjNum item : index.items.Items()) items.Add(base + item);
    }
  });
  if (!read) return std::nullopt;
  return items;
}

ObjNum FindNameKey(ClassNum category, std::string_view name) {
  ObjNum first = kNone;
  VisitIndexes(category, [&](const ClassIndex& index, ObjNum base) {
    const ObjNum item = index.tree.FindIdxKey(name);
    if (first == kNone && item != kNone) first = base + item;
  });
  return first;
}

bool HasKeysBeyondRecords(ClassNum category) {
  const std::optional<NameIndex> index = NameIndex::Open(DataFilePath(IdxFileName(category)));
  if (!index) return false;
  const uint64_t size = os::FileSize(DataFilePath(DtlFileName(category))).value_or(0);
  const uint64_t length = GetClassEntry(category).recordLength;
  return std::ranges::any_of(index->WalkIdx(), [&](const IdxKey& key) {
    return kDataHeaderSize + (key.item() + 1) * length > size;
  });
}

bool InsertNameKey(ClassNum category, ObjNum item, std::string_view name) {
  return IsObjNum(item) && ChangeIndex(category, [&](ClassIndex& index) {
           return index.Insert({item, name});
         });
}

bool DeleteNameKeys(ClassNum category, const ObjSet& items) {
  return ChangeIndex(category, [&](ClassIndex& index) { return index.Delete(items); });
}

}  // namespace vantrell
