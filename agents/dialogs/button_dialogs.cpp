// Message Box Actions and Field Values: two dialogs on working copies of an action's texts.
#include "agents/dialogs/action_texts.h"
#include "agents/dialogs/agent_draft.h"
#include "agents/dialogs/panel_checks.h"
#include "agents/dialogs/rule_text.h"
#include "agents/store/rule_store.h"
#include "engine/files/rule_file.h"
#include "engine/schema/class_table.h"
#include "platform/ui/application.h"
#include "resources/dialogs/agent_dialogs.h"
#include "resources/messages/agent_dialogs.h"
#include "resources/strings/agent_dialogs.h"
#include "schema/field_codes.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"

namespace vantrell {
namespace {

constexpr int kButtonTextSize = 35;

// The references in box are read against strings, so the two copies belong together and must be
// handed back together. draft is the caller's own and supplies the record that DescribeRuleAction
// needs.
struct ButtonsEdit {
  AgentDraft& draft;
  MessageBoxAct box;
  StrTable strings;
};

// A button with no action, or with an entry that does not decode, is shown as kStrDescNone.
void ShowButtonAction(const Dialog& dlg, const ButtonsEdit& edit, int button) {
  using res::message_box_actions::kFirstText;
  const std::optional<ActRec> action =
      GetButtonAction(edit.strings, edit.box.buttonActions[button]);
  const std::string text =
      action ? DescribeRuleAction(edit.draft.rule.record, *action, edit.strings, kButtonTextSize)
             : kStrDescNone.str();
  dlg.Label(kFirstText + button).SetText(text);
}

// Edits a decoded copy of the button's action, or an empty action where none is stored. The entry
// dialog gets edit.strings as the table for the texts, so that the texts and the record written
// here afterwards end up in the same table.
void EditButtonAction(const Dialog& dlg, ButtonsEdit& edit, int button) {
  StrRef& ref = edit.box.buttonActions[button];
  ActRec action = GetButtonAction(edit.strings, ref).value_or(ActRec());
  EntryTarget target{.kind = EntryKind::kButtonAction,
                     .draft = edit.draft,
                     .buttonAction = &action,
                     .buttonStrings = &edit.strings};
  if (RunEntryDlg(target) != ui::kDialogAccepted) return;
  // An entry that was cleared comes back as an empty record; the button then gives up its table
  // entry instead of storing that record.
  if (!action.InUse()) {
    DelRuleStr(ref, edit.strings);
  } else if (!PutButtonAction(edit.strings, ref, action)) {
    ShowPimMsg(kMsgNoMemoryForAgents);
  }
  ShowButtonAction(dlg, edit, button);
}

// Checks all the buttons before it stores any caption. A caption needs an action and an action
// needs a caption, so the trimmed texts are compared with the references that EditButtonAction has
// left in the box. If storing fails halfway, the dialog stays open and the captions are read and
// written again at the next OK.
void StoreButtons(const Dialog& dlg, ButtonsEdit& edit) {
  using namespace res::message_box_actions;
  std::array<std::string, MessageBoxAct::kButtons> captions;
  std::array<bool, MessageBoxAct::kButtons> hasAction{};
  for (int n = 0; n < MessageBoxAct::kButtons; ++n) {
    captions[n] = dlg.Edit(kFirstCaption + n).TrimmedText();
    hasAction[n] = edit.box.buttonActions[n] != kNone;
  }
  if (const std::optional<ButtonCheck> amiss = CheckButtonActions(captions, hasAction)) {
    if (amiss->lacksAction) {
      Refuse(dlg, kFirstAction + amiss->button, kMsgButtonWithoutAction);
    } else {
      Refuse(dlg, kFirstCaption + amiss->button, kMsgActionWithoutButton);
    }
    return;
  }
  for (int n = 0; n < MessageBoxAct::kButtons; ++n) {
    StrRef& caption = edit.box.captions[n];
    if (captions[n].empty()) {
      DelRuleStr(caption, edit.strings);
    } else if (!SetRuleStr(caption, edit.strings, captions[n])) {
      return ShowPimMsg(kMsgNoMemoryForAgents);
    }
  }
  dlg.End(ui::kDialogAccepted);
}

void MSGBOXACTIONSDLG(Dialog& dlg, ButtonsEdit& edit) {
  using namespace res::message_box_actions;
  constexpr int kMaxCaption = 20;
  for (int n = 0; n < MessageBoxAct::kButtons; ++n) {
    dlg.Edit(kFirstCaption + n).Set(GetRuleStr(edit.box.captions[n], edit.strings), kMaxCaption);
    ShowButtonAction(dlg, edit, n);
    // n is captured by value, since the loop variable is gone by the time the button is pressed.
    dlg.On(kFirstAction + n, [&dlg, &edit, n] { EditButtonAction(dlg, edit, n); });
  }
  dlg.On(kOk, [&dlg, &edit] { StoreButtons(dlg, edit); });
}

// Field Values.

struct ValuesEdit {
  ClassNum category;
  ClassNum source;
  std::array<StrRef, kFldSlots> values;
  StrTable strings;
  // The field whose value the edit control holds now, which can differ from the list's selection
  // while a move is under way. It starts as kNone, when there is nothing to keep yet.
  FldNum shown = kNone;
};

// Keeps what the edit holds under the field shown; an empty text too, as its zero.
bool KeepShownValue(const Dialog& dlg, ValuesEdit& edit) {
  using res::field_values::kValue;
  if (edit.shown < 0 || edit.shown >= kFldSlots) return true;
  if (SetRuleStr(edit.values[edit.shown], edit.strings, dlg.Edit(kValue).Text())) return true;
  ShowPimMsg(kMsgNoMemoryForAgents);
  return false;
}

// Overwrites the edit control and moves edit.shown, so a move from another field has to call
// KeepShownValue first or the typed text is lost. Without a usable selection it beeps and leaves
// both as they were.
void ShowFieldValue(const Dialog& dlg, ValuesEdit& edit) {
  using namespace res::field_values;
  const FldNum field = dlg.List(kFields).SelectedData();
  if (field < 0 || field >= kFldSlots) {
    ui::Beep();
    return;
  }
  edit.shown = field;
  dlg.Edit(kValue).Set(GetRuleStr(edit.values[field], edit.strings), MessageBoxAct::kMaxMessage);
}

void FIELDVALUESDLG(Dialog& dlg, ValuesEdit& edit) {
  using namespace res::field_values;
  dlg.Label(kCategory).SetText(GetClassEntry(edit.category).name);
  const ui::List fields = dlg.List(kFields);
  FillFldList(fields, GetClassFlds(edit.category), TakesActionValue);
  fields.Select(0);
  ShowFieldValue(dlg, edit);
  // Field codes are inserted from the source class, so without one its label and the insert button
  // are hidden.
  const bool hasSource = edit.source != kNone;
  if (hasSource)
    dlg.Label(kSource).SetText(Format(kStrValuesSource, GetClassEntry(edit.source).name));
  dlg.Control(kSource).Show(hasSource);
  dlg.Control(kInsertField).Show(hasSource);
  dlg.On(kFields, [&dlg, &edit] {
    if (KeepShownValue(dlg, edit)) ShowFieldValue(dlg, edit);
  });
  dlg.On(kInsertField, [&dlg, &edit] { InsertFieldCode(dlg.Edit(kValue), edit.source); });
  // Up and Down in the value move through the fields.
  dlg.Edit(kValue).OnKeyInside([&dlg, &edit, fields](const ui::KeyDown& key) {
    const int step = key.key == ui::Key::kUp ? -1 : key.key == ui::Key::kDown ? 1 : 0;
    if (step == 0 || key.modifiers != 0) return false;
    const int next = fields.Selected() + step;
    // The ends are tested before the value is kept: with five fields, Down on the last gives next
    // = 5, and nothing is stored or moved. The result is true all the same, as for each plain Up
    // or Down.
    if (next < 0 || next >= fields.Count() || !KeepShownValue(dlg, edit)) return true;
    fields.Select(next);
    ShowFieldValue(dlg, edit);
    return true;
  });
  dlg.On(kOk, [&dlg, &edit] {
    // Values are otherwise kept only on leaving a field, so the one still shown must be kept
    // before the dialog closes.
    if (KeepShownValue(dlg, edit)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

// Runs the dialog on copies, and writes the box and the table back together after OK, because
// references made in the new table mean nothing in the old one. Any other outcome leaves both
// arguments as they were.
bool EditButtonActions(AgentDraft& draft, MessageBoxAct& box, StrTable& strings) {
  ButtonsEdit edit{draft, box, strings};
  if (DISPLAYDLGPARAM(res::message_box_actions::kDialog, MSGBOXACTIONSDLG, edit) !=
      ui::kDialogAccepted)
    return false;
  box = edit.box;
  strings = std::move(edit.strings);
  return true;
}

bool EditFieldValues(ClassNum category, ClassNum source, std::array<StrRef, kFldSlots>& values,
                     StrTable& strings) {
  ValuesEdit edit{category, source, values, strings};
  if (DISPLAYDLGPARAM(res::field_values::kDialog, FIELDVALUESDLG, edit) != ui::kDialogAccepted)
    return false;
  values = edit.values;
  strings = std::move(edit.strings);
  return true;
}

}  // namespace vantrell
