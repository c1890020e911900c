/*
 * Keeps colour templates as numbered records in kColorFile, which is opened for each operation
 * instead of being held open. Listing returns copies of the live records, so the upkeep functions
 * can rewrite or free records while they loop over the list. Those functions run through
 * engineHooks when items, fields, connections or categories go, and they stop at the first record
 * that they cannot update.
 */
#include "views/store/color_store.h"

#include <algorithm>

#include "engine/broadcast.h"
#include "engine/files/record_file.h"
#include "engine/hooks.h"
#include "engine/schema/calendar_map.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "views/store/view_cleanup.h"
#include "views/store/view_items.h"

namespace vantrell {
namespace {

using ColorFile = RecordFile<ColorTmpl>;

bool StoreRecord(int number, const ColorTmpl& tmpl) {
  std::optional<ColorFile> file = ColorFile::Open(kColorFile, DataMode::kUpdate);
  return file && file->Write(number, tmpl);
}

bool FreeRecord(int number) {
  std::optional<ColorFile> file = ColorFile::Open(kColorFile, DataMode::kUpdate);
  return file && file->MarkDeleted(number);
}

// True when a slot named one of the items.
bool EmptyItemSlots(ColorTmpl& tmpl, const ObjSet& items) {
  // The comparison with a copy makes the result tell of real changes only, so that callers write
  // no record that stayed the same.
  const ColorTmpl before = tmpl;
  for (ColorSlot& slot : std::span(tmpl.slots).first(kColorItemSlots)) {
    if (items.Has(slot.value)) slot.value = kNone;
  }
  return tmpl != before;
}

// True when a slot named the button.
bool ForgetButton(ColorTmpl& tmpl, FldNum button) {
  // Only the slots of a radio group hold buttons; those of a check box hold the number of the
  // field itself.
  if (!GetFldDesc(tmpl.category, tmpl.field).Is(FldType::kRadioGroup)) return false;
  const ColorTmpl before = tmpl;
  for (ColorSlot& slot : tmpl.slots) {
    if (slot.value == button) slot.value = kNone;
  }
  return tmpl != before;
}

// Looks at the item slots alone, because the slots after them do not stand for items.
bool NamesAnItem(const ColorTmpl& tmpl) {
  return std::ranges::any_of(std::span(tmpl.slots).first(kColorItemSlots),
                             [](const ColorSlot& slot) { return slot.value != kNone; });
}

}  // namespace

ColorTmpl NewColorTmpl(ClassNum category, FldNum field) {
  const FldTable& fields = GetClassFlds(category);
  const FldDesc& desc = GetFldDesc(category, field);
  ColorTmpl tmpl{.category = category, .field = field};
  for (int color = 0; ColorSlot & slot : tmpl.slots) slot.color = color++;
  if (desc.Is(FldType::kConnection)) {
    tmpl.link = desc.link;
  } else if (desc.Is(FldType::kCheckBox)) {
    // Both states of a check box belong to one field, so both slots carry its number.
    tmpl.slots[kCheckedSlot].value = tmpl.slots[kUncheckedSlot].value = field;
  } else {
    for (const FldNum button : ListRadioBtns(fields, field)) {
      // A button goes to the slot of its position in the group, not of its place in the list, and
      // so takes that slot's colour.
      tmpl.slots[fields[button].position].value = button;
    }
  }
  return tmpl;
}

std::optional<ColorTmpl> ReadColorTmpl(int number) {
  if (number < 0 || number >= kMaxColorTmpls) return std::nullopt;
  const std::optional<ColorFile> file = ColorFile::Open(kColorFile, DataMode::kRead);
  return file ? file->ReadLive(number) : std::nullopt;
}

std::vector<StoredColorTmpl> ListColorTmpls(ClassNum category) {
  std::vector<StoredColorTmpl> found;
  const std::optional<ColorFile> file = ColorFile::Open(kColorFile, DataMode::kRead);
  // A file that cannot be opened counts as empty, and records past the limit are ignored.
  const int count = file ? std::min(file->Count(), kMaxColorTmpls) : 0;
  for (int number = 0; number < count; ++number) {
    const std::optional<ColorTmpl> tmpl = file->ReadLive(number);
    if (tmpl && (category == kNone || tmpl->category == category)) found.push_back({number, *tmpl});
  }
  return found;
}

int FindColorTmpl(std::string_view name) {
  for (const auto& [number, tmpl] : ListColorTmpls()) {
    if (tmpl.name == name) return number;
  }
  return kNone;
}

ColorSave AddColorTmpl(const ColorTmpl& tmpl) {
  // The name is checked before the file is opened with kCreate, so a refused template leaves the
  // file alone.
  if (FindColorTmpl(tmpl.name) != kNone) return ColorSave::kNameTaken;
  std::optional<ColorFile> file = ColorFile::Open(kColorFile, DataMode::kCreate);
  if (!file) return ColorSave::kDiskError;
  int number = 0;
  for (const int count = std::min(file->Count(), kMaxColorTmpls); number < count; ++number) {
    const std::optional<Bytes> record = file->ReadBytes(number);
    // A record that cannot be read ends the search, as it might hold a live template.
    if (!record) return ColorSave::kDiskError;
    // The raw mark decides here, not ReadLive(), which also gives nothing for a damaged record; a
    // damaged record is thus not taken for a free one. With three records of which number 1 is
    // free, the loop stops at 1; with none free it ends at 3, and the template is appended.
    if (record->front() <= kDeletedMark) break;
  }
  if (number == kMaxColorTmpls) return ColorSave::kFileFull;
  return file->Write(number, tmpl) ? ColorSave::kSaved : ColorSave::kDiskError;
}

ColorSave WriteColorTmpl(int number, const ColorTmpl& tmpl) {
  const int namesake = FindColorTmpl(tmpl.name);
  // A template that keeps its name finds itself, which is no clash.
  if (namesake != kNone && namesake != number) return ColorSave::kNameTaken;
  // The record must still be live, so saving cannot bring back a template that was deleted in the
  // meantime.
  if (!ReadColorTmpl(number) || !StoreRecord(number, tmpl)) return ColorSave::kDiskError;
  // Sent only after the write, so that a view that reads the template again gets the new one.
  BroadcastPimMsg(PIM_COLORTPLCHANGED{number});
  return ColorSave::kSaved;
}

bool DelColorTmpl(int number) {
  // Read before the record is freed, because the category is needed afterwards to find the views
  // that use the template.
  const std::optional<ColorTmpl> tmpl = ReadColorTmpl(number);
  // When freeing fails, nothing that refers to the template has been touched yet.
  if (!tmpl || !FreeRecord(number)) return false;
  DropCalLytColor(tmpl->category, number);
  ResetViewColorTpl(tmpl->category, number);
  BroadcastPimMsg(PIM_COLORTPLDELETED{number});
  return true;
}

void DropObjSetFromColorTpls(ClassNum category, const ObjSet& items) {
  for (auto& [number, tmpl] : ListColorTmpls()) {
    if (tmpl.link == kNone) continue;
    // The deleted items are given in their own category, whereas the slots hold items of the
    // connection's target, so the set is converted first. A template that named none of them is
    // skipped, even if its item slots were all empty before.
    if (!EmptyItemSlots(tmpl, SameObjsIn(GetLinkDef(tmpl.link).target, category, items))) continue;
    if (!(NamesAnItem(tmpl) ? StoreRecord(number, tmpl) : DelColorTmpl(number))) return;
  }
}

void DelColorTplsOfFld(ClassNum category, FldNum field) {
  for (auto& [number, tmpl] : ListColorTmpls(category)) {
    if (tmpl.field == field) {
      // DelColorTmpl() also clears the references in calendar layouts and views, which
      // FreeRecord() alone would leave behind.
      if (!DelColorTmpl(number)) return;
    } else if (tmpl.link == kNone && ForgetButton(tmpl, field) && !StoreRecord(number, tmpl)) {
      return;
    }
  }
}

void DelColorTplsOfLink(LinkNum end) {
  for (const auto& [number, tmpl] : ListColorTmpls()) {
    // A template may hold either end of the connection, so both are compared.
    if ((tmpl.link == end || tmpl.link == OtherEnd(end)) && !DelColorTmpl(number)) return;
  }
}

void DelColorTplsOfClass(ClassNum category) {
  for (const StoredColorTmpl& stored : ListColorTmpls(category)) {
    if (!FreeRecord(stored.number)) return;
  }
}

void HookColorTplUpkeep() {
  engineHooks.dropObjSetFromColorTpls = DropObjSetFromColorTpls;
  engineHooks.delColorTplsOfFld = DelColorTplsOfFld;
  engineHooks.delColorTplsOfLink = DelColorTplsOfLink;
  engineHooks.delColorTplsOfClass = DelColorTplsOfClass;
}

}  // namespace vantrell
