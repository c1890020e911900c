// A Calendar and a Gantt chart of a full category in the running program, coloured by a connection
// and with the legend shown. Each figure includes painting the window.
#include "bench/view_opening.h"
#include "engine/builder.h"
#include "engine/schema/fields.h"
#include "engine/values/date_text.h"
#include "engine/values/time_of_day.h"
#include "views/store/color_store.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

constexpr int kOwners = 10;
constexpr int kDays = 400;  // Twenty items on each, around today.
// With 5, steps 0 to 4 go forth, 5 to 9 go back, and step 10 goes forth again.
constexpr int kStepsEachWay = 5;

// The base class starts the program before events_ builds its class, and both are done before the
// constructor's body runs. The body saves the colour template that Save later finds by name.
class RunningSchedule : StartedProgram {
 public:
  RunningSchedule() {
    const ClassNum owners = BuildClass("Owners");
    BuildLink(events_, "Owner", owners, "Owns");
    // Seen from an event, the connection is a field named after the link and the category at its
    // other end.
    ColorTmpl tmpl = NewColorTmpl(events_, FindFldByName(events_, "Owner Owners"));
    tmpl.name = "Owners";
    for (int n = 0; n < kOwners; ++n) {
      const ObjNum owner = BuildObj(owners, std::to_string(n));
      // The template may have fewer slots than there are owners; owners beyond the last slot get
      // no colour of their own.
      if (n < kColorItemSlots) tmpl.slots[n].value = owner;
    }
    Require(AddColorTmpl(tmpl) == ColorSave::kSaved, "saving the template");
    // Comes after the owners, since each event names its owner as it is built.
    for (int n = 0; n < kMaxObjs; ++n) AddEvent(n);
  }

  ViewNum SaveCalendar(CalMode mode) const {
    const ViewRec view = NewView(ViewType::kCalendar);
    CalViewLyt layout = view.Calendar();
    layout.mode = mode;
    return Save(view, layout);
  }

  ViewNum SaveGantt(GanttScale scale) const {
    const ViewRec view = NewView(ViewType::kGantt);
    GanttLyt layout = view.Gantt();
    layout.scale = scale;
    return Save(view, layout);
  }

 private:
  void AddEvent(int n) const {
    // 7 and 400 share no factor, so 400 items in a row fall on 400 different days, from 200 before
    // today to 199 after. Item 0 is at -200, item 57 at +199 and item 58 at -194.
    const DayNum day = GetToday() + n * 7 % kDays - kDays / 2;
    // Half-hour steps from 6:00 (12 * 30 = 360 minutes) to 20:00 (40 * 30 = 1200). The latest
    // event ends at 21:30, so none runs past midnight.
    const MinOfDay start = (12 + n % 29) * 30;
    // Events last up to 29 days beyond their first. Three items in a row share an owner: items 0
    // to 2 belong to owner 0, items 3 to 5 to owner 1, and item 30 is back at owner 0.
    const ObjNum item = BuildObj(events_, "Event " + std::to_string(n),
                                 {{"Date to start", FormatDate(day)},
                                  {"Date to end", FormatDate(day + n % 30)},
                                  {"Time to start", FormatTime(start)},
                                  {"Time to end", FormatTime(start + 90)},
                                  {"Owner Owners", std::to_string(n / 3 % kOwners)}});
    Require(item != kNone, "adding an item");
  }

  ViewRec NewView(ViewType type) const {
    // Throws if the result holds something other than a view, so nothing is measured on a failed
    // default.
    return std::get<ViewRec>(MakeDefaultViewRec(type, {events_}));
  }

  // Works for any layout type that has a colour template and a legend; the changed copy is put
  // back into the view before it is saved.
  static ViewNum Save(ViewRec view, auto layout) {
    layout.colorTemplate = FindColorTmpl("Owners");
    layout.showLegend = true;
    view.name = "Measured";
    view.SetLayout(layout);
    return AddViewRec(view);
  }

  const ClassNum events_ = BuildClass("Events", {{"Date to start", FldType::kDate},
                                                 {"Date to end", FldType::kDate},
                                                 {"Time to start", FldType::kTime},
                                                 {"Time to end", FldType::kTime}});
};

// A few steps one way and as many back, so that every step has something new to show.
void MeasureSteps(benchmark::State& state, ViewNum slot, ui::KeyDown forth, ui::KeyDown back) {
  ChildSlot& child = OpenAndPaint(slot);
  int step = 0;
  for (auto _ : state) {
    SendToChild(child, step++ / kStepsEachWay % 2 == 0 ? forth : back);
    ui::PumpMessages();
  }
}

void OpenCalendar(benchmark::State& state) {
  const RunningSchedule schedule;
  MeasureOpening(state, schedule.SaveCalendar(CalMode::kMonth));
}

void StepCalendar(benchmark::State& state, CalMode mode) {
  const RunningSchedule schedule;
  MeasureSteps(state, schedule.SaveCalendar(mode), {ui::Key::kRight, ui::kCtrl},
               {ui::Key::kLeft, ui::kCtrl});
}

void OpenGantt(benchmark::State& state) {
  const RunningSchedule schedule;
  MeasureOpening(state, schedule.SaveGantt(GanttScale::kAuto));
}

void ScrollGanttPage(benchmark::State& state) {
  const RunningSchedule schedule;
  MeasureSteps(state, schedule.SaveGantt(GanttScale::kDay), {ui::Key::kPageDown},
               {ui::Key::kPageUp});
}

// The fixed count keeps the library from running the function again and again to find one, which
// would fill the category each time. Fifty steps make five full rounds of ten, so stepping ends
// where it began.
void InRealTime(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(OpenCalendar)->Apply(InRealTime);
BENCHMARK_CAPTURE(StepCalendar, Day, CalMode::kDay)->Apply(InRealTime);
BENCHMARK_CAPTURE(StepCalendar, Week, CalMode::kWeek)->Apply(InRealTime);
BENCHMARK_CAPTURE(StepCalendar, Month, CalMode::kMonth)->Apply(InRealTime);
BENCHMARK(OpenGantt)->Apply(InRealTime);
BENCHMARK(ScrollGanttPage)->Apply(InRealTime);

}  // namespace
}  // namespace vantrell
