// Each item's name goes in front of its other values, and into the category's index.
#include "converter/core/phases/phases.h"
#include "engine/files/name_index.h"

namespace vantrell::converter {
namespace {

constexpr int kNameValueSize = kMaxObjName + 1;

bool MergeNamesIntoRecords(Conversion& conv, ClassNum category, MidClassRec& record) {
  const std::string name = DtlFileName(category);
  const std::optional<Bytes> file = conv.Read(name);
  if (!file) return false;

  // The old length, taken before it is raised below; the offsets into the old file depend on it.
  const size_t length = record.entry.recordLength;
  Bytes records;
  RecordWriter writer(records);
  for (size_t item = 0; item < record.itemNames.size(); ++item) {
    writer.Byte(kNameFld);
    writer.Text(record.itemNames[item], kNameValueSize);
    // With a length of 50, item 3 starts 150 bytes after the header.
    const size_t at = kDataHeaderSize + item * length;
    if (length == 0 || !IsLive(record.itemNames[item])) {
      // A deleted item still takes up a full record, since an item's number is its position in the
      // file.
      writer.Reserved(length);
    } else if (at + length <= file->size()) {
      writer.Raw(ByteView(*file).subspan(at, length));
    } else {
      return conv.Fail(kStrCannotRead, name);
    }
  }
  // Adds the field number and the fixed-width name to the length. A second run over the same
  // record would add them again.
  record.entry.recordLength += 1 + kNameValueSize;
  return conv.Rewrite(name, records);
}

bool BuildItemIndex(Conversion& conv, ClassNum category, const std::vector<std::string>& names) {
  std::vector<IdxKey> keys;
  for (ObjNum item = 0; item < std::ssize(names); ++item) {
    // The key keeps the item's own number, so skipping deleted items shifts nothing.
    if (IsLive(names[item])) keys.emplace_back(item, names[item]);
  }
  const std::string name = IdxFileName(category);
  return NameIndex::CreateIdxFile(conv.PathOf(name), keys) || conv.Fail(kStrCannotWrite, name);
}

}  // namespace

bool ConvItemData(Conversion& conv, ConvData& data) {
  for (const ClassNum category : data.PlainClasses()) {
    MidClassRec& record = data.classes[category];
    // The names file goes last, when the records and the index that replace it have been written.
    if (!conv.Pump() || !MergeNamesIntoRecords(conv, category, record) ||
        !BuildItemIndex(conv, category, record.itemNames) ||
        !conv.Remove(ItemNamesFileName(category))) {
      return false;
    }
  }
  // Needed again because the record lengths in the class file have changed.
  return WriteClassFile(conv, data);
}

}  // namespace vantrell::converter
