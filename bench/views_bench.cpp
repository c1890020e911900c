// A Report of a full category in the running program: 20 columns, one of them a connection,
// sorted by a text. Each figure includes painting the window.
#include "bench/sample_class.h"
#include "bench/view_opening.h"
#include "engine/builder.h"
#include "engine/items/link_sets.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

constexpr int kColumns = 20;
constexpr int kOwners = 100;

class RunningReport {
 public:
  // The program has already started when this body runs, since program_ is a member. The sample is
  // therefore optional: declared first to be destroyed last, yet filled only now. The owners must
  // come before the view, whose default layout is made from the category's fields.
  RunningReport() {
    category = sample_.emplace(kMaxObjs).category;
    AddOwners();
    SaveView();
    ui::PumpMessages();
  }

  ViewNum slot() const { return slot_; }

  ClassNum category = kNone;

 private:
  void AddOwners() const {
    const ClassNum owners = BuildClass("Owners");
    const LinkNum link = BuildLink(category, "Owned by", owners, "Owns");
    for (int n = 0; n < kOwners; ++n) BuildObj(owners, "Owner " + std::to_string(n));
    // Deals the items out in turn: item 250 goes to owner 50. This counts on items and owners
    // being numbered from 0 without gaps, as in newly built categories.
    for (ObjNum item = 0; item < kMaxObjs; ++item) {
      Require(ConnectObjs(link, item, item % kOwners), "connecting an item");
    }
  }

  // Narrow columns of one line, so that the window shows as many cells as it can.
  void SaveView() {
    auto view = std::get<ViewRec>(
        MakeDefaultViewRec(ViewType::kReport, {category}, ReportStyle::kAllFields));
    RptLyt layout = view.Report();
    // Brings the last column, the connection, forward to second place; otherwise the cut to
    // kColumns could drop it.
    layout.cols[1] = layout.cols.back();
    layout.cols.resize(kColumns);
    for (RptCol& col : layout.cols) {
      col.width = 8;
      col.height = 1;
    }
    view.name = "Measured";
    // The second text, "Text 1", the one with few different values. FollowChangedItem() edits this
    // same field.
    view.sortKeys[0].field = kFirstUserFld + 1;
    view.SetLayout(layout);
    slot_ = AddViewRec(view);
  }

  std::optional<SampleClass> sample_;  // Outlives the program's windows.
  const StartedProgram program_;
  ViewNum slot_ = kNone;
};

void OpenReport(benchmark::State& state) {
  const RunningReport report;
  MeasureOpening(state, report.slot());
}

void ScrollReportPage(benchmark::State& state) {
  const RunningReport report;
  ChildSlot& child = OpenAndPaint(report.slot());
  for (auto _ : state) {
    const ui::ScrollState bar = child.client.Scroll(ui::Axis::kVertical);
    // Pages down until the bar is at its end, then jumps back to the top, so that no round presses
    // a key that cannot scroll.
    SendToChild(child,
                ui::KeyDown{bar.position < bar.maximum ? ui::Key::kPageDown : ui::Key::kHome});
    ui::PumpMessages();
  }
}

void FollowChangedItem(benchmark::State& state) {
  const RunningReport report;
  OpenAndPaint(report.slot());
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const ObjNum item = ++round % kMaxObjs;
    // Changes the sort key, so the item may have to move in the report: round 1 writes "b", round
    // 26 writes "a". The edit itself is not timed, just the message and the repainting.
    EditObj(report.category, item, {{"Text 1", std::string(1, 'a' + round % 26)}});
    state.ResumeTiming();
    BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, report.category, item});
    ui::PumpMessages();
  }
}

// A fixed count also keeps the library from calling the function repeatedly to find one, with the
// costly setup each time.
BENCHMARK(OpenReport)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollReportPage)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FollowChangedItem)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell
