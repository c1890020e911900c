// The views. Each takes into its own record the settings that lay in other files.
#include <set>

#include "converter/core/phases/phases.h"
#include "engine/records/color_tmpl.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

// Builds data.views from the old view records and then from reports that no view used. ViewBuilder
// adds one entry for each old view, fills it from the settings, preferences and reports that
// earlier phases left in data, and notes which reports it used. Layouts of books, calendars and
// Gantt charts go straight into the view, while report layouts stay beside it until ConvViewRecs
// enters their fonts. The old views must all be done before the first leftover report.
constexpr int kMaxReports = 100;
constexpr size_t kMaxReportViewName = 16;
constexpr RptDistance kListSpacing{4};

// The name, the field that tells namesakes apart, and the field that the list showed.
MidReportRec ListViewToReport(const ClassRec& owner, FldNum listFld) {
  MidReportRec report{.layout = {.hSpacing = kListSpacing, .vSpacing = kListSpacing},
                      .sortKeys = {{{.field = kNameFld}}}};
  for (uint8_t style = 0; PredReportFont & font : report.fonts) font.style = style++;
  const FldNum clarifyFld = owner.entry.clarifyField;
  // If the clarifying field is also the list field it appears once, in the last place: with 12 for
  // both, the columns are the name and field 12. A kNone is dropped below.
  for (const FldNum field : {kNameFld, clarifyFld == listFld ? kNone : clarifyFld, listFld}) {
    if (field >= kNameFld) report.layout.cols.push_back(NewReportCol(owner.fields, field));
  }
  return report;
}

void FillBookViewArea(ViewRec& view, const PredClassRec& owner) {
  const auto& fields = owner.header.viewFlds;
  for (size_t place = 0; place < fields.size(); ++place) {
    // The first half of the area holds field numbers and the second their line counts: with four
    // fields, the one at place 1 has its lines at place 5.
    view.layoutArea[place] = fields[place];
    view.layoutArea[fields.size() + place] = owner.Field(fields[place]).lines;
  }
}

class ViewBuilder {
 public:
  ViewBuilder(Conversion& conv, ConvData& data, std::vector<ColorTmpl> templates)
      : conv_(conv), data_(data), templates_(std::move(templates)) {}

  // Free records count too. ConvOneView and ViewFromReport add an entry without checking, so the
  // caller has to ask first.
  bool IsFull() const { return data_.views.size() == kMaxViews; }

  // A view of a kind that Vantrell lacks leaves a free record.
  bool ConvOneView(const PredViewRec& old) {
    // The entry is added before the old view is looked at, so a skipped view keeps its place. The
    // reference holds only until the next entry is added.
    MidViewRec& made = data_.views.emplace_back();
    if (!IsLive(old.name) || old.type == PredViewType::kUnset ||
        old.type == PredViewType::kDiagram) {
      return true;
    }
    ViewRec& view = made.view;
    // The filter carries the category, so it must be set before view.category() is used below.
    view = {.name = old.name, .iconLabel = old.iconLabel, .filter = WithoutLeftovers(old.filter)};
    view.Set(kViewOnBar, old.onBar);
    view.Set(kViewOnMenu, old.onMenu);
    view.Set(kViewAutoStart, old.autoStart);

    const PredClassRec& owner = data_.pred.Class(view.category());
    switch (old.type) {
      case PredViewType::kBook:
        view.type = ViewType::kBook;
        FillBookViewArea(view, owner);
        return true;
      case PredViewType::kCalendar: return FillCalViewArea(view);
      case PredViewType::kGantt: return FillGanttViewArea(view);
      case PredViewType::kReport:
        // This keeps ViewFromReport from making a second view of the same report. Several old
        // views may share a report, as each gets its own copy.
        usedReports_.insert(old.report);
        SetReport(made, data_.reports[old.report]);
        return true;
      default:
        SetReport(made, ListViewToReport(data_.classes[view.category()], owner.header.viewFlds[0]));
        return true;
    }
  }

