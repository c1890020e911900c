// The fixture of the Calendar's and the Gantt chart's tests. Today is Wednesday, 11 March 2026.
#pragma once

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/values/date_text.h"
#include "tests/views/windows/view_test.h"
#include "views/store/color_store.h"

namespace vantrell {

// Gives the derived tests a class of dated events linked to the firms of ViewTest. The order of
// fields and choices matters: tests reach Date and End Date by their position, and the choices of
// Kind decide the color slots.
class ScheduleTest : public ViewTest {
 protected:
  void SetUp() override {
    // Has to come first, because the link below is built to firms, which the base sets up.
    ViewTest::SetUp();
    events = BuildClass("Events", {{"Date", FldType::kDate},
                                   {"End Date", FldType::kDate},
                                   {"Start Time", FldType::kTime},
                                   {"End Time", FldType::kTime},
                                   {"Private", FldType::kCheckBox},
                                   RadioGroup("Kind", {"Meeting", "Call", "Travel", "Social"})});
    host = BuildLink(events, "Host", firms, "Hosts");
  }

  static std::string InDays(int days) { return FormatDate(GetToday() + days); }

  // Tells the open windows, as an item window would.
  ObjNum Add(const std::string& name, const std::vector<NamedText>& texts) const {
    const ObjNum item = BuildObj(events, name, texts);
    BroadcastPimMsg(PIM_ITEMCHANGED{Change::kAdded, events, item});
    return item;
  }

  ObjNum AddAt(const std::string& name, int days, const std::string& start,
               const std::string& end = {}, const std::string& kind = "Meeting") const {
    return Add(name,
               {{"Date", InDays(days)}, {"Start Time", start}, {"End Time", end}, {"Kind", kind}});
  }

  // The template is named after its field.
  void ColorBy(const std::string& field) {
    // The slots follow the choices of Kind, so Meeting gets palette entry 3, Call 14, Travel 4 and
    // Social 2.
    ColorTmpl tmpl = NewColorTmpl(events, FindFldByName(events, field));
    tmpl.name = field;
    for (int slot = 0; const int color : {3, 14, 4, 2}) tmpl.slots[slot++].color = color;
    ASSERT_EQ(AddColorTmpl(tmpl), ColorSave::kSaved);
    // Select is clicked without picking an entry, so this relies on the dialog starting on the new
    // template.
    user.Menu("Options", "Color Coding...", Clicks("Select"));
  }

  ClassNum events = kNone;
  LinkNum host = kNone;
};

}  // namespace vantrell
