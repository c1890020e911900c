// The program's icon, with a ring of dots that turns while a conversion runs.
#pragma once

#include "platform/ui/application.h"

namespace vantrell::converter {

class Animation {
 public:
  explicit Animation(ui::Pane pane);

  void Start();
  void Stop();

 private:
  void DrawConvFrame(ui::Canvas& canvas) const;

  ui::Pane pane_;
  ui::Timer timer_;
  std::optional<int> frame_;  // Nothing while it stands still.
};

}  // namespace vantrell::converter
