#include "views/report/report_wnd.h"

#include "engine/schema/class_table.h"
#include "platform/os/match.h"
#include "resources/commands.h"
#include "shell/child_windows.h"
#include "shell/scrolling.h"
#include "views/report/add_report.h"
#include "views/report/field_summary.h"
#include "views/report/report_paint.h"
#include "views/store/report_columns.h"
#include "views/window/obj_view_wnd.h"

namespace vantrell {
namespace {

using enum ui::Axis;

constexpr int kScrollBarRoom = 24;
constexpr int kMaxScrollSteps = 32767;

class ReportWnd : public ObjViewWnd {
 public:
  using ObjViewWnd::ObjViewWnd;

  bool Proc(const ChildMsg& message) override {
    return Match(
               message, [&](const PIM_BUILDCHILD&) { Build(); },
               [&](const ui::Paint& paint) { Paint(paint); },
               [&](const ui::Resized&) { LayoutReportWnd(); },
               [&](const ui::Scrolled&) { pane().Invalidate(); },
               [&](const ui::KeyDown& key) { return OnKey(key); },
               [&](const ui::MouseDown& mouse) { OnMouseDown(mouse); },
               [&](const ui::DoubleClick& mouse) { OnDoubleClick(mouse); },
               [&](const PIM_COMMAND& command) {
                 if (command.id == kCmdFieldSummary) ShowFieldSummary(view(), items_.set);
                 return command.id == kCmdFieldSummary;
               }) ||
           ObjViewWnd::Proc(message);
  }

 private:
  // Across, the bar counts characters of the interface font; down, steps of scrollUnit_ pixels.
  ui::Point Scroll() const {
    return {pane().Scroll(kHorizontal).position * grid_.charWidth(),
            pane().Scroll(kVertical).position * scrollUnit_};
  }

  // Below the title band and the headings, to the foot of the window.
  int AreaHeight() const { return pane().ClientRect().bottom - grid_.area().y; }

  // A new window grows to show the whole report, as far as the work area allows, and then hides
  // the margin before the first cell when it scrolls across.
  void Build() {
    Load();
    if (!child_.IsOpen()) return;
    const ui::Size client = pane().ClientRect().Extent();
    const ui::Size needed{grid_.Extent().width + kScrollBarRoom,
                          grid_.Extent().height + kScrollBarRoom};
    ResizeChild(child_,
                {std::max(client.width, needed.width), std::max(client.height, needed.height)});
    LayoutReportWnd();
    if (pane().Scroll(kHorizontal).maximum > 0) ScrollViewArea(pane(), kHorizontal, 1);
  }

  void Arrange() override {
    grid_ = ReportGrid(view().Report(), items_.Count());
    LayoutReportWnd();
  }

  // Every load shows the report from its top left corner, the margin before the cells included,
  // with the first entry selected where it stands. Another entry that a reload keeps selected is
  // brought into view.
  void ArrangeLoaded(int index) override {
    for (const ui::Axis axis : {kHorizontal, kVertical}) ScrollViewArea(pane(), axis, 0);
    Arrange();
    if (index > 0) return Select(index);
    curIdx_ = index;
    pane().Invalidate();
  }

  // Each bar that appears takes room from the other axis, hence the second round. Down, a step
  // is a line of the interface font, doubled as often as it takes to keep the range to 32767.
  void LayoutReportWnd() {
    const int charWidth = grid_.charWidth();
    for (const ui::Axis axis : {kVertical, kHorizontal, kVertical}) {
      const ui::Rect client = pane().ClientRect();
      if (axis == kVertical) {
        const int beyond = grid_.Extent().height - client.bottom;
        scrollUnit_ = std::max(ui::ScreenMetrics().lineHeight, 1);
        while (beyond > 0 && (beyond - 1) / scrollUnit_ + 1 > kMaxScrollSteps) scrollUnit_ *= 2;
        const int steps = beyond > 0 ? (beyond - 1) / scrollUnit_ + 1 : 0;
        const int page = std::max(AreaHeight() / scrollUnit_, 1);
        SetScrollExtent(pane(), axis, steps + page, page, 1);
      } else {
        const int beyond = std::max(grid_.Extent().width - client.right, 0);
        const int page = std::max(client.right / charWidth, 1);
        SetScrollExtent(pane(), axis, (beyond + charWidth - 1) / charWidth + page, page, 1);
      }
    }
    pane().Invalidate();
  }

