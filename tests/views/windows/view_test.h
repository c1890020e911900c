// The fixture of the view windows' tests: a few people and the firms that they work for.
#pragma once

#include <gmock/gmock.h>

#include "engine/builder.h"
#include "engine/items/obj_names.h"
#include "resources/dialogs/views.h"
#include "shell/child_windows.h"
#include "tests/driver/app_test.h"
#include "views/window/open_view.h"

namespace vantrell {

class ViewTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    firms = BuildClass("Firms", {{.name = "Town", .maxLength = 20}});
    people = BuildClass("People", {{.name = "City", .maxLength = 16},
                                   {"Phone", FldType::kTelephone},
                                   {"Age", FldType::kNumber},
                                   {"Member", FldType::kCheckBox},
                                   {"Lunch", FldType::kTime},
                                   RadioGroup("Kind", {"Friend", "Client"})});
    employer = BuildLink(people, "Works for", firms, "Employs");
    BuildObj(firms, "Acme", {{"Town", "Leeds"}});
    BuildObj(firms, "Zenith", {{"Town", "York"}});
    BuildObj(people, "Baker, Ann",
             {{"City", "Oslo"}, {"Age", "41"}, {"Phone", "5551234"}, {"Works for Firms", "Acme"}});
    BuildObj(people, "Brown, Bob",
             {{"City", "Bern"}, {"Age", "30"}, {"Member", "Yes"}, {"Lunch", "12:30 PM"}});
    BuildObj(people, "Moss, Cy",
             {{"City", "Rome"}, {"Age", "25"}, {"Kind", "Client"}, {"Works for Firms", "Zenith"}});
  }

  ChildSlot& Open(ViewType type, ClassNum category) {
    ChildSlot* child = OpenNewView(type, {category}, ReportStyle::kAllFields);
    Settle();
    return *child;
  }

  static const ui::Pane& Pane() { return ActiveChild()->client; }
  std::vector<std::string> Texts() { return user.PaintedTexts(Pane()); }
  ui::Point At(const std::string& text) { return user.Find(Pane(), text); }

  // The people who are on show, by their first letters after the comma.
  std::string Shown() {
    std::string initials;
    for (const std::string& text : Texts()) {
      const size_t comma = text.find(", ");
      if (comma != text.npos) initials += text[comma + 2];
    }
    return initials;
  }

  static std::string Selected() {
    return GetObjName(ActiveChild()->Category(), QueryChildState(*ActiveChild()).item);
  }

  // Fills a dialog that names a view and clicks Save; `then` answers what that brings up.
  static Script SavesAs(std::string name, auto... then) {
    return [=](UserDialog dlg) {
      dlg.Type(res::name_view::kName, name);
      dlg.Click("Save", then...);
    };
  }

  ClassNum firms = kNone;
  ClassNum people = kNone;
  LinkNum employer = kNone;
};

}  // namespace vantrell
