// Item windows in the running program. Each figure includes painting.
#include <benchmark/benchmark.h>

#include "bench/running_program.h"
#include "detail/controls/link_picker.h"
#include "detail/item_windows.h"
#include "engine/builder.h"
#include "platform/os/format.h"
#include "shell/child_windows.h"

namespace vantrell {
namespace {

using enum FldType;

// One item with only a name, in a class that uses each user field slot.
ObjRef BuildItemOfAllFlds() {
  constexpr std::array kTypes{kText,      kNumber,   kDate,     kTime,      kCurrency,
                              kTelephone, kCheckBox, kDataFile, kExcelCell, kImage};
  std::vector<FldPlan> fields;
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    const std::string name = Format("Field %d", field);
    // Multiples of 12 become long texts and the rest go round the ten types by number: field 23
    // takes kTypes[3], a time, while field 24 is a long text and not kTypes[4].
    const bool isLongText = field % 12 == 0;
    fields.push_back(isLongText ? LongText(name) : FldPlan{name, kTypes[field % kTypes.size()]});
  }
  const ClassNum category = BuildClass("Wide", fields);
  return {category, BuildObj(category, "Item")};
}

ClassNum BuildFullClass() {
  const ClassNum category = BuildClass("Full");
  for (int n = 0; n < kMaxObjs; ++n) BuildObj(category, Format("Item %d", n));
  return category;
}

// The box is the parent of the returned list, and the caller must destroy it. Messages are pumped
// here so that the box is painted before anyone goes on.
ui::List OpenPicker(ClassNum category) {
  const ui::List list = OpenLinkBox({}, category, {}, [](const ObjSet&, const ui::KeyDown&) {});
  ui::PumpMessages();
  return list;
}

void OpenItemOf49Fields(benchmark::State& state) {
  const StartedProgram program;
  const ObjRef item = BuildItemOfAllFlds();
  for (auto _ : state) {
    ChildSlot* child = OpenObjDetailWnd(item);
    Require(child != nullptr, "opening the item");
    ui::PumpMessages();
    // Closing the window and handling the messages it leaves stay out of the figure, yet must
    // happen before the next pass opens the same item.
    state.PauseTiming();
    CloseChildWnd(*child);
    ui::PumpMessages();
    state.ResumeTiming();
  }
}

void OpenAndCloseFullPicker(benchmark::State& state) {
  const StartedProgram program;
  const ClassNum category = BuildFullClass();
  // Destroying the box is part of what is timed here.
  for (auto _ : state) OpenPicker(category).Parent().Destroy();
}

void ScrollFullPicker(benchmark::State& state) {
  constexpr int kPage = 15;
  const StartedProgram program;
  const ui::List list = OpenPicker(BuildFullClass());
  for (auto _ : state) {
    // The remainder keeps the selection inside the list, going round to the top after the last
    // item.
    list.Select((list.Selected() + kPage) % kMaxObjs);
    ui::PumpMessages();
  }
  list.Parent().Destroy();
}

BENCHMARK(OpenItemOf49Fields)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(OpenAndCloseFullPicker)->Unit(benchmark::kMillisecond)->Iterations(50);
// 500 steps of 15 move the selection 7500 rows in all.
BENCHMARK(ScrollFullPicker)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
}  // namespace vantrell
