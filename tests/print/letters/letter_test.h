// The fixture of the tests that make letters: three people, and a category to log letters in.
#pragma once

#include "engine/items/link_sets.h"
#include "engine/settings/prefs.h"
#include "print/letters/store/settings.h"
#include "print/letters/store/template_store.h"
#include "resources/dialogs/letters.h"
#include "tests/support/database.h"
#include "tests/views/windows/view_test.h"

namespace vantrell {

class LetterTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    log = Prefs.letterLogCategory = BuildClass("Letters", {{"File", FldType::kDataFile}});
    sentTo = BuildLink(log, "Sent to", people, "Got");
  }

  void AddTemplate(const std::string& text) { ASSERT_TRUE(AddTextLtrTmpl("Hello", people, text)); }

  // Chooses the first template; with a name, the letter is logged.
  static Script Chooses(std::string button, std::optional<std::string> logName) {
    return [=](UserDialog dlg) {
      dlg.Check(res::pick_letter::kLog, logName.has_value());
      if (logName) dlg.Type(res::pick_letter::kLogName, *logName);
      dlg.Click(button);
    };
  }

  struct Logged {
    Path file;
    int people = 0;
  };

  // Saves the Add Item window of the log.
  Logged SaveLogItem(const std::string& name) {
    EXPECT_EQ(ActiveChild()->kind, ChildKind::kAddItem);
    user.Press(ui::CharKey('S'), ui::kAlt);
    const ObjNum item = FindObjByName(log, name);
    return {TextOf(log, item, "File"), ReadQualBlock(sentTo, item).value_or(ObjSet()).Count()};
  }

  static size_t CountLoggedFiles() { return os::ListDirectory(ReadLtrPrefs().logDir)->size(); }

  ClassNum log = kNone;
  LinkNum sentTo = kNone;
};

}  // namespace vantrell
