/*
 * Lays out the binary files of a data directory in memory and writes them to disk in one go at the
 * end. A PredBytes is a position in the bytes of one file; its writes grow the file first, so
 * records can be filled in any order and the gaps hold zeros. PredDirBuilder keeps the files by
 * name, and beside them the fields, capacities and connection ends added so far, from which it
 * works out row lengths and numbers. Categories and connections therefore have to be added before
 * the items, links and rules that use them.
 */
#include "tests/converter/builder/pred_builder.h"

#include "platform/os/file.h"
#include "platform/os/format.h"

namespace vantrell::converter {
namespace {

// The length is given because the last byte is a zero, which a plain conversion from the literal
// would drop.
constexpr std::string_view kHeader{"QZ011\0", 6};

bool IsLongText(const PredField& field) {
  return field.type == FldType::kText && (field.flags & kFldLongText) != 0;
}

// With its tag.
size_t StoredSize(const PredField& field) {
  using enum FldType;
  // Each size is the tag byte plus the value: a date takes 3, and a text of 20 characters takes 22
  // with its closing zero. Types that are not listed, such as a connection, take no room in an
  // item's row.
  static const std::map<FldType, size_t> kSizes{
      {kNumber, 5}, {kCurrency, 5},    {kSequence, 5},   {kDate, 3},
      {kTime, 3},   {kRadioGroup, 2},  {kCheckBox, 2},   {kDataFile, 130},
      {kImage, 14}, {kExcelCell, 169}, {kRadioButton, 2}};
  // Has to come before the test for kText, since a long text is kept in a file of its own by
  // AddLongText.
  if (IsLongText(field)) return 0;
  if (field.type == kText || field.type == kTelephone) return field.maxLength + 2;
  return kSizes.contains(field.type) ? kSizes.at(field.type) : 0;
}

// The conditions lie 43 bytes apart, at 2, 45, 88 and 131. Callers may overwrite them afterwards.
void PutEmptyFilter(const PredBytes& filter, ClassNum category) {
  filter.Words(0, {category});
  for (int cond = 0; cond < 4; ++cond) filter.Words(2 + 43 * cond, {0, -1, -1, -1, -1, -1});
}

}  // namespace

// Only ever grows the file; a size that lies within it changes nothing.
const PredBytes& PredBytes::Reach(size_t size) const {
  file_.resize(std::max(file_.size(), start_ + size));
  return *this;
}

const PredBytes& PredBytes::Byte(size_t offset, int value) const {
  Reach(offset + 1);
  file_[start_ + offset] = value;
  return *this;
}

// The low byte goes first: 11758 is stored as EE 2D, and -1 as FF FF.
const PredBytes& PredBytes::Words(size_t offset, const std::vector<int>& values) const {
  for (const int value : values) {
    Byte(offset, value).Byte(offset + 1, value >> 8);
    offset += 2;
  }
  return *this;
}

const PredBytes& PredBytes::Long(size_t offset, int value) const {
  return Words(offset, {value, value >> 16});
}

const PredBytes& PredBytes::Text(size_t offset, std::string_view text) const {
  // Writing the zero first makes the file long enough for the copy below.
  Byte(offset + text.size(), 0);
  std::ranges::copy(text, file_.begin() + start_ + offset);
  return *this;
}

PredDirBuilder::PredDirBuilder() {
  for (const char* required : {"OBJECTS.PIM", "CALENDAR.MLW", "GANTT.MLW"}) File(required);
}

// A new file gets its header; an existing one is left as it is. The returned place outlives the
// adding of further files, because a map does not move its elements.
PredBytes PredDirBuilder::File(const std::string& name) {
  return {files.try_emplace(name, kHeader.begin(), kHeader.end()).first->second, kHeader.size()};
}

PredBytes PredDirBuilder::Record(const std::string& file, size_t size, int number) {
  return File(file).At(size * number).Reach(size);
}

// The number of the next record follows from the size: a file of 1266 bytes with records of 1260
// gives (1266 - 6) / 1260 = 1. File comes first so that there is a header to subtract.
PredBytes PredDirBuilder::Append(const std::string& file, size_t size) {
  File(file);
  return Record(file, size, (files[file].size() - kHeader.size()) / size);
}

ClassNum PredDirBuilder::AddCategory(const std::string& name, int capacity,
                                     const std::vector<PredField>& fields) {
  const ClassNum category = classes_.size();
  classes_.push_back({capacity});
  Category(category).Text(0, name).Words(21, {capacity, 160, 200, -1, -1, -1, -1, -1});
  Record("CALENDAR.MLW", 26, category);
  Record("GANTT.MLW", 12, category);
  Record("OBJSPEC.PIM", 300, category);
  AddField(category, {"Save", FldType::kSaveButton});
  AddField(category, {"Cancel", FldType::kCancelButton});
  AddField(category, {"Name", FldType::kName, 25});
  for (const PredField& field : fields) AddField(category, field);
  return category;
}

FldNum PredDirBuilder::AddField(ClassNum category, const PredField& field) {
  const FldNum slot = classes_[category].fields.size();
  // Has to precede the call of FieldOffset with slot + 1 below, which counts this field too. That
  // sum is the length of an item's row.
  classes_[category].fields.push_back(field);
  const PredBytes desc = Field(category, slot);
  desc.Text(0, field.name).Byte(21, static_cast<int>(field.type)).Byte(22, slot);
  desc.Byte(23, field.group).Byte(24, field.position);
  desc.Words(25, {field.flags, field.maxLength, field.lines}).Text(32, field.attrText);
  desc.Words(53, {8, 16 * slot, 120, 12}).Byte(69, 2);
  Category(category).Words(37, {static_cast<int>(FieldOffset(category, slot + 1))});
  return slot;
}

size_t PredDirBuilder::FieldOffset(ClassNum category, FldNum field) const {
  size_t offset = 0;
  for (FldNum before = 0; before < field; ++before) {
    offset += StoredSize(classes_[category].fields[before]);
  }
  return offset;
}

// Both ends are added in one go, so the forward one is even and its reverse the odd number after
// it. Connect relies on this when it flips end ^ 1.
LinkNum PredDirBuilder::AddConnection(const std::string& name, const std::string& reverseName,
                                      ClassNum from, ClassNum to) {
  const auto addEnd = [&](const std::string& endName, ClassNum source, ClassNum target) {
    const LinkNum end = ends_.size();
    ends_.emplace_back(source, target);
    Record("LINKS.PIM", 25, end).Text(0, endName).Words(21, {source, target});
    // The number of the end overwrites the field's name from the third byte on, behind the R and
    // its zero.
    Field(source, AddField(source, {"R", FldType::kConnection})).Words(2, {end});
    return end;
  };
  const LinkNum forward = addEnd(name, from, to);
  addEnd(reverseName, to, from);
  return forward;
}

// The word before the first name holds the number of the item that starts the chain.
PredBytes PredDirBuilder::ItemName(ClassNum category, ObjNum item) {
  return File(Format("OBJ%05d.PIM", category)).At(2 + 28 * item);
}

// The place returned lies just behind the tag. At(-1) steps back to it, as the unsigned sum wraps
// round.
PredBytes PredDirBuilder::ItemValue(ClassNum category, ObjNum item, FldNum field) {
  const size_t length = FieldOffset(category, classes_[category].fields.size());
  return Record(Format("OBJ%05d.DTL", category), length, item).At(FieldOffset(category, field) + 1);
}

// The chain runs in the order of adding.
ObjNum PredDirBuilder::AddItem(ClassNum category, const std::string& name,
                               const std::map<FldNum, Value>& values) {
  const ObjNum item = classes_[category].items++;
  ItemName(category, item).Text(0, name).Words(26, {-1});
  if (item > 0) ItemName(category, item - 1).Words(26, {item});

  for (FldNum slot = 0; const PredField& field : classes_[category].fields) {
    // Counted before the `continue` below, so that a field without room in the row still uses up
    // its number.
    const FldNum number = slot++;
    const Value none = field.type == FldType::kTime ? kNoTime : 0;
    const Value& value = values.contains(number) ? values.at(number) : none;
    const auto* text = std::get_if<std::string>(&value);
    if (IsLongText(field) && text) AddLongText(category, item, number, *text);
    const size_t size = StoredSize(field);
    if (size == 0) continue;
    const PredBytes stored = ItemValue(category, item, number).At(-1).Byte(0, number);
    if (text) stored.Text(1, *text);
    // A number fills at most four bytes of the value: two for a date, four for a currency.
    for (size_t byte = 0; !text && byte < std::min<size_t>(size - 1, 4); ++byte) {
      stored.Byte(1 + byte, std::get<int>(value) >> 8 * byte);
    }
  }
  return item;
}

// Item 1 has to exist, since the chain starts there afterwards.
void PredDirBuilder::DeleteFirstItem(ClassNum category) {
  ItemName(category, 0).Byte(0, 1).Words(26, {-1});
  File(Format("OBJ%05d.PIM", category)).Words(0, {1});
}

void PredDirBuilder::AddLongText(ClassNum category, ObjNum item, FldNum field,
                                 const std::string& text) {
  constexpr int kPadding = 6;
  const std::string name = Format("E%05d%02d.MED", category, field);
  const PredBytes directory = File(name).Reach(4 * classes_[category].capacity);
  // Taken once the directory has its full length. With 50 slots the first block starts at 6 + 200
  // = 206; a text of 23 characters ends it at 206 + 4 + 23 + 6 = 239, where the next one starts.
  const size_t offset = files[name].size();
  directory.Long(4 * item, offset);
  const PredBytes block(files[name], offset);
  block.Words(0, {static_cast<int>(text.size()), kPadding}).Text(4, text);
  block.Reach(4 + text.size() + kPadding);
}

// Each row has one bit for each slot of the target category, highest bit first: 50 slots need 7
// bytes, and target 10 is 0x20 in the second byte. Record has to grow the file before the bit is
// set by index.
void PredDirBuilder::ConnectOneWay(LinkNum end, ObjNum item, ObjNum target) {
  const size_t rowSize = (classes_[ends_[end].second].capacity + 7) / 8;
  const std::string name = Format("LNK%05d.PIM", end);
  Record(name, rowSize, item);
  files[name][kHeader.size() + rowSize * item + target / 8] |= 0x80 >> target % 8;
}

void PredDirBuilder::Connect(LinkNum end, ObjNum item, ObjNum target) {
  ConnectOneWay(end, item, target);
  ConnectOneWay(end ^ 1, target, item);
}

PredBytes PredDirBuilder::AddReport(const std::string& name, ClassNum category,
                                    std::vector<int> columns) {
  const PredBytes report = Append("REPORTS.PIM", 1260);
  report.Text(0, name).Words(26, {category, 1, 1, 0, 1, 0, 10, 5, kNameFld, 1}).Words(196, {-1, 1});
  for (int font = 0; font < 4; ++font) {
    report.At(48 + 37 * font).Byte(0, 0x12).Text(1, "Tms Rmn").Words(33, {100 + 10 * font, font});
  }
  // These blocks go by field number, whereas the list at 200 goes by column order and ends with
  // kNone.
  for (const int field : columns) report.Words(304 + 18 * field, {0, 0, 1, 0, 1, 20, 1});
  columns.push_back(kNone);
  return report.Words(200, columns);
}

PredBytes PredDirBuilder::AddView(const std::string& name, int type, ClassNum category,
                                  int report) {
  const PredBytes view = Append("VIEWS.PIM", 269);
  PutEmptyFilter(view.At(89), category);
  return view.Text(0, name).Words(69, {type, report});
}

PredBytes PredDirBuilder::AddRule(const std::string& name, LinkNum end, ObjNum item) {
  const PredBytes rule = Append("AUTO.MLW", 217);
  PutEmptyFilter(rule.At(31), ends_[end].first);
  return rule.Text(0, name).Words(211, {end, item});
}

// Stops at the first file that cannot be written, so a false result can leave a partly filled
// directory.
bool PredDirBuilder::SaveTo(const Path& dir) const {
  return os::MakeDirectories(dir) && std::ranges::all_of(files, [&](const auto& file) {
           return os::ReplaceFile(dir / file.first, file.second);
         });
}

}  // namespace vantrell::converter
