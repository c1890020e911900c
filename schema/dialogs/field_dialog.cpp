/*
 * Defines or changes one field of a category draft, in a dialog whose panel is swapped to suit the
 * field type. InitFldPanel() embeds the panel and fills it from a FieldEntry, and on OK Store()
 * reads the controls back into another one, checks it and writes it to the draft. FieldDlg carries
 * the type whose panel is shown, which can differ from the draft's until then. Cancel leaves the
 * slot as it was.
 */
#include "schema/dialogs/field_dialog.h"

#include "resources/dialogs/field.h"
#include "resources/messages/schema.h"
#include "resources/strings/schema.h"
#include "schema/dialogs/shared.h"
#include "schema/editing/field_edit.h"
#include "schema/field_pickers.h"
#include "schema/hooks.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::field;

// Holds references, so the name and panel given must outlive the table.
struct TypeChoice {
  FldType type;
  const String& name;
  const DialogTemplate& panel;
};

// The list box shows the types in this order. Every type a field can have needs a row, because
// InitFldPanel() uses the row it finds without testing for the end.
const std::array<TypeChoice, 14> kTypeChoices{{
    {FldType::kText, kStrTypeText, kTextPanel},
    {FldType::kNumber, kStrTypeNumber, kValuePanel},
    {FldType::kDate, kStrTypeDate, kDatePanel},
    {FldType::kTelephone, kStrTypeTelephone, kValuePanel},
    {FldType::kCurrency, kStrTypeCurrency, kValuePanel},
    {FldType::kRadioGroup, kStrTypeRadioGroup, kRadioPanel},
    {FldType::kCheckBox, kStrTypeCheckBox, kCheckPanel},
    {FldType::kName, kStrTypeName, kNamePanel},
    {FldType::kDataFile, kStrTypeDataFile, kMandatoryPanel},
    {FldType::kImage, kStrTypeImage, kMandatoryPanel},
    {FldType::kTime, kStrTypeTime, kValuePanel},
    {FldType::kExcelCell, kStrTypeExcelCell, kMandatoryPanel},
    {FldType::kCalculation, kStrTypeCalculation, kCalculationPanel},
    {FldType::kSequence, kStrTypeSequence, kSequencePanel},
}};

// Made through the dialog in ADDFIELDDLG(), not as a local, because the handlers keep a reference
// to it.
struct FieldDlg {
  const Dialog& dlg;
  ClassEditBfr& edit;
  FldNum field;
  FldType type;  // Whose panel is shown.
};

// Clears the limit whenever another size is chosen, so ReadEntry() then gets an empty one. Going
// back to kLimited starts with an empty box.
void FollowTextSize(const Dialog& dlg) {
  dlg.Enable({kLimit, kLimitUnit}, dlg.Checked(kLimited));
  if (!dlg.Checked(kLimited)) dlg.Edit(kLimit).SetText("");
}

void InsertOperand(const FieldDlg& state) {
  const FldNum operand = PickCalcFld(state.edit.fields);
  if (operand == kNone) return;
  // Puts the name in brackets at the cursor or over the selected text: a field called Price is
  // inserted as [Price].
  state.dlg.Edit(kText).ReplaceSelection("[" + state.edit.fields[operand].name + "]");
  state.dlg.Edit(kText).SetFocus();
}

// One list of controls serves all panels: a control that the panel lacks ignores what it is told.
void ShowEntry(const Dialog& dlg, const FieldEntry& entry) {
  dlg.Edit(kText).Set(entry.text,
                      entry.type == FldType::kSequence ? kMaxStartDigits : kMaxDefaultText);
  dlg.Check(kMandatory, entry.mandatory);
  dlg.Check(kRecurring, entry.recurring);
  dlg.Check(entry.checked ? kChecked : kNotChecked);
  // The position in this list is the number of the TextSize value, so the order must match the
  // enum here and in ReadEntry().
  dlg.CheckIndex({kSmall, kLarge, kLimited}, static_cast<int>(entry.size));
  dlg.Edit(kLimit).Set(entry.limit, kMaxLimitDigits);
  for (int button = 0; button < kMaxRadioButtons; ++button) {
    dlg.Edit(kFirstButton + button).Set(entry.buttons[button], kMaxButtonName);
  }
  dlg.Check(kFirstDefault + entry.defaultButton);
}

