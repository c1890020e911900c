// The saved views and their colour templates.
#include "engine/schema/class_table.h"
#include "engine/settings/font_table.h"
#include "tutorial/tutorial.h"
#include "views/store/color_store.h"
#include "views/store/default_view.h"
#include "views/store/report_columns.h"
#include "views/store/view_store.h"

namespace vantrell::tutorial {
namespace {

// In tenths of a point, like kFontSize, so titles are 14 points high and the other text 9.
constexpr int kTitleFontSize = 140;
// In minutes from midnight: 480 is 8:00.
constexpr MinOfDay kDayStart = 8 * 60;

// Built-in icons.
constexpr int kIconCalendar = 4;
constexpr int kIconCompany = 9;
constexpr int kIconChecklist = 13;
constexpr int kIconCalculator = 15;

struct Column {
  std::string_view field;
  int width;
};

// `colors` are those of the radio group's buttons, in their order.
int AddColors(std::string name, ClassNum category, std::string_view group,
              const std::vector<PaletteColor>& colors) {
  // The template is tied to the radio group's field, so `group` must be a field of `category`.
  ColorTmpl tmpl = NewColorTmpl(category, FieldNamed(category, group));
  tmpl.name = std::move(name);
  // For the kinds of appointment, slot 0 becomes blue and slot 1 green. Slots past the end of the
  // list keep what NewColorTmpl gave them.
  for (size_t i = 0; i < colors.size(); ++i) tmpl.slots[i].color = colors[i];
  Require(AddColorTmpl(tmpl) == ColorSave::kSaved, tmpl.name);
  // AddColorTmpl gives only a status, so the number that a layout needs is looked up by the name
  // just saved.
  return FindColorTmpl(tmpl.name);
}

// MakeDefaultViewRec gives either a view or something else that stands for failure. The test has
// to come before std::get, which would throw on the other kind.
ViewRec NewView(ViewType type, std::string_view category) {
  auto made = MakeDefaultViewRec(type, {.category = CategoryNamed(category)});
  Require(std::holds_alternative<ViewRec>(made), category);
  return std::get<ViewRec>(made);
}

// Builds a report with one line of text to a column and totals under the fields that can be
// summed. The view is not stored until Save gets it.
ViewRec NewReport(std::string_view category, const std::vector<Column>& columns) {
  ViewRec view = NewView(ViewType::kReport, category);
  RptLyt layout = ClearReportLayout();
  const int face = GetDefaultFontIdx();
  layout.instances = 1;
  layout.labelsFont = {face, kFontSize, kFontBold};
  layout.titleFont = {face, kTitleFontSize, kFontBold};
  layout.cols.clear();
  for (const Column& column : columns) {
    RptCol col{.field = FieldNamed(view.category(), column.field), .font = {face, kFontSize}};
    const FldDesc& desc = GetFldDesc(view.category(), col.field);
    // Fills in the column from its field's description. The lines below then replace the width,
    // height and total, so they must stay after it.
    SetReportColDefaults(desc, col, layout);
    col.width = column.width;
    col.height = 1;
    col.total = IsSummedFld(desc);
    // Columns without a total keep the alignment from the defaults.
    if (col.total) col.align = RptAlign::kRight;
    layout.cols.push_back(col);
  }
  view.SetLayout(layout);
  return view;
}

// Replaces the view's keys as a whole. The second decides between items that are equal in the
// first, such as to-dos due on the same day.
void SortBy(ViewRec& view, std::string_view first, std::string_view second) {
  view.sortKeys = {{{FieldNamed(view.category(), first)}, {FieldNamed(view.category(), second)}}};
}

// Every view stands on the Views menu, and on the view bar if it has a label.
void Save(ViewRec view, const std::string& name, std::string barLabel = {},
          int icon = kDefaultViewIcon) {
  // The view came by value, so the names and flags set here do not reach the caller's copy, which
  // can be changed and saved again under another name.
  view.name = view.printTitle = name;
  view.Set(kViewOnMenu, true);
  view.Set(kViewOnBar, !barLabel.empty());
  view.iconLabel = std::move(barLabel);
  view.icon = icon;
  Require(AddViewRec(view) != kNone, name);
}

// The three calendars share one layout and one colour template, and differ in mode, name and icon.
void AddCalendars() {
  ViewRec view = NewView(ViewType::kCalendar, "Appointment");
  CalViewLyt layout = view.Calendar();
  layout.startTime = kDayStart;
  layout.showLegend = true;
  layout.colorTemplate =
      AddColors("Kind of Appointment", view.category(), "Kind", {kBlue, kGreen, kYellow, kMagenta});
  // Changes the shared layout and view, then returns a copy of the view for Save.
  const auto inMode = [&](CalMode mode) {
    layout.mode = mode;
    view.SetLayout(layout);
    return view;
  };
  Save(inMode(CalMode::kDay), "My Day");
  Save(inMode(CalMode::kMonth), "My Month", "Month", kIconCalendar);
  // Set only now, after the day and month views were copied and saved, so that the week view alone
  // has it. A calendar saved after this line would get it as well.
  view.Set(kViewAutoStart, true);
  Save(inMode(CalMode::kWeek), "My Week", "Calendar");
}

void AddAddressViews() {
  ViewRec book = NewView(ViewType::kBook, "Person");
  const auto field = [&](std::string_view name) { return FieldNamed(book.category(), name); };
  // Only fields that the Layout dialog offers, so that its OK keeps them; it offers no
  // connection, and the company stands on the person's form and in the phone list.
  book.SetLayout(
      BookLyt{{field("Title"), field("Work Phone"), field("Home Phone"), kNone}, {1, 1, 1, 0}});
  Save(book, "Address Book", "Addresses");

  Save(NewReport("Person",
                 {{"Name", 24}, {"Works For Company", 30}, {"Work Phone", 18}, {"Home Phone", 18}}),
       "Phone List");
  Save(NewReport("Company",
                 {{"Name", 26}, {"Relation", 10}, {"Phone", 16}, {"Street", 22}, {"City", 24}}),
       "Companies", "Companies", kIconCompany);

  // Saved without a label below, so this view is on the menu but not on the bar.
  ViewRec log = NewReport("Contact Log", {{"Date", 12}, {"Name", 34}, {"With Person", 24}});
  SortBy(log, "Date", "Name");
  Save(log, "Calls and Letters");
}

void AddToDoViews() {
  ViewRec view = NewReport("To-do", {{"Name", 32},
                                     {"Due Date", 11},
                                     {"Priority", 9},
                                     {"Part Of Project", 22},
                                     {"Concerns Person", 20}});
  SortBy(view, "Due Date", "Priority");
  // Keeps only the to-dos whose Completed box is not checked.
  view.filter.conds[0] = {.field = FieldNamed(view.category(), "Completed"),
                          .op = QualOp::kNotChecked};
  Save(view, "Open To-dos", "To-dos", kIconChecklist);
  // Only the test is turned round. Columns, sort keys and the filter's field stay as in the view
  // saved above.
  view.filter.conds[0].op = QualOp::kChecked;
  Save(view, "Finished To-dos");
}

void AddProjectViews() {
  // The bars run between the project's two dates. AddColors runs while the layout is being built,
  // so the colour template is stored before the view that refers to it.
  ViewRec chart = NewView(ViewType::kGantt, "Project");
  chart.SetLayout(GanttLyt{.startFld = FieldNamed(chart.category(), "Start Date"),
                           .endFld = FieldNamed(chart.category(), "End Date"),
                           .colorTemplate = AddColors("Project Status", chart.category(), "Status",
                                                      {kCyan, kGreen, kRed, kSilver}),
                           .showLegend = true});
  SortBy(chart, "Start Date", "End Date");
  Save(chart, "Project Plan", "Projects");

  Save(NewReport("Project", {{"Name", 24},
                             {"Status", 11},
                             {"Led By Person", 18},
                             {"Budget", 13},
                             {"Spent", 13},
                             {"Remaining", 13}}),
       "Project Budgets", "Budgets", kIconCalculator);
}

}  // namespace

// The categories and their fields must be in the database by now, since each is looked up by name
// and a missing one ends the build.
void AddViews() {
  AddCalendars();
  AddAddressViews();
  AddToDoViews();
  AddProjectViews();
}

}  // namespace vantrell::tutorial
