// Message boxes. Each takes the arguments of its text's pattern.
#pragma once

#include <functional>
#include <string_view>

#include "engine/refusal.h"
#include "platform/os/format.h"
#include "platform/ui/dialog.h"
#include "resources/text.h"

namespace vantrell {

enum class Answer { kYes, kNo, kCancel };

// Gives the index of the button that was pressed. An empty caption is the product's name. F1 in
// the box opens the topic of the message's number, where there is one, else of the context.
int PIMMESSAGEBOX(ui::MessageBox box, int helpContext, int messageNumber = 0);

void ShowNumberedMsg(int number, std::string_view text, ui::MessageBox::Sign sign);

// While one lives, a box that only tells (it has no button but OK) goes to `defer` in place of
// being shown, so that whatever waits for the work under way is not held until the user has read
// it. Whoever defers shows the box later through PIMMESSAGEBOX. Questions are still asked at once,
// and so is a box of a dialog that opens meanwhile: an empty `defer` shows every box.
class DeferredBoxes {
 public:
  using Defer = std::function<void(const ui::MessageBox& box, int helpContext, int messageNumber)>;

  explicit DeferredBoxes(Defer defer);
  DeferredBoxes(const DeferredBoxes&) = delete;
  ~DeferredBoxes();

 private:
  Defer outer_;
};

// The message with its number after it, as a warning or as plain information.
template <typename... Args>
void ShowPimMsg(const Message& message, const Args&... args) {
  ShowNumberedMsg(message.number, Format(message.text, args...), ui::MessageBox::kWarning);
}

template <typename... Args>
void ShowPimInfo(const Message& message, const Args&... args) {
  ShowNumberedMsg(message.number, Format(message.text, args...), ui::MessageBox::kInformation);
}

// Refuses what a control holds: shows the message, puts the focus there and gives false.
template <typename... Args>
bool Refuse(const ui::Dialog& dlg, ui::ControlId control, const Message& message,
            const Args&... args) {
  ShowPimMsg(message, args...);
  dlg.Focus(control);
  return false;
}

// Shows the objection, if there is one, and gives true if not. The second form also puts the
// focus on what is to be corrected.
bool Passes(const Objection& objection);
bool Passes(const Objection& objection, const ui::Dialog& dlg, ui::ControlId control);

struct QuestionStyle {
  bool canCancel = false;
  Answer defaultAnswer = Answer::kYes;
  ui::MessageBox::Sign sign = ui::MessageBox::kQuestion;
  std::string_view caption;
};

Answer AskQuestion(std::string_view text, int helpContext, const QuestionStyle& style = {});

template <typename... Args>
bool AskYesNo(const Question& question, const Args&... args) {
  return AskQuestion(Format(question.text, args...), question.helpContext) == Answer::kYes;
}

template <typename... Args>
bool AskYesNoDefNo(const Question& question, const Args&... args) {
  return AskQuestion(Format(question.text, args...), question.helpContext,
                     {.defaultAnswer = Answer::kNo}) == Answer::kYes;
}

template <typename... Args>
Answer AskYesNoCancel(const Question& question, const Args&... args) {
  return AskQuestion(Format(question.text, args...), question.helpContext, {.canCancel = true});
}

// A box with Cancel and up to two buttons of the caller's wording; an empty one is left out.
enum class FlexAnswer { kFirst, kSecond, kCancel };
FlexAnswer ShowFlexMsgBox(std::string_view caption, std::string_view text, std::string_view first,
                          std::string_view second,
                          ui::MessageBox::Sign sign = ui::MessageBox::kQuestion);

}  // namespace vantrell
