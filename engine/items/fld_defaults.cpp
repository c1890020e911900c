/*
 * Builds a field's starting value from zeros, then from the on/off flag in its description or from
 * a default text converted to the field's type, and hands out sequence numbers.
 */
#include "engine/items/fld_defaults.h"

#include <utility>

#include "engine/items/obj_bfr.h"
#include "engine/items/obj_file.h"
#include "engine/schema/attr_texts.h"
#include "engine/values/phone_mask.h"

namespace vantrell {

bool PutFldDefault(ByteSpan value, ClassNum category, FldNum field, const FldDesc& desc) {
  using enum FldType;
  std::ranges::fill(value, 0);
  if (desc.type == kCheckBox || desc.type == kRadioButton) {
    PutFldNumber(value, desc.Has(kFldDefaultOn));
  }
  const bool isText = desc.type == kText || desc.type == kTelephone;
  // A field without bytes, or of a type that takes no default text, is finished without reading
  // one.
  if (value.empty() || !(isText || HasProperty(desc.type, kTypeOperand))) return true;

  const std::optional<std::string> text = ReadClassRes(category, field);
  if (!text) return false;
  if (isText) {
    PutFldStr(value, desc.type == kTelephone ? StripPhoneNumber(*text) : *text);
  } else {
    PutFldNumber(value, ParseFldValue(desc, *text).value_or(EmptyFldValue(desc.type)));
  }
  return true;
}

int32_t TakeSeqNum(ClassEntry& entry) {
  // Added in 64 bits because int32_t would overflow: 2147483647 is followed by -2147483648.
  return std::exchange(entry.nextSequence, static_cast<int32_t>(int64_t{entry.nextSequence} + 1));
}

}  // namespace vantrell
