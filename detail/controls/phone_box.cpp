/*
 * Keeps a telephone number laid out in a template while the user edits it. Every event of the edit
 * enters through one function, which sorts keys into typing, deleting, clipboard work and moving
 * the caret. Edits build a whole new text, starting from the present one with its selection
 * blanked, and set it in one go, so that fixed characters of the template survive and the owner
 * hears of one change. The box itself has no state beyond the edit's text and selection. The
 * helpers need a mask that is not empty, and the entry points test for that.
 */
#include "detail/controls/phone_box.h"

#include <algorithm>

#include "engine/values/phone_mask.h"
#include "platform/os/match.h"
#include "platform/os/text.h"
#include "platform/ui/application.h"

namespace vantrell {
namespace {

using ui::Key;
using ui::TextRange;

constexpr size_t kMaxPastedNumber = 80;
constexpr std::string_view kDialMarks = "#*,";
constexpr size_t kNoPos = std::string::npos;

int LastPos(const PhoneBox& box) {
  return static_cast<int>(box.mask.size()) - 1;
}

// Clamps, so a position past the end selects the last character. kNoPos turns into -1 and selects
// the first.
void SelectChar(const PhoneBox& box, size_t position) {
  const int at = std::clamp(static_cast<int>(position), 0, LastPos(box));
  box.edit.Select({at, at + 1});
}

size_t NextPhoneDigitPos(const PhoneBox& box, size_t from) {
  return box.mask.find(kPhoneDigitPos, from);
}

// The text with the selected range showing the blank template again.
std::string BlankPhoneSel(const PhoneBox& box) {
  std::string text = box.edit.Text();
  // Gives the text the template's length, so that each position in one can be looked up in the
  // other.
  text.resize(box.mask.size(), ' ');
  const TextRange range = box.edit.Selection();
  for (int at = range.start; at < range.end && at <= LastPos(box); ++at) {
    text[at] = box.mask[at] == kPhoneDigitPos ? ' ' : box.mask[at];
  }
  return text;
}

// Compares before setting the text, as afterwards there would be no difference to see. The caret
// moves even if the text stays the same.
void Change(const PhoneBox& box, const std::string& text, size_t selected) {
  const bool differs = text != box.edit.Text();
  box.edit.SetText(text);
  SelectChar(box, selected);
  if (differs && box.changed) box.changed();
}

// Lays the text out anew without calling `changed`, since the user typed nothing.
void Refit(const PhoneBox& box) {
  const std::string text = box.edit.Text();
  const std::string fitted = FitPhoneToMask(box.mask, StripPhoneNumber(text), PhoneFit::kEdit);
  if (fitted != text) box.edit.SetText(fitted);
}

void Start(const PhoneBox& box, bool byMouse) {
  Refit(box);
  // A click chooses its own place, and the button's release then widens it to one character.
  // Coming by keyboard, the caret goes to the first digit position from PhoneCaretStart() on, or
  // from 0 if there is none.
  if (byMouse) return;
  const size_t start = NextPhoneDigitPos(box, PhoneCaretStart(box.mask));
  SelectChar(box, start != kNoPos ? start : NextPhoneDigitPos(box, 0));
}

// The place before a leading "[" or "(" is kept for the mark of a number that is dialed as typed.
bool IsMarkPos(const PhoneBox& box, size_t position) {
  return position == 0 && box.mask.size() > 1 && (box.mask[1] == '[' || box.mask[1] == '(');
}

// The verbatim mark fits position 0 and no other. If that position is kept for the mark, a blank
// is the one other character it takes.
bool Accepts(const PhoneBox& box, size_t position, char typed) {
  if (typed == kPhoneVerbatimMark) return position == 0;
  if (IsMarkPos(box, position)) return typed == ' ';
  return IsAlnum(typed) || IsSpace(typed) || kDialMarks.find(typed) != kNoPos;
}

void TypeChar(const PhoneBox& box, char typed) {
  const size_t at = std::min(box.edit.Selection().start, LastPos(box));
  if (!Accepts(box, at, typed)) return ui::Beep();
  std::string text = BlankPhoneSel(box);
  // On a fixed character the selection is blanked, but the typed one is refused and the caret
  // stays.
  if (box.mask[at] != kPhoneDigitPos) {
    Change(box, text, at);
    return ui::Beep();
  }
  text[at] = typed;
  // The caret skips fixed characters on its way. After the last digit position it stays there, and
  // the next character overwrites the last.
  const size_t next = NextPhoneDigitPos(box, at + 1);
  Change(box, text, next != kNoPos ? next : at);
}

void Backspace(const PhoneBox& box) {
  const size_t at = box.edit.Selection().start;
  // At 0 there is nothing before the caret, and at - 1 would wrap round and search the whole mask.
  // The selected character is blanked in either case.
  const size_t previous = at == 0 ? kNoPos : box.mask.rfind(kPhoneDigitPos, at - 1);
  Change(box, BlankPhoneSel(box), previous != kNoPos ? previous : at);
  if (at == 0) ui::Beep();
}

bool MoveCaret(const PhoneBox& box, const ui::KeyDown& key) {
  const auto [start, end] = box.edit.Selection();
  const int length = LastPos(box) + 1;
  // Shift stretches the selection at the side of the key and never shrinks it: from {4, 5}, Left
  // gives {3, 5} and Right gives {4, 6}. Without Shift one character is selected at the new place.
  const auto go = [&](int position, TextRange extended) {
    if (key.Has(ui::kShift)) return box.edit.Select(extended);
    SelectChar(box, std::max(position, 0));
  };
  switch (key.key) {
    case Key::kHome: go(0, {0, start}); return true;
    case Key::kEnd: go(length, {end, length}); return true;
    case Key::kLeft: go(start - 1, {std::max(start - 1, 0), end}); return true;
    case Key::kRight: go(start + 1, {start, std::min(end + 1, length)}); return true;
    case Key::kUp:
    case Key::kDown: ui::Beep(); return true;
    default: return false;
  }
}

bool HandleKey(const PhoneBox& box, const ui::KeyDown& key) {
  const auto is = [&](ui::Modifier modifier, Key wanted) {
    return key.modifiers == modifier && key.key == wanted;
  };
  // The shortcuts come before the general tests, because Shift+Delete would otherwise count as a
  // plain Delete and clear without copying.
  if (is(ui::kCtrl, ui::CharKey('X')) || is(ui::kShift, Key::kDelete)) {
    CutPhoneText(box);
  } else if (is(ui::kCtrl, ui::CharKey('V')) || is(ui::kShift, Key::kInsert)) {
    PastePhoneText(box);
  } else if (key.Has(ui::kAlt)) {
    return false;
  } else if (key.key == Key::kDelete) {
    ClearPhoneText(box);
  } else if (key.key == Key::kBackspace) {
    Backspace(box);
  } else if (key.typed != 0) {
    TypeChar(box, key.typed);
  } else {
    return MoveCaret(box, key);
  }
  return true;
}

}  // namespace

bool NEWPHONEBOXWNDPROC(const PhoneBox& box, const ui::Event& event) {
  // Stands before the test of the mask, so a box without a template dials too.
  if (std::holds_alternative<ui::DoubleClick>(event) && box.dial) {
    box.dial();
    return true;
  }
  if (box.mask.empty()) return false;
  if (const auto* key = std::get_if<ui::KeyDown>(&event)) return HandleKey(box, *key);
  Match(
      event, [&](const ui::FocusIn& focus) { Start(box, focus.byMouse); },
      [&](const ui::FocusOut&) { Refit(box); },
      [&](const ui::MouseUp&) {
        // A plain click leaves a caret between characters, which has to become a selection of one.
        // A range that was dragged out stays.
        if (box.edit.Selection().Empty()) SelectChar(box, box.edit.Caret());
      });
  return false;  // The edit must see these too.
}

void ClearPhoneText(const PhoneBox& box) {
  if (box.mask.empty()) return box.edit.ReplaceSelection({});
  Change(box, BlankPhoneSel(box), box.edit.Selection().start);
}

void CutPhoneText(const PhoneBox& box) {
  box.edit.Copy();
  ClearPhoneText(box);
}

void PastePhoneText(const PhoneBox& box) {
  if (box.mask.empty()) return box.edit.Paste();
  const auto [pasted, exact] = ui::ClipboardText();
  if (pasted.size() > kMaxPastedNumber) return;
  // A letter that our set lacks would be dropped, and the number would lose a place.
  if (!exact) return ui::Beep();
  std::string text = BlankPhoneSel(box);
  size_t at = box.edit.Selection().start;
  for (const char c : StripPhoneToAlnum(pasted)) {
    size_t place = NextPhoneDigitPos(box, at);
    // Position 0 may be kept for the mark and refuse a digit. The digit then goes to the next
    // digit position; without this step it would be dropped.
    if (place == 0 && !Accepts(box, place, c)) place = NextPhoneDigitPos(box, 1);
    if (place == kNoPos) break;
    // A character that does not fit is skipped, and its place stays open for the next one.
    if (!Accepts(box, place, c)) continue;
    text[place] = c;
    at = place + 1;
  }
  Change(box, text, at);
}

}  // namespace vantrell
