// Long texts and connections, each file into a record store of the same name. Vantrell expects a
// store for every such field, so one is made also where there was no file.
#include "converter/core/phases/phases.h"
#include "converter/core/pred/items.h"
#include "engine/files/rec_store.h"

namespace vantrell::converter {
namespace {

// Moves long texts and connections out of the old files into record stores that take over their
// names. Each converter reads the whole old file into memory, begins a store in a swap file,
// writes a record only for an item that has something to keep, and calls FinishSwap last, so a
// failure on the way returns before the swap is finished. The class spec file is only checked and
// cut to whole records, and this happens before the first long text is converted.
constexpr int kItemsPerFirstSlot = 10;
constexpr int kMaxConvertibleField = 34939;
constexpr size_t kMaxTextRecord = 255 * kMedBlockSize - 4;

std::optional<RecStore> BeginStore(Conversion& conv, int blockSize, int capacity) {
  std::optional<os::File> swap = conv.BeginSwap();
  if (!swap) return std::nullopt;
  // The division drops the remainder: capacities of 250 and 255 both ask for 25 first slots.
  auto store =
      RecStore::CreateRecFile(std::move(*swap), {blockSize, capacity / kItemsPerFirstSlot});
  if (!store) conv.Fail(kStrCannotWriteTemp);
  return store;
}

bool ConvLongTextFile(Conversion& conv, const std::string& name, int capacity, FldDesc& desc) {
  const std::optional<Bytes> file = conv.Read(name);
  if (!file) return false;
  // A limit of 34939 passes unchanged. A higher one is accepted only where the file is empty, and
  // is then replaced in data.classes, which desc refers to.
  if (desc.maxLength > kMaxConvertibleField) {
    if (!file->empty()) return conv.Fail(kStrTextTooLong);
    desc.maxLength = kMaxLongText;
  }
  std::optional<RecStore> store = BeginStore(conv, kMedBlockSize, capacity);
  if (!store) return false;

  // An item is read only if its offset entry lies whole within the file, so an empty file gives a
  // store without records.
  for (ObjNum item = 0; item < capacity && TextOffsetPlace(item + 1) <= file->size(); ++item) {
    const auto offset = static_cast<int32_t>(GetLong(*file, TextOffsetPlace(item)));
    if (offset <= 0) continue;
    const std::optional<PredTextBlock> block = ReadLongTextBlock(*file, offset);
    if (!block) return conv.Fail(kStrCannotRead, name);
    if (block->text.empty()) continue;
    Bytes record(block->text.begin(), block->text.end());
    record.push_back(0);
    // The closing zero counts: a text of kMaxTextRecord bytes fails, and one that is a byte
    // shorter fits.
    if (record.size() > kMaxTextRecord) return conv.Fail(kStrTextTooLong);
    if (!store->WriteRec(item, record)) return conv.Fail(kStrCannotWriteTemp);
  }
  return conv.FinishSwap(name);
}

bool ConvLinkFile(Conversion& conv, const ConvData& data, LinkNum end) {
  const std::string name = LnkFileName(end);
  const LinkDef& def = data.links[end];
  const std::optional<Bytes> file = conv.Read(name);
  std::optional<RecStore> store =
      file ? BeginStore(conv, kLnkBlockSize, data.pred.Capacity(def.source)) : std::nullopt;
  if (!store) return false;

  // There is one row for each item of the source category, but a row's width follows the capacity
  // of the target, not the number of its items.
  const int items = std::ssize(data.classes[def.source].itemNames);
  const int targetCapacity = data.pred.Capacity(def.target);
  const std::vector<ObjSet> rows = DecodeLinkRows(*file, items, targetCapacity);
  for (ObjNum item = 0; item < items; ++item) {
    if (!rows[item].Empty() && !store->WriteRec(item, rows[item].BytesFor(targetCapacity))) {
      return conv.Fail(kStrCannotWriteTemp);
    }
  }
  return conv.FinishSwap(name);
}

// The file is taken over as it is, so Vantrell must be able to read it: the record of every live
// category whole and sound, and no part of a record past them.
bool CheckClassSpecs(Conversion& conv, const ConvData& data) {
  const std::optional<Bytes> file = conv.Read(kClassSpecFile);
  if (!file) return false;
  if (!conv.Has(kClassSpecFile)) return true;
  if (!conv.CheckMarked(kClassSpecFile)) return false;
  const bool readable = std::ranges::all_of(data.pred.LiveClasses(), [&](ClassNum category) {
    // For a category past the end of the file the offset is held at the end, which leaves an empty
    // view to decode instead of a range outside the file.
    const size_t at = std::min(kDataHeaderSize + category * ClassSpec::kStoredSize, file->size());
    return DecodeRecord<ClassSpec>(ByteView(*file).subspan(at)) ||
           conv.Fail(kStrCannotRead, kClassSpecFile);
  });
  return readable && conv.KeepWholeRecords(kClassSpecFile, ClassSpec::kStoredSize);
}

}  // namespace

bool ConvLongTexts(Conversion& conv, ConvData& data) {
  if (!CheckClassSpecs(conv, data)) return false;
  for (const ClassNum category : data.PlainClasses()) {
    MidClassRec& record = data.classes[category];
    for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
      if (!record.fields[field].IsLongText()) continue;
      if (!conv.Pump() || !ConvLongTextFile(conv, MedFileName(category, field),
                                            record.entry.capacity, record.fields[field])) {
        return false;
      }
    }
  }
  return true;
}

bool ConvLinkFiles(Conversion& conv, ConvData& data) {
  for (LinkNum end = 0; end < std::ssize(data.links); ++end) {
    if (!data.pred.HasLinkFile(end)) continue;
    if (!conv.Pump() || !ConvLinkFile(conv, data, end)) return false;
  }
  return true;
}

}  // namespace vantrell::converter
