// What Calendar and Gantt windows share: a table that is read from the items, its colour coding
// with the legend, and a layout of date fields that must be complete before anything is shown.
#pragma once

#include "resources/text.h"
#include "views/color/legend_wnd.h"
#include "views/window/view_wnd.h"

namespace vantrell {

class ColorViewWnd : public ViewWnd {
 public:
  explicit ColorViewWnd(ChildSlot& child);

  bool Proc(const ChildMsg& message) override;

 protected:
  virtual const ColorCoding& colors() const = 0;
  virtual void BuildTable() = 0;
  virtual void UpdateTable(ObjNum item, int index) = 0;  // The index is kNone when it has left.
  virtual void ShowTable() = 0;                          // After either of the two.
  virtual Message FldsMissingMsg() const = 0;

  void Arrange() override;
  bool IsFollowingItem() const { return followed_ != kNone; }  // And not loading them all.
  LegendWnd& legend() { return legend_; }
  const LegendWnd& legend() const { return legend_; }

 private:
  bool CheckView() override;
  void FollowItem(Change change, ObjNum item) override;

  bool RunCommand(CommandId id);
  void FollowColorChange(const ChildMsg& message);
  void FollowConnectedItems(ClassNum changed);
  void ChooseTemplate();
  void UseTemplate(int number);
  void Recolor();
  void ToggleLegend();
  void RefreshLegend();

  LegendWnd legend_;
  ObjNum followed_ = kNone;
};

}  // namespace vantrell
