// A detail form on the screen: the button pane, and below it the scrolling field pane with a
// label and a control for each field. Item windows and the arrangement editor both show one.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "detail/controls/fld_control.h"

namespace vantrell {

// A field's control has the field's number as its identifier, and so have Save and Cancel.
inline constexpr ui::ControlId kRecurringBoxId = 2200;
inline constexpr ui::ControlId kArrangeSurfaceId = 2201;  // Over the controls, in the arranger.

FldSet PlacedFlds(const FldTable& fields, const LytBody& body);
// The client size that shows all of a form without scrolling.
ui::Size FormClientSize(const FldTable& fields, const DetailForm& form);

class FormView {
 public:
  // Fills `parent`. The draft and the events must outlive the view.
  FormView(const ui::Pane& parent, ObjDraft& draft, const FldEvents& events);
  FormView(const FormView&) = delete;

  // Makes all field controls anew and scrolls to the top. `room` is left right of and below
  // the fields, in pixels; with room, the sheet also fills the pane.
  void SetForm(const DetailForm& form, ui::Size room = {});
  // The parent has another size.
  void FitToParent() const;

  const DetailForm& form() const { return form_; }
  const FormRects& rects() const { return rects_; }
  // Where the field controls lie: as large as the form, it moves inside the field pane.
  const ui::Pane& sheet() const { return sheet_; }
  const ui::Button& save() const { return save_; }
  const ui::Button& cancel() const { return cancel_; }
  const ui::Button& recurringBox() const { return recurringBox_; }  // Empty without such a date.

  // Null for a field that is not on the form.
  FldControl* Control(FldNum field) const;
  // In tab order; a radio group stands for its buttons.
  const std::vector<FldNum>& order() const { return order_; }

  // Draws the selection frame around a field's label, or with kNone around none.
  void FrameFld(FldNum field);
  void ScrollFldIntoView(FldNum field) const;
  // The page keys; false for other keys and when everything is in view.
  bool ScrollByKey(const ui::KeyDown& key) const;
  // Scrolls by lines of the fixed font, and gives how far the sheet moved under the pane.
  ui::Point ScrollByLines(ui::Axis axis, int lines) const;
  // The part of the sheet that is in view.
  ui::Rect ShownPart() const;

 private:
  void CreateObjWndButtons();
  void CreateObjWndFldCtls();
  bool CONTROLWNDPROC(const ui::Event& event) const;
  void SetObjPaneScrollBars() const;
  void ScrollObjPane() const;
  void PaintLabels(ui::Canvas& canvas, const ui::Rect& area) const;

  ObjDraft& draft_;
  const FldEvents& events_;
  DetailForm form_;
  FormRects rects_;
  ui::Size extent_;
  bool fillsPane_ = false;
  std::vector<FldNum> order_;
  std::map<FldNum, std::shared_ptr<FldControl>> controls_;
  FldNum framed_ = kNone;

  ui::Pane parent_;
  ui::Pane buttonPane_;
  ui::Pane fieldPane_;
  ui::Pane sheet_;  // As large as the form; it moves inside the field pane.
  ui::Button save_;
  ui::Button cancel_;
  ui::Button recurringBox_;
};

}  // namespace vantrell
