/*
 * Stores a view record and gives typed access to its layout area. The record itself carries that
 * area as raw bytes; the getters decode it on demand as a report, book, calendar or Gantt layout,
 * and the SetLayout() overloads encode it back. Values out of range are repaired when a layout is
 * decoded or a record is read, and writing stores them as they are.
 */
#include "engine/records/view_rec.h"

#include "engine/values/time_of_day.h"

namespace vantrell {
namespace {

constexpr int kAscendingBit = 0x80;
constexpr int kLegendBit = 0x0001;

// The second byte holds the direction in bit 7 and seven spare bits that are carried through
// unchanged: 0x85 reads as ascending with spare bits 5, and is written back as 0x85.
void LayoutSortKey(auto& io, ViewSortKey& key) {
  int high = key.spareBits | (key.ascending ? kAscendingBit : 0);
  io.ByteOrNone(key.field);
  io.Byte(high);
  key.ascending = (high & kAscendingBit) != 0;
  key.spareBits = high & ~kAscendingBit;
}

void LayoutView(auto& io, ViewRec& view) {
  io.Text(view.name, kMaxViewName + 1);
  io.Text(view.iconLabel, kMaxIconLabel + 1);
  io.Text(view.printTitle, kMaxPrintTitle + 1);
  io.Word(view.flags);
  io.Word(view.type);
  io.Word(view.icon);
  io.Text(view.iconFile, kMaxIconFileName + 1);
  for (ViewSortKey& key : view.sortKeys) LayoutSortKey(io, key);
  // Copied without regard to the view's type, so the area survives reading and writing even when
  // its contents make no sense for that type.
  io.Raw(view.layoutArea);
  io.Reserved(14);
  Layout(io, view.filter);
}

// Only bit 0 is looked at; the other bits of the word are written as zero.
void LayoutLegend(auto& io, bool& showLegend) {
  int flags = showLegend ? kLegendBit : 0;
  io.Word(flags);
  showLegend = (flags & kLegendBit) != 0;
}

// The bytes before each run of four belong to no field; `spare` carries them.
void LayoutArea(auto& io, BookLyt& book, std::array<uint8_t, 2>& spare) {
  io.Byte(spare[0]);
  for (FldNum& field : book.fields) io.ByteOrNone(field);
  io.Byte(spare[1]);
  for (int& lines : book.lines) io.ByteOrNone(lines);
}

void LayoutArea(auto& io, CalViewLyt& calendar) {
  io.Word(calendar.startTime);
  io.Word(calendar.dateFld);
  io.Word(calendar.startTimeFld);
  io.Word(calendar.endTimeFld);
  io.Word(calendar.colorTemplate);
  io.Word(calendar.timeScale);
  io.Word(calendar.mode);
  LayoutLegend(io, calendar.showLegend);
}

void LayoutArea(auto& io, GanttLyt& gantt) {
  io.Word(gantt.startFld);
  io.Word(gantt.endFld);
  io.Word(gantt.colorTemplate);
  io.Word(gantt.scale);
  LayoutLegend(io, gantt.showLegend);
}

// Gives the values as stored. The public getters that call this must bring them into range before
// handing them out.
template <typename Lyt>
Lyt ReadArea(const ViewRec& view, auto&... rest) {
  Lyt layout;
  RecordReader reader(view.layoutArea);
  LayoutArea(reader, layout, rest...);
  return layout;
}

// Takes the layout by value because LayoutArea() needs a modifiable object even for writing. Only
// the leading bytes that the layout covers are replaced, and the rest of the area stays as it was.
void WriteArea(ViewRec& view, auto layout, auto&... rest) {
  Bytes bytes;
  RecordWriter writer(bytes);
  LayoutArea(writer, layout, rest...);
  std::ranges::copy(bytes, view.layoutArea.begin());
}

void CheckFld(FldNum& field) {
  if (field < kNameFld || field >= kFldSlots) field = kNone;
}

}  // namespace

RptLyt ViewRec::Report() const {
  // An area that cannot be decoded gives the default report layout.
  return DecodeRecord<RptLyt>(layoutArea).value_or(RptLyt{});
}

BookLyt ViewRec::Book() const {
  std::array<uint8_t, 2> spare{};
  BookLyt book = ReadArea<BookLyt>(*this, spare);
  for (int i = 0; i < kBookFlds; ++i) {
    CheckFld(book.fields[i]);
    // A field in use needs at least one line, so a stored 0, or 255 read as -1, becomes 1. Slots
    // without a field keep their number.
    if (book.fields[i] != kNone) book.lines[i] = std::max(book.lines[i], 1);
  }
  return book;
}

// Each unusable value is replaced on its own, from a default layout where one is needed, so one
// bad word does not cost the other settings.
CalViewLyt ViewRec::Calendar() const {
  const CalViewLyt usual;
  CalViewLyt calendar = ReadArea<CalViewLyt>(*this);
  CheckFld(calendar.dateFld);
  CheckFld(calendar.startTimeFld);
  CheckFld(calendar.endTimeFld);
  calendar.colorTemplate = std::max(calendar.colorTemplate, kNone);
  if (calendar.startTime < 0 || calendar.startTime >= kMinutesPerDay) {
    calendar.startTime = usual.startTime;
  }
  if (!std::ranges::count(kCalTimeScales, calendar.timeScale)) calendar.timeScale = usual.timeScale;
  if (calendar.mode < CalMode::kDay || calendar.mode > CalMode::kMonth) calendar.mode = usual.mode;
  return calendar;
}

GanttLyt ViewRec::Gantt() const {
  GanttLyt gantt = ReadArea<GanttLyt>(*this);
  CheckFld(gantt.startFld);
  CheckFld(gantt.endFld);
  gantt.colorTemplate = std::max(gantt.colorTemplate, kNone);
  if (gantt.scale < GanttScale::kDay || gantt.scale > GanttScale::kAuto) {
    // An unknown scale falls back to automatic.
    gantt.scale = GanttScale::kAuto;
  }
  return gantt;
}

void ViewRec::SetLayout(const RptLyt& layout) {
  std::ranges::copy(EncodeRecord(layout), layoutArea.begin());
}

void ViewRec::SetLayout(const BookLyt& layout) {
  std::array<uint8_t, 2> spare{};
  // Fetches the two spare bytes before the area is overwritten; without this they would be stored
  // as zero.
  ReadArea<BookLyt>(*this, spare);
  WriteArea(*this, layout, spare);
}

void ViewRec::SetLayout(const CalViewLyt& layout) {
  WriteArea(*this, layout);
}

void ViewRec::SetLayout(const GanttLyt& layout) {
  WriteArea(*this, layout);
}

int ViewRec::ColorTemplate() const {
  if (type == ViewType::kCalendar) return Calendar().colorTemplate;
  return type == ViewType::kGantt ? Gantt().colorTemplate : kNone;
}

void ViewRec::SetColorTemplate(int colorTemplate) {
  // Decodes the whole layout, changes one member and encodes it again, so repairs made by the
  // getter are stored too. The layout's type selects the SetLayout() overload. Views of other
  // types are left unchanged.
  const auto store = [&](auto layout) {
    layout.colorTemplate = colorTemplate;
    SetLayout(layout);
  };
  if (type == ViewType::kCalendar) store(Calendar());
  if (type == ViewType::kGantt) store(Gantt());
}

void Layout(RecordReader& io, ViewRec& view) {
  LayoutView(io, view);
  if (view.type != ViewType::kBook && view.type != ViewType::kCalendar &&
      view.type != ViewType::kGantt) {
    // An unknown type is shown as a report, whose decoding tolerates arbitrary values.
    view.type = ViewType::kReport;
  }
  // The name becomes part of a path, and must not lead out of the icon directories.
  if (view.iconFile.find_first_of("/\\") != std::string::npos) view.iconFile.clear();
  // A sort key with an unusable field is kept in its place but names no field.
  for (ViewSortKey& key : view.sortKeys) CheckFld(key.field);
}

void Layout(RecordWriter& io, ViewRec& view) {
  LayoutView(io, view);
}

}  // namespace vantrell
