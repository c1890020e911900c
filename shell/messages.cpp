/*
 * Builds the message boxes and sends them all through PIMMESSAGEBOX, which either defers a box or
 * logs and shows it. Functions that ask turn the index it returns into an answer, so the order of
 * the buttons carries the meaning.
 */
#include "shell/messages.h"

#include <utility>

#include "engine/audit.h"
#include "platform/os/program_state.h"
#include "resources/strings/common.h"
#include "resources/strings/shell.h"
#include "shell/dialogs.h"

namespace vantrell {
namespace {

DeferredBoxes::Defer deferBoxes;
const StateReset reset([] { deferBoxes = nullptr; });

}  // namespace

// Each object keeps the handler it replaces and puts it back at its end, so nested ones must end
// in reverse order of their making.
DeferredBoxes::DeferredBoxes(Defer defer) : outer_(std::exchange(deferBoxes, std::move(defer))) {}

DeferredBoxes::~DeferredBoxes() {
  deferBoxes = std::move(outer_);
}

int PIMMESSAGEBOX(ui::MessageBox box, int helpContext, int messageNumber) {
  // No buttons means OK alone, as filled in below. A deferred box gives 0, as if its one button
  // had been pressed, and writes nothing to the audit here.
  if (deferBoxes && box.buttons.size() <= 1) {
    deferBoxes(box, helpContext, messageNumber);
    return 0;
  }
  WriteAuditMsg(kStrAuditBoxStart);
  WriteAuditMsg(kStrAuditBoxText, box.text);
  if (box.caption.empty()) box.caption = kStrProductName;
  if (box.buttons.empty()) box.buttons = {kStrOkButton};
  // Named so that it lasts while the box is open.
  const HelpLevel level(helpContext, messageNumber);
  const int pressed = ui::ShowMessageBox(box);
  WriteAuditMsg(kStrAuditBoxEnd);
  return pressed;
}

void ShowNumberedMsg(int number, std::string_view text, ui::MessageBox::Sign sign) {
  const std::string numbered = Format("%s%s%d)", text, kStrInfoSuffix.text, number);
  PIMMESSAGEBOX({.text = numbered, .sign = sign}, kHelpNumberedMessage, number);
}

bool Passes(const Objection& objection) {
  if (objection) ShowPimMsg(objection->message, objection->argument);
  return !objection;
}

bool Passes(const Objection& objection, const ui::Dialog& dlg, ui::ControlId control) {
  return !objection || Refuse(dlg, control, objection->message, objection->argument);
}

Answer AskQuestion(std::string_view text, int helpContext, const QuestionStyle& style) {
  // The buttons stand in the order of Answer, so an index casts both ways: No is 1, as default and
  // as result.
  ui::MessageBox box{style.caption,
                     text,
                     style.sign,
                     {kStrYesButton, kStrNoButton},
                     static_cast<int>(style.defaultAnswer)};
  if (style.canCancel) box.buttons.push_back(kStrCancelButton);
  return static_cast<Answer>(PIMMESSAGEBOX(box, helpContext));
}

FlexAnswer ShowFlexMsgBox(std::string_view caption, std::string_view text, std::string_view first,
                          std::string_view second, ui::MessageBox::Sign sign) {
  ui::MessageBox box{caption, text, sign};
  std::vector<FlexAnswer> answers;
  const auto offer = [&](std::string_view button, FlexAnswer answer) {
    if (button.empty()) return;
    box.buttons.push_back(button);
    answers.push_back(answer);
  };
  offer(first, FlexAnswer::kFirst);
  offer(second, FlexAnswer::kSecond);
  offer(kStrCancelButton, FlexAnswer::kCancel);
  // With first empty the buttons are second and Cancel, so index 0 gives kSecond.
  return answers[PIMMESSAGEBOX(box, kHelpFlexBox)];
}

}  // namespace vantrell
