#include "engine/files/rec_store.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "engine/files/bit_runs.h"
#include "engine/files/name_hash.h"
#include "engine/records/record_io.h"

namespace vantrell {
namespace {

constexpr uint32_t kMaxSlots = 16378;
constexpr uint32_t kMaxRecBlocks = 0xFF;
constexpr uint32_t kMaxFirstBlock = 0x1FFFFF;
constexpr int kBlockCountShift = 21;
constexpr uint32_t kCodedBit = 1 << 29;

// A record's bytes lie between their length and their check word.
constexpr size_t kLengthSize = 2;
constexpr size_t kFrameSize = 4;

struct BlkFileHdr {
  static constexpr size_t kStoredSize = 18;

  int blockSize = 0;
  uint32_t slotCount = 0;
  int growthStep = 250;
};

void Layout(auto& io, BlkFileHdr& header) {
  io.UnsignedWord(header.blockSize);
  io.Long(header.slotCount);
  io.UnsignedWord(header.growthStep);
  io.Reserved(10);
  io.Check(header.blockSize > 0 && header.slotCount <= kMaxSlots);
}

constexpr uint64_t SlotOffset(size_t n) {
  return kDataHeaderSize + BlkFileHdr::kStoredSize + sizeof(uint32_t) * n;
}

Bytes Framed(ByteView stored) {
  Bytes bytes(stored.size() + kFrameSize);
  PutWord(bytes, 0, static_cast<uint16_t>(stored.size()));
  std::ranges::copy(stored, bytes.begin() + kLengthSize);
  PutWord(bytes, kLengthSize + stored.size(), HashName16(stored));
  return bytes;
}

}  // namespace

RecStore::Slot RecStore::Slot::Unpack(uint32_t entry) {
  if ((entry & kMaxFirstBlock) == 0) return {};
  return {{entry & kMaxFirstBlock, entry >> kBlockCountShift & kMaxRecBlocks},
          (entry & kCodedBit) != 0};
}

uint32_t RecStore::Slot::Pack() const {
  return blocks.first | blocks.count << kBlockCountShift | (coded ? kCodedBit : 0);
}

bool RecStore::Slot::Serves(const Slot& other) const {
  return blocks.first == other.blocks.first && blocks.count >= other.blocks.count &&
         coded == other.coded;
}

std::optional<RecStore> RecStore::CreateRecFile(os::File file, RecFileShape shape) {
  Bytes bytes = EncodeRecord(BlkFileHdr{shape.blockSize, static_cast<uint32_t>(shape.slotCount)});
  bytes.resize(SlotOffset(shape.slotCount) - kDataHeaderSize);
  if (!file.Truncate(kDataHeaderSize)) return std::nullopt;
  if (!file.WriteAt(kDataHeaderSize, bytes)) {
    // Half a table would look like damage; a bare header is laid out again next time.
    std::ignore = file.Truncate(kDataHeaderSize);
    return std::nullopt;
  }
  return Open(std::move(file), shape);
}

std::optional<RecStore> RecStore::Open(os::File file, RecFileShape shape) {
  const std::optional<uint64_t> size = file.Size();
  if (!size) return std::nullopt;
  if (*size <= kDataHeaderSize) return CreateRecFile(std::move(file), shape);
  RecStore store(std::move(file), shape.codesBitRuns);
  if (!store.Load(*size)) return std::nullopt;
  return store;
}

std::optional<RecStore> RecStore::Open(const Path& path, DataMode mode, RecFileShape shape) {
  std::optional<os::File> file = OpenDataFileAt(path, mode);
  return file ? Open(std::move(*file), shape) : std::nullopt;
}

bool RecStore::Load(uint64_t fileSize) {
  Bytes bytes(BlkFileHdr::kStoredSize);
  if (!file_.ReadAt(kDataHeaderSize, bytes)) return false;
  const std::optional<BlkFileHdr> header = DecodeRecord<BlkFileHdr>(bytes);
  if (!header) return false;
  blockSize_ = header->blockSize;
  growthStep_ = header->growthStep;
  fileSize_ = fileSize;
  blocks_ = BlockMap(TableBlocks(header->slotCount));

  bytes.resize(header->slotCount * Slot::kStoredSize);
  if (!file_.ReadAt(SlotOffset(0), bytes)) return false;
  for (size_t at = 0; at < bytes.size(); at += Slot::kStoredSize) {
    const Slot& slot = slots_.emplace_back(Slot::Unpack(GetLong(bytes, at)));
    if (!slot.InUse()) continue;
    if (slot.blocks.count == 0 || !blocks_.IsFree(slot.blocks)) return false;
    blocks_.Take(slot.blocks);
  }
  return true;
}

std::optional<Bytes> RecStore::ReadRec(int n) const {
  if (!HasRec(n)) return Bytes();
  std::optional<Bytes> stored = ReadStored(slots_[n]);
  if (stored && codes_ && slots_[n].coded) return DecodeBitRuns(*stored);
  return stored;
}

bool RecStore::WriteRec(int n, ByteView data) {
  if (n < 0 || n >= static_cast<int>(kMaxSlots)) return false;
  if (data.size() > UINT16_MAX || BlocksFor(data.size() + kFrameSize) > kMaxRecBlocks) return false;
  if (data.empty()) return DeleteRec(n);
  if (const size_t needed = n + 1; needed > slots_.size()) {
    const size_t grown = std::min<size_t>(slots_.size() + growthStep_, kMaxSlots);
    if (!GrowSlotTable(std::max(grown, needed))) return false;
  }

  const std::optional<Bytes> coded = codes_ ? EncodeBitRuns(data) : std::nullopt;
  const ByteView stored = coded ? ByteView(*coded) : data;
  const uint32_t count = BlocksFor(stored.size() + kFrameSize);
  const Slot old = slots_[n];
  const Slot slot{{ChoosePlace(old, count), count}, coded.has_value()};

  if (old.Serves(slot) || !slot.blocks.Overlaps(old.blocks)) return PutRec(n, slot, stored);
  return PutRecByDetour(n, slot, stored);
}

bool RecStore::DeleteRec(int n) {
  return !HasRec(n) || SetSlot(n, {});
}

bool RecStore::DeleteRecSet(std::span<const int> records) {
  std::vector<int> stored;
  std::ranges::copy_if(records, std::back_inserter(stored), [&](int n) { return HasRec(n); });
  if (stored.empty()) return true;
  const auto [first, last] = std::ranges::minmax(stored);
  Bytes entries;
  RecordWriter io(entries);
  for (int n = first; n <= last; ++n) io.Long(slots_[n].Pack());
  for (const int n : stored) PutLong(entries, (n - first) * Slot::kStoredSize, 0);
  if (!file_.WriteAt(SlotOffset(first), entries)) return false;
  for (const int n : stored) blocks_.Release(std::exchange(slots_[n], {}).blocks);
  return true;
}

bool RecStore::HasRec(int n) const {
  return n >= 0 && n < std::ssize(slots_) && slots_[n].InUse();
}

uint32_t RecStore::BlocksFor(uint64_t bytes) const {
  return static_cast<uint32_t>((bytes + blockSize_ - 1) / blockSize_);
}

uint32_t RecStore::TableBlocks(size_t slotCount) const {
  return BlocksFor(SlotOffset(slotCount));
}

uint32_t RecStore::EndBlock() const {
  return std::max(BlocksFor(fileSize_), blocks_.top());
}

std::optional<Bytes> RecStore::ReadStored(const Slot& slot) const {
  Bytes bytes(size_t{slot.blocks.count} * blockSize_);
  const size_t got = file_.ReadUpTo(uint64_t{slot.blocks.first} * blockSize_, bytes).value_or(0);
  if (got < kFrameSize) return std::nullopt;
  const size_t length = GetWord(bytes, 0);
  if (length + kFrameSize > got) return std::nullopt;
  const uint16_t check = GetWord(bytes, kLengthSize + length);
  bytes.resize(kLengthSize + length);
  bytes.erase(bytes.begin(), bytes.begin() + kLengthSize);
  if (HashName16(bytes) != check) return std::nullopt;
  return bytes;
}

// Where it was if it fits there, else in the best gap with its own blocks counted as free, else
// at the end of the file.
uint32_t RecStore::ChoosePlace(const Slot& old, uint32_t count) {
  if (count <= old.blocks.count) return old.blocks.first;
  if (old.InUse() && blocks_.IsFree({old.blocks.end(), count - old.blocks.count})) {
    return old.blocks.first;
  }
  blocks_.Release(old.blocks);
  const std::optional<uint32_t> gap = blocks_.FindFreeBlocks(count);
  blocks_.Take(old.blocks);
  return gap.value_or(EndBlock());
}

bool RecStore::PutRec(int n, const Slot& slot, ByteView stored) {
  const uint64_t offset = uint64_t{slot.blocks.first} * blockSize_;
  if (slot.blocks.first > kMaxFirstBlock || !file_.WriteAt(offset, Framed(stored))) return false;
  fileSize_ = std::max(fileSize_, offset + stored.size() + kFrameSize);
  return slot.Pack() == slots_[n].Pack() || SetSlot(n, slot) || slots_[n].Serves(slot);
}

// The record's new place overlaps its old one, and the old entry could not find it there. It
// lives in a copy past the end of the file while its blocks are overwritten.
bool RecStore::PutRecByDetour(int n, const Slot& slot, ByteView stored) {
  const uint64_t recordEnd = uint64_t{slot.blocks.first} * blockSize_ + stored.size() + kFrameSize;
  const uint64_t finalSize = std::max(fileSize_, recordEnd);
  const Slot copy{{std::max(EndBlock(), slot.blocks.end()), slot.blocks.count}, slot.coded};
  if (!PutRec(n, copy, stored)) return false;
  // The record is stored; the rest only saves space.
  if (PutRec(n, slot, stored) && file_.Truncate(finalSize)) fileSize_ = finalSize;
  return true;
}

bool RecStore::SetSlot(int n, const Slot& slot) {
  std::array<uint8_t, Slot::kStoredSize> entry{};
  PutLong(entry, 0, slot.Pack());
  if (!file_.WriteAt(SlotOffset(n), entry)) return false;
  blocks_.Release(std::exchange(slots_[n], slot).blocks);
  blocks_.Take(slot.blocks);
  return true;
}

// Records in the way move out first, then the new entries are cleared, and only then does the
// header count them.
bool RecStore::GrowSlotTable(size_t slotCount) {
  const uint32_t floor = TableBlocks(slotCount);
  blocks_ = BlockMap(floor);
  for (const Slot& slot : slots_) blocks_.Take(slot.blocks);

  for (int n = 0; n < std::ssize(slots_); ++n) {
    Slot slot = slots_[n];
    if (!slot.InUse() || slot.blocks.first >= floor) continue;
    const std::optional<Bytes> stored = ReadStored(slot);
    slot.blocks.first = blocks_.FindFreeBlocks(slot.blocks.count).value_or(EndBlock());
    if (!stored || !PutRec(n, slot, *stored)) return false;
  }

  const Bytes entries((slotCount - slots_.size()) * Slot::kStoredSize);
  if (!file_.WriteAt(SlotOffset(slots_.size()), entries)) return false;
  fileSize_ = std::max(fileSize_, SlotOffset(slotCount));
  const BlkFileHdr header{static_cast<int>(blockSize_), static_cast<uint32_t>(slotCount),
                          static_cast<int>(growthStep_)};
  if (!file_.WriteAt(kDataHeaderSize, EncodeRecord(header))) return false;
  slots_.resize(slotCount);
  return true;
}

}  // namespace vantrell
