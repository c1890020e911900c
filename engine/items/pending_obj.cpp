/*
 * Works out what storing an item would write, without writing anything itself. Drafter starts from
 * a blank record or a copy of the stored one and visits the fields in slot order, taking the given
 * value, the default or leaving the field alone. Fixed-size values go straight into the record,
 * while long texts and connections are listed for the caller to write. The caller must check the
 * status first, since a failed draft may still hold partial content.
 */
#include "engine/items/pending_obj.h"

#include "engine/items/fld_defaults.h"
#include "engine/items/obj_names.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/values/cell_value.h"
#include "engine/values/phone_mask.h"

namespace vantrell {
namespace {

// Borrows the buffer and the layout by reference, so both must outlive it.
class Drafter {
 public:
  Drafter(const ObjBfr& given, const ObjRecLayout& layout, ByteView stored, StoreMode mode)
      : given_(given),
        fields_(GetClassFlds(given.category)),
        layout_(layout),
        isNew_(stored.empty()),
        usesDefaults_(isNew_ || mode == StoreMode::kFull) {
    draft_.record = isNew_ ? layout.BlankRecord() : Bytes(stored.begin(), stored.end());
  }

  PendingObj Run() && {
    for (FldNum field = kNameFld; field < kFldSlots; ++field) {
      if (!fields_[field].InUse()) continue;
      // An unreadable field falls back to its default in a new item; in an existing one it keeps
      // the stored bytes.
      if (!given_.Has(field) || (isNew_ && given_.fields[field]->unreadable)) {
        TakeDefault(field);
      } else if (!given_.fields[field]->unreadable) {
        TakeGiven(field, *given_.fields[field]);
      }
    }
    // Checked after the loop so that it covers a name kept from the stored record as well as a
    // given one. A new item without a name fails here.
    Require(IsLiveName(GetFldStr(Value(kNameFld))));
    return std::move(draft_);
  }

 private:
  ByteSpan Value(FldNum field) { return layout_.Value(ByteSpan(draft_.record), field); }

  void Require(bool condition, StoreStatus otherwise = StoreStatus::kFailed) {
    // The first failure decides the status; later ones do not replace it.
    if (!condition && draft_.status == StoreStatus::kStored) draft_.status = otherwise;
  }

  void TakeGiven(FldNum field, const FldText& fld) {
    switch (fields_[field].type) {
      case FldType::kText:
        // The list takes the whole text, while the record takes no more than its value has room
        // for.
        if (fields_[field].IsLongText()) draft_.longTexts.push_back({field, fld.text});
        return PutFldStr(Value(field), fld.text);
      case FldType::kName:
      case FldType::kDataFile: return PutFldStr(Value(field), fld.text);
      case FldType::kTelephone: return PutFldStr(Value(field), StripPhoneNumber(fld.text));
      case FldType::kNumber:
      case FldType::kCurrency:
      case FldType::kDate:
      case FldType::kTime:
      case FldType::kSequence: return PutFldNumber(Value(field), fld.value);
      case FldType::kRadioGroup: return TakeChoice(field, FindRadioBtn(fields_, field, fld.text));
      case FldType::kCheckBox:
        // An empty text is no answer rather than "No": it means the default, or no change in a
        // partial store.
        if (fld.text.empty()) return TakeDefault(field);
        return PutFldNumber(Value(field), IsTrueText(fld.text));
      case FldType::kImage:
        if (!fld.text.empty()) PutFldStr(Value(field), fld.text);
        return;
      case FldType::kExcelCell: return TakeCell(field, fld.text);
      case FldType::kConnection: return TakeLinks(fields_[field].link, fld);
      default: return;
    }
  }

  void TakeDefault(FldNum field) {
    const FldDesc& desc = fields_[field];
    // In a partial store of an existing item this return is what keeps the fields that are not
    // given.
    if (!usesDefaults_) return;
    if (desc.IsLongText()) {
      const std::optional<std::string> text = ReadClassRes(given_.category, field);
      // A default text that cannot be read fails the draft, so that the empty one listed below is
      // not stored in its place.
      Require(text.has_value());
      return draft_.longTexts.push_back({field, text.value_or("")});
    }
    switch (desc.type) {
      case FldType::kName:
      case FldType::kImage:
      case FldType::kSequence:
      // Buttons are set through their group, and a new item's sequence numbers are filled in by
      // the caller.
      case FldType::kRadioButton: return;
      case FldType::kRadioGroup: return TakeChoice(field, kNone);
      case FldType::kConnection:
        // An empty set that replaces removes the existing connections; a new item has none to
        // remove.
        if (!isNew_) draft_.links.push_back({desc.link, {}, true});
        return;
      default: return Require(PutFldDefault(Value(field), given_.category, field, desc));
    }
  }

  void TakeChoice(FldNum group, FldNum choice) {
    if (choice == kNone && !usesDefaults_) return;
    if (choice == kNone) choice = FindDefaultRadio(fields_, group);
    // Writes every button of the group, so the old choice is cleared: with buttons in slots 5, 6,
    // 7 and choice 6 they become 0, 1, 0.
    for (FldNum button : ListRadioBtns(fields_, group))
      PutFldNumber(Value(button), button == choice);
  }

  void TakeCell(FldNum field, std::string_view text) {
    // A value saved as it reads keeps its bytes.
    const std::optional<CellValue> stored = DecodeRecord<CellValue>(Value(field));
    // Saving an unchanged text also skips the parsing, so it cannot fail as a bad cell text.
    if (stored && FormatCellValue(*stored) == text) return;
    const std::optional<CellValue> cell = CellOfText(text, CellValue());
    Require(cell.has_value(), StoreStatus::kBadCellText);
    if (cell) std::ranges::copy(EncodeRecord(*cell), Value(field).begin());
  }

  void TakeLinks(LinkNum end, const FldText& fld) {
    // A given set replaces the connections, and an empty one clears them. A text names one item to
    // add to them, and fails the draft if no such item is found; an empty text changes nothing.
    if (fld.links) {
      if (!isNew_ || !fld.links->Empty()) draft_.links.push_back({end, *fld.links, true});
    } else if (!fld.text.empty()) {
      const ObjNum target = FindObjByName(GetLinkDef(end).target, fld.text);
      Require(target != kNone);
      draft_.links.push_back({end, {target}, false});
    }
  }

  const ObjBfr& given_;
  const FldTable& fields_;
  const ObjRecLayout& layout_;
  const bool isNew_;
  const bool usesDefaults_;
  PendingObj draft_;
};

}  // namespace

PendingObj DraftObj(const ObjBfr& given, const ObjRecLayout& layout, ByteView stored,
                    StoreMode mode) {
  return Drafter(given, layout, stored, mode).Run();
}

}  // namespace vantrell
