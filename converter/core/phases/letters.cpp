// Letter templates, and letter fields, which become data-file fields that name the letter's file.
#include <map>

#include "converter/core/phases/phases.h"
#include "engine/records/ltr_tmpl.h"
#include "engine/schema/fields.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

// Two phases bring the letters over. One writes the template table anew without its deleted
// records; the other turns the first letter field of a live category into a data-file field. The
// second lists the letters directory once and puts a path value into the item records. Only then
// does it change the field and the record length in data.classes, because the item file is still
// read by the old length. The class file is written once, at the end.
constexpr int kPathValueSize = kMaxDataFilePath + 1;

// The files of the letters directory, by their names in lower case.
using Letters = std::map<std::string, Path>;

Letters ListLetters(const Path& dir) {
  Letters letters;
  // A directory that cannot be listed counts as empty: the items then get empty paths and the
  // phase goes on.
  for (const os::DirEntry& entry : os::ListDirectory(dir).value_or(std::vector<os::DirEntry>())) {
    letters[AnsiLower(entry.name)] = dir / entry.name;
  }
  return letters;
}

// Empty for an item without a letter; nothing when the field cannot hold the path.
std::optional<std::string> LetterPathText(Conversion& conv, const Letters& letters, ObjRef item) {
  // Category 7 and item 42 look up 00700042.txt. The keys are in lower case, so the pattern must
  // be too.
  const auto letter = letters.find(Format("%03d%05d.txt", item.category, item.item));
  if (letter == letters.end()) return std::string();
  const os::Converted path = os::Utf8ToAnsi(letter->second.native());
  if (path.exact && path.text.size() <= kMaxDataFilePath) return path.text;
  conv.Fail(path.exact ? kStrPathTooLong : kStrInvalidPath, kPathValueSize);
  return std::nullopt;
}

// `record` still describes the item file as it is before the value is put in.
bool ConvLetterFieldData(Conversion& conv, ClassNum category, const ClassRec& record, FldNum field,
                         const Letters& letters) {
  const std::string name = DtlFileName(category);
  const std::optional<Bytes> file = conv.Read(name);
  if (!file) return false;
  FldTable fieldsBefore = record.fields;
  // With this field and the later ones blanked, the computed record length is the offset at which
  // the new value goes in.
  std::fill(fieldsBefore.begin() + field, fieldsBefore.end(), FldDesc());
  const size_t place = CalcObjRecLen(fieldsBefore);
  const size_t length = record.entry.recordLength;

  Bytes records;
  RecordWriter writer(records);
  // Only whole records are taken: with a length of 100 and 250 bytes after the header, items 0 and
  // 1 are converted and the last 50 bytes are dropped.
  for (ObjNum item = 0; kDataHeaderSize + (item + 1) * length <= file->size(); ++item) {
    const ByteView old = ByteView(*file).subspan(kDataHeaderSize + item * length, length);
    const std::optional<std::string> path = LetterPathText(conv, letters, {category, item});
    if (!path) return false;
    writer.Raw(old.first(place));
    writer.Byte(field);
    writer.Text(*path, kPathValueSize);
    writer.Raw(old.subspan(place));
  }
  return conv.Rewrite(name, records);
}

FldNum FindLetterFld(const FldTable& fields) {
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    if (fields[field].Is(kLetterType)) return field;
  }
  return kNone;
}

}  // namespace

bool ConvLetterTmpls(Conversion& conv, ConvData&) {
  const auto records = conv.ReadTable<PredLtrRec>(kLetterFile);
  if (!records) return false;
  std::vector<LtrTmpl> templates;
  const size_t count = std::min<size_t>(records->size(), kMaxLtrTmpls);
  for (const PredLtrRec& old : std::span(*records).first(count)) {
    if (IsDeleted(old.name)) continue;
    // The number in the file name is the place in the new table: if record 1 of three is deleted,
    // record 2 gets pim00001.txt.
    templates.push_back({old.name, old.category, Format("pim%05d.txt", templates.size())});
  }
  return !conv.Has(kLetterFile) || conv.Rewrite(kLetterFile, EncodeTable(templates));
}

bool ConvLetterFields(Conversion& conv, ConvData& data) {
  const Letters letters = ListLetters(conv.PathOf(kLettersDir));
  for (const ClassNum category : data.pred.LiveClasses()) {
    MidClassRec& record = data.classes[category];
    const FldNum field = FindLetterFld(record.fields);
    if (field == kNone) continue;
    if (!conv.Pump()) return false;
    // For a merged category no form or item file is written here, but its class record changes all
    // the same.
    if (!data.pred.IsMerged(category)) {
      record.form.body[field].size = kDataFileBoxSize;
      if (!WriteFormFile(conv, category, record.form) ||
          !ConvLetterFieldData(conv, category, record, field, letters)) {
        return false;
      }
    }
    record.fields[field].type = FldType::kDataFile;
    record.fields[field].maxLength = kPathValueSize;
    // One byte for the field number and the rest for the path, as ConvLetterFieldData writes them.
    record.entry.recordLength += 1 + kPathValueSize;
  }
  return WriteClassFile(conv, data);
}

}  // namespace vantrell::converter
