// The categories, their fields and their connections.
#include "converter/core/phases/phases.h"
#include "converter/core/pred/items.h"
#include "engine/files/data_store.h"
#include "engine/schema/attr_texts.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

constexpr size_t kMaxLinkName = 16;
// The predecessor told the items of a recurring series apart by a date at the end of the name.
constexpr size_t kDateSuffixLength = 9;
// Where the header has room for the old view fields and their lines, which Vantrell ignores.
constexpr size_t kViewFldsOffset = 23;

void LogClass(Conversion& conv, const ClassEntry& entry) {
  conv.Log(IsDeleted(entry.name) ? kStrLogDeletedClass.str() : Format(kStrLogClass, entry.name));
}

// Deleted categories are converted too, all under kDeletedName, so that category numbers stay
// valid as indexes. The separator is empty until ExtendClassHdrs gives live categories the default
// one.
MidClassRec WidenClassRec(const PredClassRec& old) {
  MidClassRec record{};
  record.entry = {.name = IsDeleted(old.header.name) ? kDeletedName : old.header.name,
                  .capacity = old.header.capacity,
                  .recordLength = old.header.recordLength,
                  .nextSequence = old.header.nextSequence,
                  .separator = {}};
  std::ranges::transform(old.fields, record.fields.begin(), [](const PredFldDesc& desc) {
    // An unused slot gets its flags set to 0 explicitly and takes nothing over from the old
    // description.
    if (!desc.InUse()) return FldDesc{.flags = 0};
    return FldDesc{desc.name,  desc.type,      desc.group, desc.position,
                   desc.flags, desc.maxLength, desc.link};
  });
  return record;
}

// Returns the first match, in slot order, that is both a date and recurring.
FldNum FindRecurringDate(const FldTable& fields) {
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    if (fields[field].Is(FldType::kDate) && fields[field].Has(kFldRecurring)) return field;
  }
  return kNone;
}

bool ReadItemNames(Conversion& conv, ClassNum category, MidClassRec& record) {
  const std::optional<Bytes> file = conv.Read(ItemNamesFileName(category));
  if (!file) return false;
  if (!file->empty()) conv.Log(Format(kStrLogItems, record.entry.name));
  for (PredItemName& item : DecodeTable<PredItemName>(*file, kItemNamesStart)) {
    // With a recurring date field, a name of 22 characters keeps its first 13. One of 9 or fewer
    // stays whole, since the cut would leave nothing of it. Two dates of one series can end up
    // with the same name.
    if (record.entry.clarifyField != kNone && item.name.size() > kDateSuffixLength) {
      item.name.resize(item.name.size() - kDateSuffixLength);
    }
    record.itemNames.push_back(std::move(item.name));
  }
  return true;
}

// Cut first and trimmed second, because the cut can leave a space at the end: if the 16th of 20
// characters is a space, 15 remain. An empty name stays empty, while one of nothing but spaces
// gets a substitute.
std::string NewLinkName(std::string_view old) {
  if (old.empty()) return {};
  const std::string name = TrimTrailingSpace(Left(old, kMaxLinkName));
  return name.empty() ? kStrBlankLinkName.str() : name;
}

bool MoveAttrTexts(ClassNum category, const PredClassRec& old, FldTable& fields) {
  for (FldNum field = 0; field < kFldSlots; ++field) {
    // Both flags are cleared in every slot, even those skipped below; kFldHasAttrText comes back
    // only where a text is about to be written.
    fields[field].flags &= ~(kFldLocked | kFldHasAttrText);
    const std::string& text = old.fields[field].attrText;
    if (field < kNameFld || !fields[field].InUse() || text.empty()) continue;
    fields[field].flags |= kFldHasAttrText;
    if (!WriteClassRes(category, field, text)) return false;
  }
  return true;
}

}  // namespace

std::vector<ClassNum> ConvData::PlainClasses() const {
  std::vector<ClassNum> plain = pred.LiveClasses();
  std::erase_if(plain, [&](ClassNum category) { return pred.IsMerged(category); });
  return plain;
}

