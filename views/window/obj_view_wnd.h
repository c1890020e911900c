// What Book and Report windows share beyond that: the title band, dialing and letters.
#pragma once

#include <vector>

#include "platform/ui/canvas.h"
#include "views/window/view_wnd.h"

namespace vantrell {

class ObjViewWnd : public ViewWnd {
 public:
  using ViewWnd::ViewWnd;
  bool Proc(const ChildMsg& message) override;

 protected:
  virtual std::vector<FldNum> ShownFlds() const = 0;

 private:
  bool RunCommand(CommandId id);
  std::vector<FldNum> PhoneFlds() const;
};

// The description of the filter, in a band that a rule two pixels high closes at its bottom.
void DrawViewTitle(ui::Canvas& canvas, const ui::Rect& band, const QualRec& filter,
                   const ui::Font& font);

}  // namespace vantrell
