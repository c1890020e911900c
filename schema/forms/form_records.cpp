/*
 * Packs a control's small attributes into one word, settles whether a field's own or the master's
 * attributes hold, and lays out the form file. Records have fixed sizes, so a slot number alone
 * gives its offsets, and EncodeFormFile() places records by the same functions that readers use.
 */
#include "schema/forms/form_records.h"

#include "engine/files/data_file.h"

namespace vantrell {
namespace {

constexpr uint16_t kMasterLabelBit = 0x0001;
constexpr uint16_t kMasterValueBit = 0x0002;
constexpr uint16_t kBoxedEditsBit = 0x0400;
constexpr int kPlacementShift = 2;
constexpr int kPerRowShift = 6;
constexpr int kNibble = 0x0F;

}  // namespace

uint16_t LytCtl::PackFlags() const {
  // A master label, a label above and 3 buttons a row give 1 + 4 + 192 = 197. The count has four
  // bits, so 16 would be stored as 0.
  return (masterLabel ? kMasterLabelBit : 0) | (masterValue ? kMasterValueBit : 0) |
         (labelAbove ? 1 : 0) << kPlacementShift | (buttonsPerRow & kNibble) << kPerRowShift |
         (boxedEdits ? kBoxedEditsBit : 0);
}

void LytCtl::UnpackFlags(uint16_t flags) {
  masterLabel = (flags & kMasterLabelBit) != 0;
  masterValue = (flags & kMasterValueBit) != 0;
  labelAbove = (flags >> kPlacementShift & kNibble) == 1;
  buttonsPerRow = flags >> kPerRowShift & kNibble;
  boxedEdits = (flags & kBoxedEditsBit) != 0;
}

const LytCtl& LytBody::LabelAttrs(FldNum field) const {
  return (*this)[field].masterLabel ? master() : (*this)[field];
}

const LytCtl& LytBody::ValueAttrs(FldNum field) const {
  return (*this)[field].masterValue ? master() : (*this)[field];
}

Alignment LytBody::AlignmentOf(FldNum field) const {
  const Alignment own = (*this)[field].alignment;
  const Alignment alignment = own == Alignment::kMaster ? master().alignment : own;
  // A master that itself says kMaster, or an unnamed value, ends up as kLabelStart.
  const bool byField = alignment == Alignment::kFieldStart || alignment == Alignment::kFieldEnd;
  return byField ? alignment : Alignment::kLabelStart;
}

uint64_t FormHeaderOffset(FormNum form) {
  return kDataHeaderSize + LytHdr::kStoredSize * form;
}

uint64_t FormBodyOffset(FormNum form) {
  return FormHeaderOffset(kMaxForms) + LytBody::kStoredSize * form;
}

Bytes EncodeFormFile(std::string_view signature, std::span<const DetailForm> forms) {
  Bytes file(FormBodyOffset(0));
  std::ranges::copy(signature, file.begin());
  for (FormNum form = 0; form < std::ssize(forms); ++form) {
    if (!forms[form].header.InUse()) continue;
    // Grows the file through this slot's body. A skipped slot below it stays zero, which reads
    // back as free: forms in slots 0 and 2 give three bodies, the middle one blank.
    file.resize(FormBodyOffset(form + 1));
    std::ranges::copy(EncodeRecord(forms[form].header), file.begin() + FormHeaderOffset(form));
    std::ranges::copy(EncodeRecord(forms[form].body), file.begin() + FormBodyOffset(form));
  }
  return file;
}

}  // namespace vantrell