  // A cell that is not wholly in view comes to the top of the area, or to its foot when it came
  // from below and fits; across, its left edge comes to the area's left edge or its right edge to
  // the window's, in whole characters. A cell wider than the window thus shows its left part.
  void Select(int index) override {
    curIdx_ = index;
    pane().Invalidate();
    if (index == kNone) return;
    const ui::Rect cell = grid_.CellRect(index, grid_.area());
    const int height = AreaHeight();
    const int lineHeight = ui::ScreenMetrics().lineHeight;
    const int top = Scroll().y;
    if (cell.top < top || cell.bottom > top + height) {
      const bool toTop = cell.top < top || height < cell.Height() + lineHeight - 1;
      ScrollViewArea(pane(), kVertical,
                     toTop ? cell.top / scrollUnit_ : (cell.bottom - height - 1) / scrollUnit_ + 1);
    }
    const int charWidth = grid_.charWidth();
    const int width = pane().ClientRect().right - grid_.area().x;
    const int shown = Scroll().x;
    if (cell.left >= shown && cell.right <= shown + width) return;
    const bool toLeft = cell.left < shown || width < cell.Width() + charWidth - 1;
    ScrollViewArea(
        pane(), kHorizontal,
        toLeft ? cell.left / charWidth : (cell.right - width + charWidth - 1) / charWidth);
  }

  bool EditLayout() override { return ShowAddReportDlg(view()); }

  std::vector<FldNum> ShownFlds() const override {
    std::vector<FldNum> fields;
    for (const RptCol& col : grid_.layout().cols) fields.push_back(col.field);
    return fields;
  }

  void Paint(const ui::Paint& paint) const {
    PaintReport(paint, {view(), items_, grid_, pane().ClientRect(), Scroll(),
                        IsActive() ? curIdx_ : kNone});
  }

  // The entry that a key moves to, which may be the selected one; kNone for any other key.
  int TargetOf(ui::Key key) const {
    const int across = grid_.across();
    const int last = items_.Count() - 1;
    const int rows =
        std::max(1, (AreaHeight() + grid_.metrics().gap.height) / grid_.Pitch().height - 1);
    switch (key) {
      case ui::Key::kHome: return 0;
      case ui::Key::kEnd: return last;
      case ui::Key::kPageUp: return std::max(curIdx_ - rows * across, 0);
      case ui::Key::kPageDown: return std::min(curIdx_ + rows * across, last);
      case ui::Key::kUp: return curIdx_ >= across ? curIdx_ - across : curIdx_;
      case ui::Key::kDown: return curIdx_ + across <= last ? curIdx_ + across : curIdx_;
      case ui::Key::kLeft: return curIdx_ % across > 0 ? curIdx_ - 1 : kNone;
      case ui::Key::kRight:
        return (curIdx_ + 1) % across > 0 && curIdx_ < last ? curIdx_ + 1 : kNone;
      default: return kNone;
    }
  }

  bool OnKey(const ui::KeyDown& key) {
    if (key.Has(ui::kAlt)) return false;
    const int target = curIdx_ == kNone || key.Has(ui::kCtrl) ? kNone : TargetOf(key.key);
    if (target != kNone) {
      Select(target);
    } else if (key.typed != 0 && key.key != ui::Key::kSpace && !key.Has(ui::kCtrl)) {
      TypeAhead(key.typed);
    } else {
      return KeyToScroll(pane(), key);
    }
    return true;
  }

  void OnMouseDown(const ui::MouseEvent& mouse) {
    if (const FldNum field = grid_.LabelAt(mouse.at, Scroll()); field != kNone) {
      SetSortKeyByClick(field, mouse);
    } else if (const int index = grid_.EntryAt(mouse.at, Scroll()); index != kNone) {
      Select(index);
    }
  }

  void OnDoubleClick(const ui::MouseEvent& mouse) {
    if (mouse.button != ui::MouseButton::kLeft) return;
    if (mouse.at.y < grid_.titleBottom()) {
      RunLayoutCommand();
    } else if (grid_.EntryAt(mouse.at, Scroll()) == curIdx_) {
      OpenCurItem();
    }
  }

  void SetSortKeyByClick(FldNum field, const ui::MouseEvent& mouse) {
    ViewSortKey& key = view().sortKeys[mouse.button == ui::MouseButton::kLeft ? 0 : 1];
    const bool ascending = !mouse.Has(ui::kShift);
    if (key.field == field && !key.ascending && !ascending) return;
    if (!IsSortFld(GetFldDesc(category(), field))) return;
    key.field = field;
    key.ascending = ascending;
    ApplyChange(kChangedSortOrder);
  }

  ReportGrid grid_;
  int scrollUnit_ = 1;
};

}  // namespace

bool REPORTWNDPROC(ChildSlot& child, const ChildMsg& message) {
  return ViewWndProc<ReportWnd>(child, message);
}

}  // namespace vantrell
