// One detail form for each category, laid out on a grid of equal columns.
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "schema/forms/auto_layout.h"
#include "schema/forms/form_file.h"
#include "tutorial/tutorial.h"

namespace vantrell::tutorial {
namespace {

// In pixels. The gap leaves room for a face somewhat wider than the estimated one.
constexpr int kColumnPitch = 156;
// Taken off each cell's width once, since a wide cell also spans the gaps between its own columns.
constexpr int kColumnGap = 16;
constexpr int kRowGap = 10;
constexpr int kCheckBoxDrop = 21;  // Puts it beside its neighbours' values, not their labels.

const FormMetrics kMetrics;

// The number of lines matters for text-like and connection fields only. FitToCell leaves the
// height of the other types as InitCtlSize set it.
struct Cell {
  std::string_view field;
  int columns = 1;
  int lines = 1;
};
using Row = std::vector<Cell>;

// The union covers all parts of the field and not just its value, so a row's bottom clears the
// whole of it.
FormRect BoxOf(const FldTable& fields, const LytBody& body, FldNum field) {
  return GetFldUnionRect(CalcFldRect(fields, body, field, kMetrics));
}

// Expects x and y to hold the cell's corner already, because a check box is moved down from there.
void FitToCell(const FldTable& fields, LytBody& body, FldNum field, const Cell& cell) {
  LytCtl& ctl = body[field];
  // As many buttons to a row as the group has puts them all on one line.
  ctl.buttonsPerRow = std::ssize(ListRadioBtns(fields, field));
  InitCtlSize(fields, body, field, kMetrics);
  const FldType type = fields[field].type;
  // One column gives 156 - 16 = 140 pixels, two give 2 * 156 - 16 = 296.
  const int width = cell.columns * kColumnPitch - kColumnGap;
  if (type == FldType::kCheckBox) ctl.y += kMetrics.ToTenths(kCheckBoxDrop);
  if (type == FldType::kRadioGroup) ctl.size.width = kMetrics.ToTenths(width);
  if (!IsTextLikeType(type) && type != FldType::kConnection) return;
  // The width starts at the cell's number of pixels, as a count too large to fit, and falls by one
  // until the measured value box is no wider than the cell. Measuring this way follows the font,
  // so no character width is needed here.
  ctl.size = {width, cell.lines};
  while (CalcFldRect(fields, body, field, kMetrics).value.width > width) --ctl.size.width;
}

// Gives the bottom of the row.
int PlaceRow(ClassNum category, LytBody& body, const Row& row, int top) {
  const FldTable& fields = GetClassFlds(category);
  int left = kMetrics.Margin();
  int bottom = top;
  for (const Cell& cell : row) {
    const FldNum field = FieldNamed(category, cell.field);
    // DesignForm hid every field beforehand, so a field is seen only if a row names it.
    SetFldShown(fields, body, field, true);
    body[field].x = kMetrics.ToTenths(left);
    body[field].y = kMetrics.ToTenths(top);
    FitToCell(fields, body, field, cell);
    // After a cell of two columns the next one starts 312 pixels further on, 16 past the end of
    // the first.
    left += cell.columns * kColumnPitch;
    // The tallest field decides where the next row starts, so three lines of notes push it down
    // even beside a single-line date.
    bottom = std::max(bottom, BoxOf(fields, body, field).bottom());
  }
  return bottom;
}

// Starts from the standard layout, hides its fields, places the listed ones row by row, and has
// the form laid out again at the end.
DetailForm DesignForm(ClassNum category, std::string name, std::string description,
                      const std::vector<Row>& rows) {
  const FldTable& fields = GetClassFlds(category);
  DetailForm form = InitFormLayout(category, fields, GetDefaultFontIdx(), kMetrics);
  form.header.name = std::move(name);
  form.header.description = std::move(description);
  LytCtl& master = form.body.master();
  // Set before the rows are placed, as their fields are measured against this body.
  master.labelFont.size = master.valueFont.size = kFontSize;
  form.header.labelFont = master.labelFont;
  form.header.valueFont = master.valueFont;

  for (const FldNum field : ListFlds(fields)) form.body[field].shown = false;
  int bottom = 0;
  // The first row starts at 10 pixels, and each later one 10 below the bottom that PlaceRow gave
  // for the row before.
  for (const Row& row : rows) bottom = PlaceRow(category, form.body, row, bottom + kRowGap);
  // Comes after the rows, when the radio groups have their places and widths.
  PlaceRadioButtons(fields, form.body, kMetrics);
  RelayoutForm(fields, form, kMetrics);
  return form;
}

void AddForm(std::string_view categoryName, std::string name, std::string description,
             const std::vector<Row>& rows) {
  const ClassNum category = CategoryNamed(categoryName);
  DetailForm form = DesignForm(category, std::move(name), std::move(description), rows);
  form.header.flags = kFormAddDefault | kFormDetailDefault | kFormExpandsInPrint;
  // The name was moved into the form, so the error text has to take it from the header.
  Require(ReplaceForms(category, {&form, 1}), form.header.name);
}

}  // namespace

// In the braces stand the field, its columns and its lines, with 1 for what is left out. The rows
// fill four columns, 608 pixels, except the one for the budget, which fills three. Nothing checks
// the sum, so a fifth column would just make the form wider.
void AddForms() {
  AddForm("Person", "Address Card", "A person and all our dealings",
          {{{"Name", 2}, {"Title", 2}},
           {{"Works For Company", 2}, {"Work Phone"}, {"Home Phone"}},
           {{"Street", 2}, {"City", 2}},
           {{"Attends Appointment", 2, 4}, {"Named In To-do", 2, 4}},
           {{"Notes", 2, 3}, {"Birthday"}, {"Gets Newsletter"}}});
  AddForm("Company", "Company Card", "A company, its people and projects",
          {{{"Name", 3}, {"Phone"}},
           {{"Street", 2}, {"City", 2}},
           {{"Relation", 4}},
           {{"Employs Person", 2, 4}, {"Ordered Project", 2, 4}},
           {{"Notes", 4, 3}}});
  AddForm("Appointment", "Diary Entry", "When, where and with whom",
          {{{"Name", 2}, {"Place", 2}},
           {{"Date", 2}, {"Start Time"}, {"End Time"}},
           {{"Kind", 4}},
           {{"With Person", 2, 3}, {"About Project", 2, 3}},
           {{"Notes", 4, 3}}});
  AddForm("To-do", "Task Slip", "What is due, and when",
          {{{"Name", 2}, {"Due Date"}, {"Completed"}},
           {{"Priority", 4}},
           {{"Part Of Project", 2}, {"Concerns Person", 2}},
           {{"Notes", 4, 3}}});
  AddForm("Project", "Project Sheet", "Dates, money and open work",
          {{{"Name", 2}, {"Start Date"}, {"End Date"}},
           {{"For Company", 2}, {"Led By Person", 2}},
           {{"Status", 4}},
           {{"Budget"}, {"Spent"}, {"Remaining"}},
           {{"Needs To-do", 2, 4}, {"Subject Of Appointment", 2, 4}},
           {{"Notes", 4, 2}}});
  AddForm("Contact Log", "Log Entry", "A call made or a letter sent",
          {{{"Name", 2}, {"Date", 2}}, {{"With Person", 2}, {"Letter", 2}}, {{"Notes", 4, 4}}});
}

}  // namespace vantrell::tutorial
