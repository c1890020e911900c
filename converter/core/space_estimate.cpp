#include "converter/core/space_estimate.h"

#include "converter/core/pred/items.h"
#include "engine/schema/fields.h"

namespace vantrell::converter {
namespace {

constexpr int64_t kGrowthPerClass = 8044;
constexpr int64_t kGrowthPerLinkRow = 4;

class SpaceNeed {
 public:
  SpaceNeed(Conversion& conv, const PredSchema& schema) : conv_(conv), schema_(schema) {}

  // False when one of its files is too large to be converted on any disk.
  bool AddClass(ClassNum category) {
    const PredClassRec& record = schema_.Class(category);
    growth_ += kGrowthPerClass;
    NoteRewrite(DtlFileName(category));
    for (FldNum field = 0; field < kFldSlots; ++field) {
      const PredFldDesc& desc = record.fields[field];
      // Said here, where it is first seen; the check drops the field, so the estimate goes on.
      if (desc.InUse() && desc.type > FldType::kSequence) conv_.Log(kStrBadFldType);
      if (desc.Is(FldType::kTelephone)) {
        growth_ += (kMaxTelephone + 1 - desc.maxLength) * Capacity(category);
      }
      if (desc.IsLongText() && NoteRewrite(MedFileName(category, field)) > kMaxLongTextFileSize) {
        conv_.Log(kStrTextFileTooLarge1);
        conv_.Log(Format(kStrTextFileTooLarge2, desc.name, record.header.name));
        conv_.Log(kStrTextFileTooLarge3);
        return false;
      }
    }
    return true;
  }

  void AddLinks() {
    for (LinkNum end = 0; end < kMaxLinkEnds; ++end) {
      if (!schema_.HasLinkFile(end)) continue;
      NoteRewrite(LnkFileName(end));
      growth_ += kGrowthPerLinkRow * Capacity(schema_.Link(end).source);
    }
  }

  // One file at a time exists twice, while it is being rewritten.
  uint64_t Total() const { return std::max<int64_t>(growth_, 0) + largestFile_; }

 private:
  int64_t Capacity(ClassNum category) const {
    return std::clamp(schema_.Capacity(category), 0, kMaxPredObjs);
  }

  uint64_t NoteRewrite(std::string_view name) {
    const uint64_t size = os::FileSize(conv_.PathOf(name)).value_or(0);
    largestFile_ = std::max(largestFile_, size);
    return size;
  }

  Conversion& conv_;
  const PredSchema& schema_;
  int64_t growth_ = 0;
  uint64_t largestFile_ = 0;
};

}  // namespace

bool EstimateConvSpace(Conversion& conv) {
  conv.host().ShowStatus(kStrEstimating);
  // Without categories there is nothing to estimate; the check then stops the conversion.
  if (!conv.Has(kClassFile)) {
    conv.Log(Format(kStrCannotOpen, kClassFile));
    return true;
  }
  const std::optional<PredSchema> schema = conv.ReadPredSchema();
  if (!schema) return false;

  SpaceNeed need(conv, *schema);
  for (const ClassNum category : schema->LiveClasses()) {
    if (!need.AddClass(category)) return conv.Fail(kStrNoDiskSpace);
  }
  if (conv.Has(kLinkFile)) {
    need.AddLinks();
  } else {
    conv.Log(Format(kStrCannotOpen, kLinkFile));
  }
  return need.Total() <= os::FreeSpace(conv.dir()) || conv.Fail(kStrNoDiskSpace);
}

}  // namespace vantrell::converter
