/*
 * Runs the spelling check of one edit through modal dialogs. The dictionary and the user's words
 * are loaded afresh for each check, and the text is scanned before the first dialog opens. From
 * then on the dialogs work on the SpellState alone: each button settles the misspelling in hand,
 * and one shared update repaints the context and, at the end, moves on to OK. The edit is given
 * its text once, after the dialog has closed.
 */
#include "detail/spelling/spell_dialogs.h"

#include <utility>

#include "detail/spelling/spell_state.h"
#include "detail/spelling/user_words.h"
#include "detail/spelling/word_context.h"
#include "platform/devices/speller.h"
#include "platform/os/match.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "resources/dialogs/spelling.h"
#include "resources/messages/common.h"
#include "resources/messages/spelling.h"
#include "shell/dialogs.h"
#include "shell/help.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using Reach = SpellState::Reach;

constexpr int kMaxSuggestions = 20;
constexpr int kContextMargin = 10;

// F1 opens no help while a check runs.
class HelpWithheld {
 public:
  // The former value is kept and put back, so a check begun with help already off leaves it off.
  HelpWithheld() : was_(std::exchange(HelpAvailable, false)) {}
  HelpWithheld(const HelpWithheld&) = delete;
  ~HelpWithheld() { HelpAvailable = was_; }

 private:
  bool was_;
};

template <typename Work>
auto WithHourglass(Work work) {
  const ui::WaitCursor wait;
  return work();
}

void TellUserWordsUnreadable() {
  ui::Beep();
  ShowPimMsg(kMsgCannotReadFile, os::PathText(UserWordsPath()));
}

// With the user's words in it; null after a message.
std::unique_ptr<dev::Speller> StartSpellEngine() {
  const std::optional<Path> dictionary = dev::FindDictionary();
  if (!dictionary) {
    ShowPimMsg(kMsgNoDictionary, dev::DictionaryName());
    return nullptr;
  }
  auto speller = WithHourglass([&] { return std::make_unique<dev::Speller>(*dictionary); });
  if (speller->status() != dev::Speller::Status::kReady) {
    const bool opened = speller->status() != dev::Speller::Status::kOpenFailed;
    ShowPimMsg(opened ? kMsgBadDictionary : kMsgDictionaryNotOpened);
    return nullptr;
  }
  if (const auto words = LoadUserWords()) {
    for (const std::string& word : *words) speller->Add(word);
  } else {
    // Does not stop the check, which goes on with the dictionary alone.
    TellUserWordsUnreadable();
  }
  return speller;
}

void ShowMisspelling(ui::Canvas& canvas, const ui::Rect& area, const SpellState& state) {
  using ui::Role, ui::SystemColor;
  canvas.Fill(area, SystemColor(Role::kWindow));
  canvas.Outline(area, {SystemColor(Role::kBorder)});
  // A finished state may not be asked for Word() or Offset(), so the box stays empty.
  if (state.IsDone()) return;
  const WordContext context = GetWordContext(state.text(), state.Offset(), state.Word().size());
  const int pitch = canvas.Metrics().lineHeight;
  const int before = canvas.TextWidth(context.left);
  const int width = canvas.TextWidth(context.word);
  // A line of wide letters is moved to the left until the word shows.
  const int left = std::min(kContextMargin, area.Width() - kContextMargin - before - width);
  const int top = (area.Height() - pitch) / 2;

  canvas.SetTextColor(SystemColor(Role::kText));
  canvas.Text(ui::Point{left, top - pitch}, context.lineBefore);
  canvas.Text(ui::Point{left, top}, context.left);
  canvas.Text(ui::Point{left + before + width, top}, context.right);
  canvas.Text(ui::Point{left, top + pitch}, context.lineAfter);
  canvas.Fill({left + before, top, left + before + width, top + pitch},
              SystemColor(Role::kHighlight));
  canvas.SetTextColor(SystemColor(Role::kHighlightText));
  canvas.Text(ui::Point{left + before, top}, context.word);
}

