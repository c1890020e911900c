/*
 * Runs the Page Setup dialog. PageSetupCmd prepares the setup and MARGINDLG fills the controls
 * from it; from then on the edit fields hold the margins, until Save reads them back, checks them
 * and writes the entry. Between events setup.metric names the unit in which the fields are
 * written, and reading them depends on it.
 */
#include <utility>

#include "engine/values/intl.h"
#include "engine/values/number_text.h"
#include "platform/os/text.h"
#include "print/setup/margin_check.h"
#include "print/setup/printer_choice.h"
#include "print/setup/setup_dialogs.h"
#include "resources/dialogs/printing.h"
#include "resources/messages/shell.h"
#include "resources/strings/views.h"
#include "shell/dialogs.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::page_setup;

constexpr int kMaxMarginText = 10;
constexpr size_t kMarginDecimals = 2;
constexpr std::array<ControlId, 4> kMarginEdits{kLeft, kRight, kTop, kBottom};  // As kMarginSides.

std::string_view UnitSuffix(bool metric) {
  return metric ? kStrCentimetreMark : kStrInchMark;
}

void ShowMargin(const Dialog& dlg, int side, int margin, bool metric) {
  dlg.Edit(kMarginEdits[side])
      .Set(FormatHundredths(margin).append(UnitSuffix(metric)), kMaxMarginText);
}

std::optional<int> ReadMargin(const Dialog& dlg, int side, bool metric) {
  std::string text = dlg.Edit(kMarginEdits[side]).Text();
  text = TrimSpace(text.substr(0, FindNoCase(text, UnitSuffix(metric))));
  const size_t point = text.find(Intl.decimalSep);
  // Further decimals are refused, not rounded: with a point as separator, "1.255" has 5 - 1 - 1 =
  // 3 of them.
  if (point != std::string::npos && text.size() - point - 1 > kMarginDecimals) return std::nullopt;
  const ParsedNumber margin = ParseHundredths(text);
  // An empty field is no number here, whatever the parser makes of it.
  return margin && !text.empty() ? std::optional<int>(*margin) : std::nullopt;
}

// What is no number stays as it was typed, for Save to refuse.
void ChangeUnit(const Dialog& dlg, PageSetup& setup) {
  const bool metric = dlg.Checked(kCm);
  // Stores the new unit and compares the old one. A click on the unit already in use ends here, or
  // the margins would be converted twice.
  if (std::exchange(setup.metric, metric) == metric) return;
  for (int side = 0; side < std::ssize(kMarginSides); ++side) {
    // The fields still show the old unit, hence !metric. One inch is read as 100, becomes 254 and
    // is shown as 2.54.
    if (const std::optional<int> margin = ReadMargin(dlg, side, !metric)) {
      ShowMargin(dlg, side, metric ? InchToCm(*margin) : CmToInch(*margin), metric);
    }
  }
}

void FollowIncludeTitle(const Dialog& dlg, const PageSetup& setup) {
  dlg.Enable({kAndDate}, dlg.Checked(kIncludeTitle));
  // Brings back the date option with which the dialog opened, since ticks of the date box do not
  // reach setup.
  if (dlg.Checked(kIncludeTitle)) dlg.Check(kAndDate, setup.includeDate);
}

// Takes a copy, so that a refused or failed save leaves the dialog's own setup as it was.
void Save(const Dialog& dlg, PageSetup setup) {
  const MarginSource typed = [&](int side) { return ReadMargin(dlg, side, setup.metric); };
  if (const std::optional<int> side = CheckPageMargins(typed, setup.metric)) {
    return dlg.Focus(kMarginEdits[*side]);
  }
  // The check has found a number in every field, so typed can be dereferenced.
  for (int side = 0; side < std::ssize(kMarginSides); ++side) {
    (*setup.margins).*kMarginSides[side].margin = *typed(side);
  }
  setup.includeDate = dlg.Checked(kAndDate);
  setup.includeTitle = dlg.Checked(kIncludeTitle);
  // The dialog stays open when writing fails, with the user's input still in it.
  if (!WriteMargins(setup)) return ShowPimMsg(kMsgConfigNotWritten);
  dlg.End(ui::kDialogAccepted);
}

void MARGINDLG(Dialog& dlg, PageSetup& setup) {
  dlg.Check(setup.metric ? kCm : kInch);
  for (int side = 0; side < std::ssize(kMarginSides); ++side) {
    ShowMargin(dlg, side, (*setup.margins).*kMarginSides[side].margin, setup.metric);
  }
  dlg.Check(kIncludeTitle, setup.includeTitle);
  // Reads the title box, so it has to come after that box is set.
  FollowIncludeTitle(dlg, setup);

  dlg.On(kIncludeTitle, [&] { FollowIncludeTitle(dlg, setup); });
  dlg.On({kInch, kCm}, [&] { ChangeUnit(dlg, setup); });
  dlg.On(kOk, [&] { Save(dlg, setup); });
}

}  // namespace

void PageSetupCmd() {
  std::optional<Margins> proposed;
  // Asked before ReadPageSetup, which may fill in margins and write them back. Without a printer
  // the command thus ends with the entry untouched.
  if (!ReadMargins()) {
    const std::optional<dev::Printer> printer = RequirePrinter();
    if (!printer) return;
    proposed = ProposedMargins(*printer);
  }
  PageSetup setup = ReadPageSetup();
  // The proposal is in inches and has to follow the saved unit.
  if (proposed) setup.margins = setup.metric ? MarginsInchToCm(*proposed) : *proposed;
  DISPLAYDLGPARAM(kDialog, MARGINDLG, setup);
}

}  // namespace vantrell