  void ViewFromReport(int number) {
    const MidReportRec& report = data_.reports[number];
    // An empty name marks a report that was deleted in the old file.
    if (report.name.empty() || usedReports_.contains(number)) return;
    MidViewRec& made = data_.views.emplace_back();
    made.view = {.name = Left(report.name, kMaxReportViewName),
                 .filter = {.category = report.category}};
    SetReport(made, report);
  }

 private:
  static void SetReport(MidViewRec& made, const MidReportRec& report) {
    // The sort keys belong to the view itself; ConvReportArea later takes only the layout, the
    // fonts and the carried values from the report.
    made.view.sortKeys = report.sortKeys;
    made.report = report;
  }

  // The check passes over settings that are switched off, so these are not taken on trust.
  void KeepIfOfType(FldNum& field, const ViewRec& view, FldType type) const {
    if (!data_.pred.Class(view.category()).Field(field).Is(type)) field = kNone;
  }
  void KeepIfTemplate(int& number) const {
    // The range is tested before the name is read. With five templates, -1 and 5 both become
    // kNone, as does the number of a deleted template.
    if (number < 0 || number >= std::ssize(templates_) || !IsLive(templates_[number].name)) {
      number = kNone;
    }
  }

  bool FillCalViewArea(ViewRec& view) {
    // A settings file with too few records fails only when a calendar view needs the missing one.
    if (view.category() >= std::ssize(data_.calendarLyts)) {
      return conv_.Fail(kStrCannotRead, kCalendarFile);
    }
    // The layout is copied, since other views of the same category start from the same settings.
    CalViewLyt layout = data_.calendarLyts[view.category()];
    layout.startTime = data_.prefs.calendarStart;
    layout.timeScale = data_.prefs.calendarInterval;
    KeepIfOfType(layout.dateFld, view, FldType::kDate);
    KeepIfOfType(layout.startTimeFld, view, FldType::kTime);
    KeepIfOfType(layout.endTimeFld, view, FldType::kTime);
    KeepIfTemplate(layout.colorTemplate);
    view.type = ViewType::kCalendar;
    view.SetLayout(layout);
    return true;
  }

  bool FillGanttViewArea(ViewRec& view) {
    if (view.category() >= std::ssize(data_.ganttLyts)) {
      return conv_.Fail(kStrCannotRead, kGanttFile);
    }
    GanttLyt layout = data_.ganttLyts[view.category()];
    KeepIfOfType(layout.startFld, view, FldType::kDate);
    KeepIfOfType(layout.endFld, view, FldType::kDate);
    KeepIfTemplate(layout.colorTemplate);
    view.type = ViewType::kGantt;
    // The keys are set after the date fields are checked, so a field that was dropped is kNone
    // here as well.
    view.sortKeys = {{{layout.startFld}, {layout.endFld}, {kNameFld}}};
    view.SetLayout(layout);
    return true;
  }

  Conversion& conv_;
  ConvData& data_;
  std::vector<ColorTmpl> templates_;
  std::set<int> usedReports_;
};

}  // namespace

bool ConvViews(Conversion& conv, ConvData& data) {
  const auto views = conv.ReadTable<PredViewRec>(kViewFile);
  // The templates are read only if the views were, so the one test below covers both failures.
  auto templates = views ? conv.ReadTable<ColorTmpl>(kColorFile) : std::nullopt;
  if (!templates || !conv.KeepWholeRecords(kColorFile, ColorTmpl::kStoredSize)) return false;

  ViewBuilder builder(conv, data, std::move(*templates));
  for (const PredViewRec& old : *views) {
    if (!builder.IsFull() && !builder.ConvOneView(old)) return false;
  }
  // Only report numbers 0 to 99 can become views of their own; a later one comes over only through
  // an old view that uses it.
  const int reports = std::min<int>(data.reports.size(), kMaxReports);
  for (int number = 0; number < reports && !builder.IsFull(); ++number) {
    builder.ViewFromReport(number);
  }
  if (builder.IsFull()) conv.ReportConvError(kStrTooManyViews);
  return true;
}

}  // namespace vantrell::converter