FieldEntry ReadEntry(const FieldDlg& state) {
  const Dialog& dlg = state.dlg;
  // Starts from the entry for the shown type, so that what the panel cannot supply has a value.
  FieldEntry entry = FieldEntryFor(state.edit, state.field, state.type);
  entry.name = dlg.Edit(kName).TrimmedText();
  entry.text = dlg.Edit(kText).TrimmedText();
  // Without this test a panel that lacks the box would overwrite the value from FieldEntryFor().
  if (dlg.Control(kMandatory)) entry.mandatory = dlg.Checked(kMandatory);
  entry.recurring = dlg.Checked(kRecurring);
  entry.checked = dlg.Checked(kChecked);
  // A negative index, when no size is checked, becomes 0 and so reads as kSmall.
  entry.size = static_cast<TextSize>(std::max(dlg.CheckedIndex({kSmall, kLarge, kLimited}), 0));
  entry.limit = dlg.Edit(kLimit).TrimmedText();
  for (int button = 0; button < kMaxRadioButtons; ++button) {
    entry.buttons[button] = dlg.Edit(kFirstButton + button).TrimmedText();
    if (dlg.Checked(kFirstDefault + button)) entry.defaultButton = button;
  }
  return entry;
}

// Runs at the start and after each change of type. The panel has to be embedded first, since the
// calls after it address its controls.
void InitFldPanel(const FieldDlg& state) {
  const Dialog& dlg = state.dlg;
  const auto choice = std::ranges::find(kTypeChoices, state.type, &TypeChoice::type);
  EmbedDlgPanel(dlg, kPanel, choice->panel);
  ShowEntry(dlg, FieldEntryFor(state.edit, state.field, state.type));
  dlg.Label(kLength).SetText(std::to_string(state.edit.fields[state.field].maxLength));
  // Comes after ShowEntry(), because it goes by the size that was checked there.
  FollowTextSize(dlg);
  if (state.type == FldType::kTelephone) schemaHooks.makePhoneBox(dlg.Edit(kText));
  // The start of a sequence can be set only until the field has been stored.
  if (state.type == FldType::kSequence) dlg.Enable({kText}, !state.edit.IsStoredFld(state.field));
  dlg.On({kSmall, kLarge, kLimited}, [&] { FollowTextSize(dlg); });
  dlg.On(kInsertField, [&] { InsertOperand(state); });
}

void ChangeType(FieldDlg& state) {
  const ui::List types = state.dlg.List(kType);
  const auto type = static_cast<FldType>(types.SelectedData());
  // Choosing the same type again must not reload the panel, which would discard what was typed
  // there.
  if (types.Selected() < 0 || type == state.type) return;
  state.type = type;
  InitFldPanel(state);
}

bool Accepted(const Dialog& dlg, const std::optional<FieldRefusal>& refusal) {
  // Indexed by the part that a refusal names, so the order must match that enum. A part with value
  // 1 sends the user to kText.
  constexpr std::array kControlOfPart{kName, kText, kLimit, kFirstButton};
  // The first test also guards the index, which reads the refusal and needs one to be there.
  return !refusal || Passes(refusal, dlg, kControlOfPart[static_cast<int>(refusal->part)]);
}

void Store(const FieldDlg& state) {
  const auto& [dlg, edit, field, type] = state;
  // Read once, so the checks, the question and the store all see the same values.
  const FieldEntry entry = ReadEntry(state);
  if (!Accepted(dlg, CheckFldPanel(edit, field, entry))) return;
  // Asked only after the panel's values have passed, and before the label is checked; No returns
  // to the dialog with nothing stored.
  if (ShrinksText(edit, field, entry) && !AskYesNo(kAskShrinkText)) return;
  if (!Accepted(dlg, CheckFldLabel(edit, field, entry))) return;
  StoreEditFld(edit, field, entry);
  dlg.End(ui::kDialogAccepted);
}

void ADDFIELDDLG(Dialog& dlg, ClassEditBfr& edit, const FldNum& field) {
  const FldDesc& desc = edit.fields[field];
  // A free slot has no type of its own yet and starts as text.
  auto& state = dlg.Make<FieldDlg>(dlg, edit, field, desc.InUse() ? desc.type : FldType::kText);
  const bool isName = state.type == FldType::kName;
  if (desc.InUse()) dlg.SetText(kStrEditFldCaption);
  dlg.Edit(kName).Set(desc.name, kMaxSchemaName);
  const ui::List types = dlg.List(kType);
  for (const TypeChoice& choice : kTypeChoices) {
    // The name type is offered only to a field that already has it, so no other field can be
    // turned into one.
    if (choice.type != FldType::kName || isName)
      types.Add(choice.name, static_cast<int>(choice.type));
  }
  types.SelectData(static_cast<int>(state.type));
  // The type can be chosen only while the field is new to the draft and is not the name.
  types.Enable(!isName && !edit.IsStoredFld(field));
  InitFldPanel(state);
  dlg.Focus(kName);

  dlg.On(kType, [&] { ChangeType(state); });
  dlg.On(kOk, [&] { Store(state); });
}

}  // namespace

bool OpenFieldDlg(ClassEditBfr& edit, FldNum field) {
  return DISPLAYDLGPARAM(kDialog, ADDFIELDDLG, edit, field) != ui::kDialogCancelled;
}

}  // namespace vantrell
