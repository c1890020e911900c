/*
 * Drives the window in which a text template is written, from the Letter Templates dialog to the
 * stored file. The tests follow a text through saving, a failed save, the deletion of its template
 * while the window is open, and the limit on its length.
 */
#include "engine/schema/class_life.h"
#include "print/letters/store/letter_files.h"
#include "resources/dialogs/pickers.h"
#include "shell/main_window.h"
#include "tests/print/letters/letter_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using namespace res::letter_template;

class TemplateWindowTest : public LetterTest {
 protected:
  UserDialog OpenWindow(const std::string& button) {
    user.Menu("Tools", "Letter Templates...", Clicks(button));
    return Window();
  }

  // An unknown name makes value() throw, so a missing template fails the test instead of reading
  // as an empty text.
  static std::string StoredText(const std::string& name) {
    return FileContents(LtrTmplPath(GetLtrTmpl(FindLtrTmpl(name)).value().fileName));
  }
};

TEST_F(TemplateWindowTest, WritesATemplateWithFieldCodes) {
  const UserDialog window = OpenWindow("Add Text...");
  EXPECT_FALSE(window.Control(kCancel).IsShown());
  window.Pick(kCategory, "People");
  // Each refused save puts the focus where something is missing: what is typed next goes into the
  // name and then into the text, with no click between.
  window.Click("Save", InfoBox(338));
  user.Type("Hello");
  window.Click("Save", InfoBox(301));
  user.Type("Dear ");
  // A field that leads to another category opens a further list; the scripts in "then" answer it.
  const auto picks = [](std::string field, auto... then) -> Script {
    return [=](UserDialog dlg) { dlg.DoubleClick(res::select_field::kFields, field, then...); };
  };
  window.Click("Field...", picks("City"));
  user.Press(ui::Key::kEnter);
  // In the text, Tab puts in eight spaces and does not move the focus, as the stored text shows.
  user.Press(ui::Key::kTab);
  window.Click("Field...", picks("Works for", picks("Town")));
  Screenshot(PimMainWnd, "letter-template");
  // Cancel keeps the window and its text, so Save can still follow.
  user.Menu("Window", "Close All", Box("Hello", "Cancel"));
  window.Click("Save");

  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(StoredText("Hello"), "Dear (%City%)\r\n        (%Works for%%Firms%%Town%)");
  ASSERT_TRUE(DeleteClass(people));
  EXPECT_EQ(FindLtrTmpl("Hello"), kNone);
}

TEST_F(TemplateWindowTest, KeepsBothTextsWhenASaveFails) {
  AddTemplate("old");
  OpenWindow("Edit...");
  // Nothing has been changed, so the window closes without a question.
  user.Press(ui::Key::kEscape);
  EXPECT_EQ(OpenChildren().size(), 0);
  const UserDialog window = OpenWindow("Edit...");
  EXPECT_EQ(ui::FocusedWindow().Id(), kOk);
  // The template is already open, so no second window appears.
  OpenWindow("Edit...");
  EXPECT_EQ(OpenChildren().size(), 1);
  window.Type(kText, "new");
  {
    // Only writes to template files fail, and only inside this block, so the second try below can
    // succeed with the text still in the window.
    const FullDisk full("*PIM0*");
    user.Press(ui::Key::kEscape, 0, Box("Hello", "Yes"), InfoBox(624), InfoBox(633));
  }
  EXPECT_EQ(StoredText("Hello"), "old");
  user.Press(ui::Key::kEscape, 0, Box("Hello", "Yes"));
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(StoredText("Hello"), "new");
}

TEST_F(TemplateWindowTest, DoesNotOverwriteTheHeirOfADeletedTemplate) {
  AddTemplate("old");
  const UserDialog window = OpenWindow("Edit...");
  user.Menu("Tools", "Letter Templates...", [](UserDialog dlg) {
    dlg.Click("Delete", Box("Letter Template 'Hello'", "Yes"));
    dlg.Click("Edit...", InfoBox(500));
    dlg.Click("OK");
  });
  // The new template takes the slot that the deletion freed, the one from which the open window
  // was loaded.
  ASSERT_TRUE(AddTextLtrTmpl("Heir", people, "heir"));
  window.Type(kText, "new");
  window.Click("Save");
  EXPECT_EQ(StoredText("Heir"), "heir");
  // The window's text is stored again under its own name.
  EXPECT_EQ(StoredText("Hello"), "new");
}

TEST_F(TemplateWindowTest, TellsOfTheLimit) {
  AddTemplate("old");
  const UserDialog window = OpenWindow("Edit...");
  window.Control(kText).SetFocus();
  ui::SetClipboardText(std::string(20000, 'x'));
  user.Menu("Edit", "Paste", InfoBox(308));
  // Of the 20000 characters pasted, those that fit are kept.
  EXPECT_EQ(window.Text(kText).size(), 15999);
  window.Click("Cancel", Box("Hello", "No"));
}

}  // namespace
}  // namespace vantrell