bool WidenClassRecs(Conversion& conv, ConvData& data) {
  if (!conv.CheckMarked(kClassFile, PredClassRec::kStoredSize)) return false;
  std::optional<PredSchema> schema = conv.ReadPredSchema();
  if (!schema) return false;
  // Moved before the loop, which reads the classes from their final place. Each one appends a
  // single record, so data.classes[n] always belongs to data.pred.classes[n]; other phases index
  // both with the same number.
  data.pred = std::move(*schema);
  for (const PredClassRec& old : data.pred.classes) {
    LogClass(conv, data.classes.emplace_back(WidenClassRec(old)).entry);
  }
  return true;
}

bool ConvItemNames(Conversion& conv, ConvData& data) {
  for (const ClassNum category : data.pred.LiveClasses()) {
    MidClassRec& record = data.classes[category];
    record.entry.flags = kClassAllowsDuplicates;
    // Has to be set before ReadItemNames, which decides by it whether to shorten the names.
    record.entry.clarifyField = FindRecurringDate(record.fields);
    record.fields[kNameFld].maxLength = kMaxObjName;
    // A merged category gets the new header values but no names of its own, so its itemNames stays
    // empty.
    if (data.pred.IsMerged(category)) continue;
    if (!conv.Pump() || !ReadItemNames(conv, category, record)) return false;
  }
  return true;
}

bool ExtendClassHdrs(Conversion& conv, ConvData& data) {
  for (MidClassRec& record : data.classes) {
    LogClass(conv, record.entry);
    if (IsLive(record.entry.name)) record.entry.separator = ClassEntry().separator;
  }
  return true;
}

// Without a link file data.links stays empty, and code that looks up a link must allow for that.
// Otherwise every old entry is carried over in order, which keeps link numbers valid.
bool ConvLinkNames(Conversion& conv, ConvData& data) {
  if (!conv.Has(kLinkFile)) return true;
  for (const PredLinkDef& old : data.pred.links) {
    data.links.push_back({NewLinkName(old.name), old.source, old.target});
  }
  // The check expects records of the old size, so it has to come before the rewrite.
  return conv.CheckMarked(kLinkFile, PredLinkDef::kStoredSize) &&
         conv.Rewrite(kLinkFile, EncodeTable(data.links));
}

bool CleanClassRecs(Conversion& conv, ConvData& data) {
  for (const ClassNum category : data.pred.LiveClasses()) {
    MidClassRec& record = data.classes[category];
    for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
      FldDesc& desc = record.fields[field];
      if (!desc.IsLongText()) continue;
      conv.Log(Format(kStrLogField, record.entry.name, desc.name));
      // The limit is worked out from the old description. It changes only the record in memory;
      // WriteClassFile stores it later.
      desc.maxLength = data.pred.Class(category).fields[field].LongTextLimit();
    }
  }
  return true;
}

bool BuildClassRes(Conversion& conv, ConvData& data) {
  const std::string name = AnsiUpper(kClassResFile);
  if (!conv.Rewrite(name, {})) return false;
  bool written = DataStore(std::string(kClassResFile), kClassResShape).Create();
  for (const ClassNum category : data.pred.LiveClasses()) {
    written = written &&
              MoveAttrTexts(category, data.pred.Class(category), data.classes[category].fields);
  }
  // The class file comes last because MoveAttrTexts changes field flags that are part of its
  // records.
  return written ? WriteClassFile(conv, data) : conv.Fail(kStrCannotWrite, name);
}

// Called from BuildClassRes and again from ConvItemData, once the record lengths have grown. It
// writes every category, deleted ones too, in number order.
bool WriteClassFile(Conversion& conv, const ConvData& data) {
  Bytes file;
  for (ClassNum category = 0; category < std::ssize(data.classes); ++category) {
    const PredClassRec& old = data.pred.Class(category);
    Bytes record = EncodeRecord<ClassRec>(data.classes[category]);
    // Two rows of bytes lie one behind the other: the field numbers, then their line counts. If
    // there were 4 view fields, the first would go to 23 with its lines at 27, and the second to
    // 24 with its lines at 28.
    for (size_t at = kViewFldsOffset; const FldNum field : old.header.viewFlds) {
      record[at + old.header.viewFlds.size()] = old.Field(field).lines;
      record[at++] = field;
    }
    RecordWriter(file).Raw(record);
  }
  return conv.Rewrite(kClassFile, file);
}

}  // namespace vantrell::converter
