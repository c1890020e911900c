/*
 * Builds the definition that a view has before the user changes it. MakeDefaultViewRec() picks a
 * layout for the view type and, for charts and calendars, guesses from the field names which
 * fields begin and end an item. It returns a message instead when the category lacks the needed
 * fields. AddDefaultView() takes a finished report layout and stores it under a name made from the
 * category's.
 */
#include "views/store/default_view.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "platform/os/text.h"
#include "resources/messages/views.h"
#include "resources/strings/views.h"
#include "views/store/report_columns.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

// What the name of a field that begins or ends something is likely to contain.
struct NameHint {
  std::array<std::string_view, 2> words;
  std::string_view letters;
};
constexpr NameHint kStartHint{{"start", "begin"}, "sS"};
constexpr NameHint kEndHint{{"stop", "end"}, "eE"};

std::vector<FldNum> FindFieldsOfType(const FldTable& fields, FldType type) {
  std::vector<FldNum> found = ListFlds(fields);
  std::erase_if(found, [&](FldNum field) { return !fields[field].Is(type); });
  return found;
}

// The first candidate with one of the words, else the last with the letter, else the first.
FldNum GuessFld(const FldTable& fields, const std::vector<FldNum>& candidates,
                const NameHint& hint) {
  // There must be at least one candidate; MakeDefaultViewRec() turns away empty lists before it
  // gets here.
  FldNum guess = candidates.front();
  for (const FldNum field : candidates) {
    const std::string& name = fields[field].name;
    const auto inName = [&](std::string_view word) { return name.find(word) != name.npos; };
    // A whole word wins at once and is matched by case. For kStartHint and the fields "Visit",
    // "Start date" and "Due", no name contains "start" in small letters; "Visit" and then "Start
    // date" match by their letter, so the later one, "Start date", is returned.
    if (std::ranges::any_of(hint.words, inName)) return field;
    if (name.find_first_of(hint.letters) != name.npos) guess = field;
  }
  return guess;
}

void MakeReport(ViewRec& view, const FldTable& fields, ReportStyle style) {
  RptLyt layout = MakeDefaultReport(fields);
  // Keeps only the first column that MakeDefaultReport() made.
  if (style == ReportStyle::kNameOnly) layout.cols.resize(1);
  view.SetLayout(layout);
  view.sortKeys[0].field = kNameFld;
}

void MakeGantt(ViewRec& view, const FldTable& fields, const std::vector<FldNum>& dates) {
  // Both guesses draw on the same list, so a category with a single date field uses it for the
  // start and the end.
  const GanttLyt layout{GuessFld(fields, dates, kStartHint), GuessFld(fields, dates, kEndHint)};
  view.SetLayout(layout);
  // Items with the same start are ordered by their end, and then by name.
  view.sortKeys = {{{layout.startFld}, {layout.endFld}, {kNameFld}}};
}

}  // namespace

std::variant<ViewRec, Message> MakeDefaultViewRec(ViewType type, const QualRec& filter,
                                                  ReportStyle style) {
  ViewRec view;
  view.type = type;
  view.filter = filter;
  const FldTable& fields = GetClassFlds(filter.category);
  const std::vector<FldNum> dates = FindFieldsOfType(fields, FldType::kDate);
  const std::vector<FldNum> times = FindFieldsOfType(fields, FldType::kTime);
  switch (type) {
    case ViewType::kBook: view.SetLayout(BookLyt{}); break;
    case ViewType::kReport: MakeReport(view, fields, style); break;
    case ViewType::kGantt:
      // Must come before MakeGantt(), whose guesses need a date field to fall back on.
      if (dates.empty()) return kMsgNoDateField;
      MakeGantt(view, fields, dates);
      break;
    case ViewType::kCalendar:
      if (dates.empty()) return kMsgNoDateField;
      if (times.empty()) return kMsgNoTimeField;
      // The date is simply the first date field; only the two times are guessed from names.
      view.SetLayout(CalViewLyt{.dateFld = dates.front(),
                                .startTimeFld = GuessFld(fields, times, kStartHint),
                                .endTimeFld = GuessFld(fields, times, kEndHint)});
      break;
  }
  return view;
}

ViewNum AddDefaultView(ClassNum category, const RptLyt& layout) {
  const std::string& className = GetClassEntry(category).name;
  ViewRec view;
  // Trimmed after the cut, because cutting to kMaxViewName can leave a space at the end. The name
  // check below then compares exactly the name that would be stored.
  view.name = TrimTrailingSpace(Left(className + ' ' + kStrDefaultViewName.str(), kMaxViewName));
  if (FindViewByName(view.name) != kNone) return kNone;
  view.iconLabel = Left(className, kMaxIconLabel);
  view.sortKeys[0].field = kNameFld;
  view.SetLayout(layout);
  view.filter.category = category;
  return AddViewRec(view);
}

}  // namespace vantrell
