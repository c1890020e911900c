/*
 * Brings old settings into a form that can be read as current: short preference files are filled
 * up with defaults, and filters lose their unused words.
 */
#include "converter/core/pred/settings.h"

namespace vantrell::converter {

std::optional<PredBootRec> DecodeBootFile(ByteView file) {
  constexpr size_t kWithConfirmation = PredBootRec::kStoredSize - 2;
  constexpr size_t kWithWeekday = kWithConfirmation - 2;
  if (file.size() < kDataHeaderSize) return std::nullopt;
  size_t size = std::min(file.size() - kDataHeaderSize, PredBootRec::kStoredSize);
  // A body of 153 bytes is read as 151, so the weekday keeps its default.
  if (size == kWithWeekday) size = PredBootRec::kOldestSize;
  if (size != PredBootRec::kOldestSize && size != kWithConfirmation &&
      size != PredBootRec::kStoredSize) {
    return std::nullopt;
  }
  // Encoded defaults supply whatever a shorter file lacks: with 151 bytes, the last three words
  // stay 0, 1 and 540.
  Bytes record = EncodeRecord(PredBootRec{});
  std::ranges::copy(file.subspan(kDataHeaderSize, size), record.begin());
  return DecodeRecord<PredBootRec>(record);
}

QualRec WithoutLeftovers(QualRec filter) {
  for (QualCond& cond : filter.conds) {
    if (cond.link == kNone && cond.field == kNone) cond = {};
    // The item and second link count only in a condition that has a link but no field.
    if (cond.link == kNone || cond.field != kNone) cond.item = cond.secondLink = kNone;
  }
  return filter;
}

}  // namespace vantrell::converter
