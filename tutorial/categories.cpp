// The categories, the connections between them, and the preferences that name them.
#include "engine/builder.h"
#include "engine/schema/calendar_map.h"
#include "engine/schema/class_table.h"
#include "engine/settings/prefs.h"
#include "tutorial/tutorial.h"

namespace vantrell::tutorial {
namespace {

using enum FldType;

constexpr int kLineLength = 40;
constexpr int kNotesLength = 2000;

FldPlan Line(std::string name) {
  return {.name = std::move(name), .maxLength = kLineLength};
}

// Adds Notes as the last field of each category, builds it, then reads its entry back to set what
// BuildClass is not given. The flags replace those in the entry.
void AddCategory(const std::string& name, std::vector<FldPlan> fields, uint16_t flags = 0) {
  fields.push_back(LongText("Notes", kNotesLength));
  const ClassNum category = BuildClass(name, fields);
  ClassEntry entry = GetClassEntry(category);
  // Must come before the test below, which reads these flags. A category that allows duplicates
  // therefore needs a field called Date.
  entry.flags = flags;
  // Namesakes, such as the weekly meetings, are told apart by their dates.
  if (entry.Has(kClassAllowsDuplicates)) entry.clarifyField = FieldNamed(category, "Date");
  Require(category != kNone && WriteClassEntry(category, entry), name);
}

// Makes one link with a name for each end: a Person "Works For" a Company, which "Employs" the
// Person. Both categories are looked up by name, so both must already exist.
void Connect(std::string_view source, const std::string& name, std::string_view target,
             const std::string& reverseName) {
  Require(BuildLink(CategoryNamed(source), name, CategoryNamed(target), reverseName) != kNone,
          name);
}

}  // namespace

// Adds all the categories before the first connection, since a connection may point to any of
// them.
void AddCategories() {
  AddCategory("Person", {Line("Title"),
                         {"Work Phone", kTelephone},
                         {"Home Phone", kTelephone},
                         Line("Street"),
                         Line("City"),
                         {"Birthday", kDate, kFldMonthDayOnly},
                         {"Gets Newsletter", kCheckBox}});
  AddCategory("Company", {RadioGroup("Relation", {"Client", "Supplier", "Partner"}),
                          {"Phone", kTelephone},
                          Line("Street"),
                          Line("City")});
  AddCategory("Appointment",
              {{"Date", kDate, kFldMandatory | kFldRecurring},
               {"Start Time", kTime, kFldMandatory},
               {"End Time", kTime, kFldMandatory},
               RadioGroup("Kind", {"Meeting", "Site Visit", "Call", "Personal"}),
               Line("Place")},
              kClassAllowsDuplicates);
  AddCategory("To-do", {{"Due Date", kDate},
                        RadioGroup("Priority", {"High", "Medium", "Low"}),
                        {"Completed", kCheckBox}});
  // Remaining is worked out from the two fields named in brackets: a budget of 500 with 620 spent
  // gives -120, the kind of value the Budget Watch agent looks for.
  AddCategory("Project", {{"Start Date", kDate},
                          {"End Date", kDate},
                          RadioGroup("Status", {"Proposed", "Under Way", "Waiting", "Done"}),
                          {"Budget", kCurrency},
                          {"Spent", kCurrency},
                          Calculation("Remaining", "[Budget]-[Spent]")});
  // The 0 fills the place of the field flags, so that "today" lands in the member after them.
  AddCategory("Contact Log", {{"Date", kDate, 0, "today"}, {"Letter", kDataFile}},
              kClassAllowsDuplicates);

  Connect("Person", "Works For", "Company", "Employs");
  Connect("Appointment", "With", "Person", "Attends");
  Connect("Appointment", "About", "Project", "Subject Of");
  Connect("To-do", "Part Of", "Project", "Needs");
  Connect("To-do", "Concerns", "Person", "Named In");
  Connect("Project", "For", "Company", "Ordered");
  Connect("Project", "Led By", "Person", "Leads");
  // Appointment also has a link to Person called With; on the Person's side the two differ, as
  // "Attends" and "Noted In".
  Connect("Contact Log", "With", "Person", "Noted In");
}

// Runs after AddCategories, as it looks up Appointment and Contact Log by name.
void SetPreferences() {
  const ClassNum appointment = CategoryNamed("Appointment");
  // Keeps the other settings of a stored layout, and starts from the defaults if none can be read.
  // A layout that is not in force fails the check below before anything is saved.
  CalLyt calendar = ReadCalLyt(appointment).value_or(CalLyt());
  calendar.checksConflicts = true;
  Require(calendar.inForce && SaveCalLyt(appointment, calendar), "time conflicts");

  // Phone calls and letters share one log. The assignment changes only the preferences in memory;
  // SavePrefs stores them.
  Prefs.phoneLogCategory = Prefs.letterLogCategory = CategoryNamed("Contact Log");
  Require(SavePrefs(false), "preferences");
}

}  // namespace vantrell::tutorial
