/*
 * Carries a category's items over to changed field definitions in three stages. Files for new long
 * texts are made ready first, then all item records are rebuilt in one memory buffer, and last the
 * long text files are cut, deleted or started. RestructureObjs only returns the record bytes and
 * leaves storing them to its caller. The last two stages both ask ClassChange::KeepsValue whether
 * a field's values carry over or give way to its default.
 */
#include "engine/items/restructure.h"

#include "engine/items/fld_defaults.h"
#include "engine/items/long_text.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_order.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/fields.h"
#include "engine/schema/merged_map.h"

namespace vantrell {
namespace {

// The record that supplies the values of the fields that are new.
std::optional<Bytes> DefaultRecord(const ClassChange& change, const ObjRecLayout& layout) {
  Bytes record = layout.BlankRecord();
  for (FldNum field : ListFlds(change.now.fields)) {
    const FldDesc& desc = change.now.fields[field];
    // A button that joins a group must not become a second choice beside the stored one.
    const bool joinsGroup = desc.Is(FldType::kRadioButton) && change.KeepsValue(desc.group);
    // A kept field stays blank here, because ConvertFldValue supplies its value item by item. A
    // default that cannot be put fails the whole restructure before any item is converted.
    if (change.KeepsValue(field) || joinsGroup) continue;
    if (!PutFldDefault(layout.Value(ByteSpan(record), field), change.category, field, desc)) {
      return std::nullopt;
    }
  }
  return record;
}

// The sizes choose the conversion: equal sizes copy the bytes as they are, and unequal ones mean a
// text that changed its length or moved between the record and a long text. `live` guards the
// reads and writes of long texts, since the caller also passes numbers that hold no item.
bool ConvertFldValue(const ClassChange& change, FldRef at, ByteView from, ByteSpan to, bool live) {
  const FldDesc& old = change.old.fields[at.field];
  const FldDesc& now = change.now.fields[at.field];
  if (from.size() == to.size()) {
    std::ranges::copy(from, to.begin());
  } else if (now.IsLongText()) {
    return !live || WriteObjMed(at.category, at.item, at.field, GetFldStr(from), now.maxLength);
  } else if (!old.IsLongText()) {
    PutFldStr(to, GetFldStr(from));
  } else if (live) {
    // Only the first line of a long text goes into the short field. A text that cannot be read
    // ends the restructure, so that it is not replaced by a blank.
    const std::optional<std::string> text = ReadObjMed(at.category, at.item, at.field);
    if (!text) return false;
    PutFldStr(to, FirstLine(*text));
  }
  return true;
}

bool WriteLongTextDefaults(ClassNum category, FldNum field, int maxLength) {
  const std::optional<std::string> text = ReadClassRes(category, field);
  const std::optional<ObjSet> items = GetClassObjSet(category);
  // Stops at the first item whose text cannot be written, so the items after it get none.
  return text && items && std::ranges::all_of(items->Items(), [&](ObjNum item) {
           return WriteObjMed(category, item, field, *text, maxLength);
         });
}

// The order of the tests matters. A short text that became long must return at KeepsValue, because
// RestructureObjs has already written its texts. Only after that is an old file deleted, and a new
// one started for a field that begins as a long text.
bool FinishLongText(const ClassChange& change, FldNum field) {
  const ClassNum category = change.category;
  const FldDesc& now = change.now.fields[field];
  if (change.ShortensLongText(field)) return ConvertMedFile(category, field, now.maxLength);
  if (change.KeepsValue(field) && now.IsLongText()) return true;
  if (change.old.fields[field].IsLongText() && !DeleteMedFile(category, field)) return false;
  if (!now.IsLongText()) return true;
  return CreateMedFile(category, field) &&
         (!change.MovesValues() || WriteLongTextDefaults(category, field, now.maxLength));
}

}  // namespace

bool ClassChange::KeepsValue(FldNum field) const {
  // The range check comes first because DefaultRecord passes a button's group, which need not be a
  // field number. A slot marked kFldDeleted keeps nothing, even if its new field has the same
  // type.
  return IsFldNum(field) && old.fields[field].InUse() &&
         now.fields[field].Is(old.fields[field].type) && !(slots[field] & kFldDeleted);
}

bool ClassChange::ShortensLongText(FldNum field) const {
  return KeepsValue(field) && old.fields[field].IsLongText() && now.fields[field].IsLongText() &&
         now.fields[field].maxLength < old.fields[field].maxLength;
}

bool ClassChange::MovesValues() const {
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    const int size = FldValueSize(now.fields[field]);
    // A field of unchanged size still counts when its value is not kept, since its bytes need the
    // new default. A field that takes no bytes before and after never counts.
    if (size != FldValueSize(old.fields[field]) || (size > 0 && !KeepsValue(field))) return true;
  }
  return false;
}

bool PrepareLongTexts(const ClassChange& change) {
  return std::ranges::all_of(ListFlds(change.now.fields), [&](FldNum field) {
    // A field that was a long text already is skipped, because the old definition still uses its
    // file.
    if (!change.now.fields[field].IsLongText() || change.old.fields[field].IsLongText())
      return true;
    return DeleteMedFile(change.category, field) && CreateMedFile(change.category, field);
  });
}

std::optional<Bytes> RestructureObjs(ClassChange& change) {
  const ObjFile* file = ObjFile::Use(change.category);
  const std::optional<ObjSet> live = GetClassObjSet(change.category);
  const ObjRecLayout layout(change.now.fields);
  const std::optional<Bytes> defaults = DefaultRecord(change, layout);
  if (!file || !live || !defaults) return std::nullopt;

  const std::vector<FldNum> fields = ListFlds(change.now.fields);
  const ObjNum highest = GetMaxObjNum(change.category);
  Bytes contents(kDataFileHeader.begin(), kDataFileHeader.end());
  contents.reserve(kDataHeaderSize + (highest + 1) * layout.length());
  // Each number up to the highest gets a record, even one that holds no item, so that no item
  // changes its number. With a highest number of 9, ten records are written.
  for (ObjNum item = 0; item <= highest; ++item) {
    contents.insert(contents.end(), defaults->begin(), defaults->end());
    // Taken after the insert, because a growing buffer can move and would leave an earlier span
    // dangling.
    const ByteSpan record = ByteSpan(contents).last(layout.length());
    for (FldNum field : fields) {
      const ByteSpan value = layout.Value(record, field);
      if (change.KeepsValue(field)) {
        const FldRef at{change.category, item, field};
        if (!ConvertFldValue(change, at, file->Value(item, field), value, live->Has(item))) {
          return std::nullopt;
        }
      } else if (change.now.fields[field].Is(FldType::kSequence) && live->Has(item)) {
        // Numbers are handed out in ascending order of the items, and a number without an item
        // uses none up.
        PutFldNumber(value, TakeSeqNum(change.now.entry));
      }
    }
  }
  return contents;
}

bool FinishLongTexts(const ClassChange& change) {
  bool finished = true;
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    // The &= lets the remaining fields be finished even after one has failed.
    finished &= FinishLongText(change, field);
  }
  return finished;
}

}  // namespace vantrell
