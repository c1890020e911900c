// Scripts, and the place where a modal dialog meets its script.
#include <QApplication>
#include <QDir>
#include <deque>

#include "platform/os/format.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/seams.h"
#include "tests/driver/user.h"
#include "tests/driver/widgets.h"

namespace vantrell {
namespace {

// The scripts of the innermost Expecting() only; those of the outer calls wait in its local
// variables.
std::deque<Script> expected;
Script unexpected;

std::string Describe(const UserDialog& dlg) {
  return Format("\"%s\": %s", dlg.Caption(), dlg.Message());
}

void ForceClosed(QWidget& dialog, const UserDialog& dlg) {
  // A dialog may stay visible after End(), and hiding it is the last resort.
  ui::Dialog(ui::PeerOf(&dialog)).End(ui::kDialogCancelled);
  if (dlg.IsOpen()) dialog.hide();
}

void RunScript(QWidget& dialog, const std::function<bool()>& hasEnded) {
  const auto peer = ui::PeerOf(&dialog);
  // Dialogs that the toolkit makes by itself have no peer yet, so one is attached to let the
  // script handle them as windows.
  const UserDialog dlg(ui::Window(peer ? peer : ui::Attach(&dialog)));
  dialog.activateWindow();
  Settle();
  // Settling can already have ended the dialog; then no script is used up.
  if (!hasEnded()) {
    if (expected.empty() && unexpected) {
      unexpected(dlg);
      Settle();
    } else if (expected.empty()) {
      ADD_FAILURE() << "unexpected dialog " << Describe(dlg);
    } else {
      Screenshot(dlg.window(), dlg.Caption());
      const Script script = std::move(expected.front());
      // The script leaves the queue before it runs, because it may open further dialogs that take
      // scripts of their own.
      expected.pop_front();
      script(dlg);
      Settle();
      if (!hasEnded()) ADD_FAILURE() << "the script left open " << Describe(dlg);
    }
    if (!hasEnded()) ForceClosed(dialog, dlg);
  }
  if (dialog.parentWidget()) dialog.parentWidget()->activateWindow();
}

}  // namespace

void InstallScriptRunner() {
  expected.clear();
  ui::TestSeams().runModal = RunScript;
}

void Settle() {
  constexpr int kRounds = 6;  // Enough for what is posted by what was posted.
  for (int round = 0; round < kRounds; ++round) ui::PumpMessages();
}

void Expecting(std::vector<Script> scripts, const std::function<void()>& action) {
  // Calls nest: while a script from {A, B} clicks with its own script C, the queue is {C}, and B
  // returns afterwards. A nested call without scripts therefore expects no dialog at all, even
  // while B waits.
  std::deque<Script> outer = std::exchange(expected, {scripts.begin(), scripts.end()});
  action();
  Settle();
  EXPECT_TRUE(expected.empty()) << expected.size() << " expected dialog(s) never came";
  expected = std::move(outer);
}

UnexpectedDialogs::UnexpectedDialogs(Script script) {
  unexpected = std::move(script);
}

UnexpectedDialogs::~UnexpectedDialogs() {
  unexpected = nullptr;
}

Script Box(std::string part, std::string button) {
  // The strings are captured by value, since the script runs after this function has returned.
  return [=](UserDialog box) {
    EXPECT_THAT(box.Message(), testing::HasSubstr(part));
    box.Click(button);
  };
}

Script InfoBox(int number) {
  return Box(Format("(INFO-%d)", number));
}

Script Clicks(std::string button) {
  return [=](UserDialog dlg) { dlg.Click(button); };
}

void Screenshot(const ui::Window& window, const std::string& name) {
  const QString directory = qEnvironmentVariable("VANTRELL_SCREENSHOTS");
  if (directory.isEmpty() || !window || !QDir().mkpath(directory)) return;
  Settle();
  // A slash would name a subfolder, so "Cut/Copy text" is saved as Cut-Copy_text.png. A later
  // window of the same name replaces the picture.
  const QString file = ui::ToQt(name).replace('/', '-').replace(' ', '_') + ".png";
  ui::WidgetOf(window)->grab().save(directory + '/' + file);
}

}  // namespace vantrell
