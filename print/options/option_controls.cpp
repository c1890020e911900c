/*
 * Moves print options between PrintOpts and the controls that the print dialogs have in common.
 * The Show functions fill the controls and the Read functions take them back, refusing bad input
 * at the field concerned. The view options are built from the job and detail options, and add a
 * choice of what to print that switches the details on and off. Some handlers keep references to
 * the caller's options or font, which must therefore live as long as the dialog.
 */
#include "print/options/option_controls.h"

#include "engine/schema/class_table.h"
#include "engine/values/date_text.h"
#include "platform/os/text.h"
#include "print/options/options_dialogs.h"
#include "resources/dialogs/print_options.h"
#include "resources/messages/printing.h"
#include "schema/form_lists.h"
#include "shell/fonts.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::print_options;

constexpr int kMaxDateText = 26;
// The upper byte of a font style, which the font dialog does not set and which is carried over.
constexpr uint16_t kKeptStyleBits = 0xFF00;

// In the order of their PrintAs values.
constexpr std::initializer_list<ControlId> kPrintAsButtons{kViewOnly, kDetailOnly, kViewAndDetails};

void FillDetailForms(const Dialog& dlg, const PrintOpts& opts) {
  const ui::Combo forms = dlg.Combo(kDetailForm);
  if (IsMergedClass(opts.category)) return dlg.Enable({kDetailForm}, false);
  // A list that is already filled is left alone, so switching between two choices that both print
  // details keeps the form the user picked.
  if (forms.Count() > 0) return;
  FillFormListAuto(forms, opts.category);
  if (forms.SelectData(opts.detailForm) < 0) forms.Select(0);
}

}  // namespace

// Accepts 1 to kMaxCopies, both included. The range of the spin control does not replace this
// check, since the number is read from the text of the field.
std::optional<int> ReadCopies(const Dialog& dlg, ControlId edit) {
  const std::optional<int> copies = ParseInt(dlg.Edit(edit).Text());
  if (!copies) {
    Refuse(dlg, edit, kMsgCopiesNoNumber);
  } else if (*copies < 1) {
    Refuse(dlg, edit, kMsgTooFewCopies);
  } else if (*copies > kMaxCopies) {
    Refuse(dlg, edit, kMsgTooManyCopies, kMaxCopies);
  } else {
    return copies;
  }
  return std::nullopt;
}

void ShowJobOptions(const Dialog& dlg, const PrintOpts& opts) {
  dlg.Edit(kTitle).Set(opts.title, kMaxPrintTitle);
  dlg.Spin(kCopies).SetRange(1, kMaxCopies);
  dlg.Spin(kCopies).SetValue(opts.copies);
  dlg.Check(kDraft, opts.draft);
  dlg.Focus(kCopies);
}

bool ReadJobOptions(const Dialog& dlg, PrintOpts& opts) {
  const std::optional<int> copies = ReadCopies(dlg, kCopies);
  // The copies are checked before anything is stored, so a refusal leaves these options unchanged.
  if (!copies) return false;
  opts.copies = *copies;
  opts.title = dlg.Edit(kTitle).Text();
  opts.draft = dlg.Checked(kDraft);
  return true;
}

void ShowDetailOptions(const Dialog& dlg, const PrintOpts& opts) {
  FillDetailForms(dlg, opts);
  dlg.Check(kPrintLinked, opts.printLinked);
}

void ReadDetailOptions(const Dialog& dlg, PrintOpts& opts) {
  opts.detailForm = dlg.Combo(kDetailForm).SelectedData();
  opts.printLinked = dlg.Checked(kPrintLinked);
}

void ShowViewOptions(const Dialog& dlg, const PrintOpts& opts,
                     const std::function<void(PrintAs)>& follow) {
  ShowJobOptions(dlg, opts);
  ShowDetailOptions(dlg, opts);
  // PrintAs values start at 1 and button positions at 0, so the value 1 checks the first button;
  // CheckedPrintAs adds the 1 back.
  dlg.CheckIndex(kPrintAsButtons, static_cast<int>(opts.printAs) - 1);

  // `follow` is copied because the handler outlives this call, while `dlg` and `opts` are held by
  // reference. It also runs once right away, so the controls match the initial choice.
  const auto followPrintAs = [&, follow] {
    const bool details = CheckedPrintAs(dlg) != PrintAs::kViewOnly;
    dlg.Enable({kItemDetails}, details);
    // Clearing the forms is what lets FillDetailForms fill them again later, with the form from
    // `opts` selected. It runs after the enabling, so that for a merged class the form list ends
    // up disabled.
    details ? FillDetailForms(dlg, opts) : dlg.Combo(kDetailForm).Clear();
    follow(CheckedPrintAs(dlg));
  };
  followPrintAs();
  dlg.On(kPrintAsButtons, followPrintAs);
}

bool ReadViewOptions(const Dialog& dlg, PrintOpts& opts) {
  opts.printAs = CheckedPrintAs(dlg);
  // The details are stored even when the copies are then refused, so after a false result `opts`
  // may be partly changed.
  ReadDetailOptions(dlg, opts);
  return ReadJobOptions(dlg, opts);
}

PrintAs CheckedPrintAs(const Dialog& dlg) {
  return static_cast<PrintAs>(dlg.CheckedIndex(kPrintAsButtons) + 1);
}

void ShowDateRange(const Dialog& dlg, DayNum from, DayNum to) {
  dlg.Edit(kFrom).Set(FormatDate(from), kMaxDateText);
  dlg.Edit(kTo).Set(FormatDate(to), kMaxDateText);
}

bool ReadDateRange(const Dialog& dlg, PrintOpts& opts) {
  // A proposed date keeps its century, even where two digits of the year would suggest another.
  const auto read = [&](ControlId edit, DayNum proposed) {
    const std::string text = dlg.Edit(edit).Text();
    // Text that still equals the proposed date is not parsed at all, and the day number is passed
    // through.
    return text == FormatDate(proposed) ? proposed : DateTextToDayNum(text);
  };
  const DayNum from = read(kFrom, opts.fromDay);
  const DayNum to = read(kTo, opts.toDay);
  if (from == kNoDate) return Refuse(dlg, kFrom, kMsgBadFromDate);
  if (to == kNoDate) return Refuse(dlg, kTo, kMsgBadToDate);
  // From and to may be the same day. Both dates are stored only after every check has passed, so a
  // refusal leaves the old range.
  if (to < from) return Refuse(dlg, kTo, kMsgToBeforeFrom);
  opts.fromDay = from;
  opts.toDay = to;
  return true;
}

void OfferSelectFont(const Dialog& dlg, PrtFont& font) {
  dlg.On(kSelectFont, [&] {
    ui::Font chosen = MakePrtFont(font);
    if (!SelectFont(chosen)) return;
    font.face = chosen.face;
    font.size = chosen.size;
    // The lower byte is dropped and built again from the four choices: 0x0101 keeps 0x0100, and a
    // style the user has switched off does not linger.
    font.style = (font.style & kKeptStyleBits) | (chosen.bold ? kFontBold : 0) |
                 (chosen.italic ? kFontItalic : 0) | (chosen.underline ? kFontUnderline : 0) |
                 (chosen.strikeout ? kFontStrikeOut : 0);
  });
}

}  // namespace vantrell
