// The buttons of a Calendar window: steps by year, month and day, Today, and the three modes.
// Each button's control id is its command.
#pragma once

#include <functional>
#include <map>

#include "engine/records/view_rec.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "resources/command.h"
#include "views/calendar/cal_geometry.h"

namespace vantrell {

class NavStrip {
 public:
  NavStrip(const ui::Pane& parent, std::function<void(CommandId)> run);
  NavStrip(const NavStrip&) = delete;

  void Place(const CalGeometry& geometry) const;
  void ShowMode(CalMode mode) const;
  void ShowToday() const;
  // The words between the arrows, which are painted on the parent.
  static void PaintLabels(ui::Canvas& canvas, const CalGeometry& geometry);

 private:
  ui::Button Add(const ui::Pane& parent, const Command& command, CommandId onRightClick = 0);
  void Press(CommandId id) const;

  std::function<void(CommandId)> run_;
  std::map<CommandId, ui::Button> buttons_;
};

CommandId CalModeCmd(CalMode mode);

}  // namespace vantrell
