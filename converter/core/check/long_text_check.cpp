// The check of the files of long texts.
#include "converter/core/check/checker.h"
#include "converter/core/pred/items.h"

namespace vantrell::converter {
namespace {

constexpr size_t kMinBlockSpace = 6;

// One flag for each byte of a file: whether the directory or a sound block owns it.
using Claims = std::vector<uint8_t>;

bool IsSoundBlock(const PredTextBlock& block, size_t limit) {
  const size_t space = block.text.size() + block.padding.size();
  return space >= kMinBlockSpace && space <= limit && std::ranges::count(block.text, 0) == 0 &&
         std::ranges::count(block.padding, 0) == std::ssize(block.padding);
}

bool Claim(Claims& claims, size_t offset, size_t size) {
  const ByteSpan wanted = ByteSpan(claims).subspan(offset, size);
  if (std::ranges::count(wanted, true) > 0) return false;
  std::ranges::fill(wanted, true);
  return true;
}

// Every run of bytes that nothing owns, each on a line, so that the user can pick out lost text.
Bytes SalvageListing(ByteView file, const Claims& claims) {
  Bytes listing;
  for (size_t at = 0; at < file.size(); ++at) {
    if (claims[at]) continue;
    listing.push_back(file[at]);
    if (at + 1 == file.size() || claims[at + 1]) listing.push_back('\n');
  }
  return listing;
}

bool CheckLongTextFile(Checker& check, const std::string& name, int capacity, int limit) {
  if (!check.conv.Has(name)) return true;
  std::optional<Bytes> file = check.conv.Read(name);
  if (!file) return false;

  const size_t directoryEnd = TextOffsetPlace(capacity);
  bool faulty = file->size() < directoryEnd;
  if (faulty) file->resize(directoryEnd);
  Claims claims(file->size());
  Claim(claims, 0, directoryEnd);
  for (ObjNum item = 0; item < capacity; ++item) {
    const uint32_t offset = GetLong(*file, TextOffsetPlace(item));
    if (static_cast<int32_t>(offset) <= 0) continue;
    const std::optional<PredTextBlock> block = ReadLongTextBlock(*file, offset);
    if (block && IsSoundBlock(*block, limit) && Claim(claims, offset, block->Size())) continue;
    PutLong(*file, TextOffsetPlace(item), 0);
    faulty = true;
  }
  if (!faulty) return true;

  const Path listing = (check.conv.dir() / name).replace_extension(".LST");
  return check.Repair(name, ByteView(*file).subspan(kDataHeaderSize)) &&
         (os::ReplaceFile(listing, SalvageListing(*file, claims)) ||
          check.conv.Fail(kStrCannotWrite, os::PathText(listing.filename())));
}

}  // namespace

bool CheckLongTextFiles(Checker& check) {
  for (const ClassNum category : check.schema.LiveClasses()) {
    const PredClassRec& owner = check.schema.Class(category);
    for (FldNum field = kNameFld; field < kFldSlots; ++field) {
      const PredFldDesc& desc = owner.fields[field];
      if (!desc.IsLongText()) continue;
      if (!check.conv.Pump() || !CheckLongTextFile(check, MedFileName(category, field),
                                                   owner.header.capacity, desc.LongTextLimit())) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace vantrell::converter
