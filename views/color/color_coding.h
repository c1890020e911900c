// Which colour each item of a Calendar or Gantt view takes, and what the colours stand for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/records/color_tmpl.h"
#include "engine/records/fld_desc.h"
#include "engine/records/view_rec.h"
#include "platform/ui/color.h"

namespace vantrell {

struct Legend {
  struct Entry {
    std::string text;
    ui::Color color;
  };

  std::string title;
  std::vector<Entry> entries;  // In slot order, without the slots that stand for nothing.
};

// An item's colour code is the slot of the template whose colour it takes. Without a template
// every item has code 0 and is blue.
class ColorCoding {
 public:
  ColorCoding() = default;
  // Reads the view's template. One that is missing or does not suit its field counts as none.
  explicit ColorCoding(const ViewRec& view);

  bool InUse() const { return tmpl_.field != kNone; }
  FldNum field() const { return tmpl_.field; }
  LinkNum link() const { return tmpl_.link; }  // kNone unless the field is a connection.

  // Nothing when the item's connections cannot be read.
  std::optional<int> CodeOf(ObjNum item) const;
  ui::Color ColorOf(int code) const;
  Legend MakeLegend() const;  // Empty without a template.

 private:
  int RadioCode(ObjNum item) const;
  std::optional<int> ConnectionCode(ObjNum item) const;
  std::string SlotText(int slot) const;

  ColorTmpl tmpl_;
  FldType type_ = FldType::kText;
};

}  // namespace vantrell
