/*
 * Asks for the operator and value of a field condition. EditCondValue picks a layout and a
 * procedure by field type, fills in what the layouts share and runs the dialog. The procedure
 * shows the old operator and sets the OK handler, which checks the input and passes it to Accept.
 * Accept alone writes the condition and closes the dialog as accepted, so refused or cancelled
 * input leaves the condition unchanged.
 */
#include "views/filter/value_dialogs.h"

#include <span>
#include <utility>

#include "detail/controls/phone_box.h"
#include "engine/schema/class_table.h"
#include "engine/settings/prefs.h"
#include "engine/values/date_text.h"
#include "engine/values/number_text.h"
#include "engine/values/phone_mask.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"
#include "resources/dialogs/filters.h"
#include "resources/messages/filter_dialogs.h"
#include "resources/strings/common.h"
#include "resources/strings/views.h"
#include "schema/dialogs/shared.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"

namespace vantrell {
namespace {

using namespace res::field_value;
using enum QualOp;

// The operators of each dialog, in the order of its radio buttons.
using Operators = std::span<const QualOp>;
constexpr std::array kTextOps{kEqualTo, kContains, kDoesNotContain};
// Runs parallel to kTextOps: the same place means the same test, so the Match Case box can switch
// between the arrays without touching the radio buttons.
constexpr std::array kMatchCaseOps{kEqualToMatchCase, kContainsMatchCase, kDoesNotContainMatchCase};
constexpr std::array kNumberOps{kEqualTo, kNotEqualTo, kLessThan, kGreaterThan};
constexpr std::array kDateOps{kBefore, kOn, kAfter};
constexpr std::array kTimeOps{kBefore, kAt, kAfter};
constexpr std::array kRadioOps{kEqualTo, kNotEqualTo};
constexpr std::array kCheckOps{kChecked, kNotChecked};

void ShowOperator(const Dialog& dlg, Operators operators, QualOp op, int otherwise = 0) {
  // An operator that this dialog does not offer, as a condition for a newly chosen field may have,
  // checks the button at `otherwise`.
  const auto found = std::ranges::find(operators, op);
  dlg.Check(kOperator + (found == operators.end() ? otherwise : int(found - operators.begin())));
}

void Accept(const Dialog& dlg, QualCond& cond, Operators operators, std::string_view value) {
  // The button IDs must be consecutive and in the order of the operators. For kDateOps, kOperator
  // + 2 checked gives kAfter.
  for (ControlId id = kOperator; const QualOp op : operators) {
    if (dlg.Checked(id++)) cond.op = op;
  }
  // The value is kept as text, cut to the same length that the edit box is limited to.
  cond.value = Left(value, kMaxQualValue);
  dlg.End(ui::kDialogAccepted);
}

// For the dialogs whose value must be readable as a number, a date or the like.
struct TypedValue {
  Operators operators;
  Message whenEmpty;
  Message whenInvalid;
  std::function<bool(std::string_view)> isValid;
};

void AskTypedValue(Dialog& dlg, QualCond& cond, const TypedValue& kind) {
  ShowOperator(dlg, kind.operators, cond.op);
  // `kind` is captured by copy because callers pass a temporary that is gone before OK is pressed.
  // The dialog and the condition outlive the handler and are captured by reference.
  dlg.On(kOk, [&, kind] {
    const std::string text = dlg.Edit(kValue).TrimmedText();
    if (text.empty() || !kind.isValid(text)) {
      Refuse(dlg, kValue, text.empty() ? kind.whenEmpty : kind.whenInvalid);
    } else {
      Accept(dlg, cond, kind.operators, text);
    }
  });
}

// An equal number is typed into the template; a part of one is bare letters and digits.
void FollowPhoneTemplate(Dialog& dlg) {
  // The box is made through the dialog because the handlers below go on using it after this
  // function has returned.
  auto& box = dlg.Make<PhoneBox>(dlg.Edit(kValue), std::string(), [] {});
  const auto follow = [&] {
    // The first operator of both text arrays is the equality test, so this button decides about
    // the template with or without Match Case.
    const bool equals = dlg.Checked(kOperator);
    const std::string text = box.edit.Text();
    box.mask = equals ? Prefs.phone.mask : std::string();
    box.edit.SetText(equals ? FitPhoneToMask(StripPhoneNumber(text), PhoneFit::kEdit)
                            : StripPhoneToAlnum(text));
  };
  // Puts a stored number into the template at the start. This relies on the operator being checked
  // and the value being in the edit box already.
  if (dlg.Checked(kOperator)) follow();
  dlg.On({kOperator, kOperator + 1, kOperator + 2}, follow);
  box.edit.OnEvent([&](const ui::Event& event) { return NEWPHONEBOXWNDPROC(box, event); });
}

std::string TypedText(const Dialog& dlg, const FldDesc& desc) {
  const std::string text = dlg.Edit(kValue).TrimmedText();
  if (!desc.Is(FldType::kTelephone) || !dlg.Checked(kOperator)) return text;
  // A template with nothing typed into it still contains its punctuation, so the text is not
  // empty. Counting letters and digits instead lets the caller refuse it.
  if (StripPhoneToAlnum(text).empty()) return {};
  return FitPhoneToMask(StripPhoneNumber(text), PhoneFit::kCompact);
}

void TEXTFIELDDLG(Dialog& dlg, const FldDesc& desc, QualCond& cond) {
  // The box is not stored separately but read off the operator: kContainsMatchCase checks it and,
  // being at place 1, the second button.
  const bool matchCase = std::ranges::count(kMatchCaseOps, cond.op) > 0;
  dlg.Check(kMatchCase, matchCase);
  // An operator unknown to these dialogs falls back to place 1, the containing test.
  ShowOperator(dlg, matchCase ? kMatchCaseOps : kTextOps, cond.op, 1);
  if (desc.Is(FldType::kTelephone)) FollowPhoneTemplate(dlg);
  dlg.On(kOk, [&] {
    const std::string text = TypedText(dlg, desc);
    if (text.empty()) {
      Refuse(dlg, kValue, kMsgEnterFilterText);
    } else {
      Accept(dlg, cond, dlg.Checked(kMatchCase) ? kMatchCaseOps : kTextOps, text);
    }
  });
}

void NUMBERFIELDDLG(Dialog& dlg, const FldDesc& desc, QualCond& cond) {
  // Numbers and sequences must parse as numbers; currency and calculation fields are read as
  // amounts. The choice also decides which message refuses bad input.
  const bool isWhole = desc.Is(FldType::kNumber) || desc.Is(FldType::kSequence);
  const auto parse = isWhole ? ParseNumber : ParseCurrency;
  AskTypedValue(
      dlg, cond,
      {kNumberOps, kMsgEnterFilterNumber, isWhole ? kMsgBadFilterNumber : kMsgBadFilterAmount,
       [parse](std::string_view text) { return static_cast<bool>(parse(text)); }});
}

void DATEFIELDDLG(Dialog& dlg, const FldDesc& desc, QualCond& cond) {
  const auto isTime = [](std::string_view text) { return TimeTextToMinutes(text) != kNoTime; };
  const auto isDate = [&desc](std::string_view text) {
    return DateTextToDayNum(text, desc.Has(kFldMonthDayOnly)) != kNoDate;
  };
  if (desc.Is(FldType::kTime)) {
    // Dates and times share one layout, so the middle button is renamed for times, where its
    // operator is kAt instead of kOn.
    dlg.Button(kOperator + 1).SetText(kStrAtTime);
    AskTypedValue(dlg, cond, {kTimeOps, kMsgEnterFilterTime, kMsgBadFilterTime, isTime});
  } else {
    AskTypedValue(dlg, cond, {kDateOps, kMsgEnterFilterDate, kMsgBadFilterDate, isDate});
  }
}

void RADIOFIELDDLG(Dialog& dlg, const FldTable& fields, QualCond& cond) {
  const ui::List buttons = dlg.List(kButtons);
  FillRadioBtnList(buttons, fields, cond.field);
  // The value of a radio condition is one character holding the list data of the button, not the
  // button's name. An empty value selects by kNone.
  SelectDataOrFirst(buttons, cond.value.empty() ? kNone : cond.value.front());
  ShowOperator(dlg, kRadioOps, cond.op);
  dlg.On(kOk, [&, buttons] {
    if (!RequireSelection(buttons)) return;
    Accept(dlg, cond, kRadioOps, std::string(1, static_cast<char>(buttons.SelectedData())));
  });
}

void CHECKFIELDDLG(Dialog& dlg, QualCond& cond) {
  ShowOperator(dlg, kCheckOps, cond.op);
  // The answer is stored twice, as the operator and as the text for yes or no; both come from the
  // same button and so agree.
  dlg.On(kOk, [&] { Accept(dlg, cond, kCheckOps, dlg.Checked(kOperator) ? kStrYes : kStrNo); });
}

}  // namespace

bool EditCondValue(ClassNum category, QualCond& cond) {
  using enum FldType;
  const FldDesc& desc = GetFldDesc(category, cond.field);
  const auto run = [&](const DialogTemplate& layout, auto procedure, auto&&... args) {
    // The value is set before the procedure runs, because the telephone dialog reformats what it
    // finds there. The focus is set last and only if the layout has a value box.
    return RunDialog(layout, [&](Dialog& dlg) {
             dlg.Label(kField).SetText(desc.name);
             dlg.Edit(kValue).Set(cond.value, kMaxQualValue);
             CallDlgProcedure(procedure, dlg, std::forward<decltype(args)>(args)..., cond);
             if (dlg.Edit(kValue)) dlg.Focus(kValue);
           }) != ui::kDialogCancelled;
  };
  switch (desc.type) {
    case kText:
    case kTelephone:
    case kName: return run(kTextDialog, TEXTFIELDDLG, desc);
    case kNumber:
    case kCurrency:
    case kCalculation:
    case kSequence: return run(kNumberDialog, NUMBERFIELDDLG, desc);
    case kDate:
    case kTime: return run(kDateDialog, DATEFIELDDLG, desc);
    case kRadioGroup: return run(kRadioDialog, RADIOFIELDDLG, GetClassFlds(category));
    case kCheckBox: return run(kCheckDialog, CHECKFIELDDLG);
    // Other field types open no dialog, and the caller sees the same result as for a cancelled
    // one.
    default: return false;
  }
}

}  // namespace vantrell