void CORRECTSPELLDLG(Dialog& dlg, SpellState& state, const dev::Speller& speller) {
  using namespace res::correct_spelling;
  const ui::Edit correction = dlg.Edit(kCorrection);
  const ui::List list = dlg.List(kSuggestions);
  correction.SetText(state.Word());
  for (const std::string& word : WithHourglass([&] { return speller.Suggest(state.Word()); })) {
    if (list.Count() < kMaxSuggestions) list.Add(word);
  }
  dlg.Focus(kCorrection);

  dlg.On(kSuggestions, [=] {
    if (list.Selected() >= 0) correction.SetText(list.SelectedText());
  });
  dlg.OnDoubleClick(kSuggestions, [=] {
    if (RequireSelection(list)) correction.SetText(list.SelectedText());
  });
  // An empty correction is let through and takes the word out of the text. The handlers copy the
  // control handles, which are locals here, but refer to `dlg` and `state`, which belong to the
  // caller.
  const auto apply = [&dlg, &state, correction](Reach reach) {
    state.ReplaceMisspelling(correction.TrimmedText(), reach);
    dlg.End(ui::kDialogAccepted);
  };
  dlg.On(kHere, [=] { apply(Reach::kHere); });
  dlg.On(kEverywhere, [=] { apply(Reach::kEverywhere); });
}

void AcceptPermanently(SpellState& state) {
  // Saving can fail at reading the file or at writing it; loading it again tells which, and an
  // unreadable file gets a message of its own. The word is accepted for this check in either case.
  // Accept() comes last because it moves Word() on.
  if (!AddUserWord(state.Word())) {
    if (!LoadUserWords()) TellUserWordsUnreadable();
    ShowPimMsg(kMsgWordNotSaved);
  }
  state.Accept(Reach::kEverywhere);
}

void UpdateSpellButtons(const Dialog& dlg, const SpellState& state) {
  using namespace res::spell_check;
  dlg.Area(kContext).Invalidate();
  if (!state.IsDone()) return;
  // The focus moves before the buttons are disabled, or it would stay on a dead one. Disabling
  // them also keeps their actions from asking a finished state for its word.
  dlg.Button(kOk).SetDefault(true);
  dlg.Focus(kOk);
  dlg.Enable({kHere, kEverywhere, kPermanently, kSuggestions}, false);
}

void SPELLCHECKDLG(Dialog& dlg, SpellState& state, const dev::Speller& speller) {
  using namespace res::spell_check;
  dlg.Area(kContext).OnEvent([&](const ui::Event& event) {
    return Match(event, [&](const ui::Paint& paint) {
      ShowMisspelling(paint.canvas, dlg.Area(kContext).ClientRect(), state);
    });
  });
  dlg.Focus(kSuggestions);

  // Wraps each action so that the display follows the state. After a cancelled correction the
  // state is as it was, and the update merely repaints.
  const auto on = [&](ControlId button, ui::Action action) {
    dlg.On(button, [&dlg, &state, action] {
      action();
      UpdateSpellButtons(dlg, state);
    });
  };
  on(kHere, [&] { state.Accept(Reach::kHere); });
  on(kEverywhere, [&] { state.Accept(Reach::kEverywhere); });
  on(kPermanently, [&] { AcceptPermanently(state); });
  on(kSuggestions,
     [&] { DISPLAYDLGPARAM(res::correct_spelling::kDialog, CORRECTSPELLDLG, state, speller); });
}

}  // namespace

bool SpellCheckEditCtl(const ui::Edit& edit) {
  // Declared first, so that help stays off during the messages of StartSpellEngine() too.
  const HelpWithheld noHelp;
  const std::unique_ptr<dev::Speller> speller = StartSpellEngine();
  if (!speller) return false;
  // Knows() is asked only while the state is being built, so the words of a correction are not
  // checked again.
  SpellState state(edit.Text(), [&](std::string_view word) { return speller->Knows(word); });
  if (state.IsDone()) {
    ShowPimInfo(kMsgNoMisspellings);
    return false;
  }
  DISPLAYDLGPARAM(res::spell_check::kDialog, SPELLCHECKDLG, state, *speller);
  // Corrections count however the dialog was closed; its result is not looked at.
  if (state.changed()) edit.SetText(state.text());
  return state.changed();
}

}  // namespace vantrell
