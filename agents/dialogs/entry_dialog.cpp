// Add Trigger/Action: the type of one entry, with that type's panel below the list.
#include <algorithm>

#include "agents/dialogs/action_texts.h"
#include "agents/dialogs/panels.h"
#include "platform/ui/application.h"
#include "resources/dialogs/agent_dialogs.h"
#include "resources/strings/agent_dialogs.h"

namespace vantrell {
namespace {

using namespace res::agent_entry;

// Holds references, so the strings named in TextsOf must outlive it.
struct KindTexts {
  const String& addTitle;
  const String& editTitle;
  const String& label;
};

KindTexts TextsOf(EntryKind kind) {
  switch (kind) {
    case EntryKind::kTrigger: return {kStrAddTrigger, kStrEditTrigger, kStrTriggerType};
    case EntryKind::kCondition: return {kStrAddCondition, kStrEditCondition, kStrConditionType};
    case EntryKind::kAction: return {kStrAddAction, kStrEditAction, kStrActionType};
    case EntryKind::kButtonAction:
      return {kStrAddButtonAction, kStrEditButtonAction, kStrButtonActionType};
  }
  return {kStrAddTrigger, kStrEditTrigger, kStrTriggerType};
}

// Decides which panels a kind of entry may use. Triggers and conditions share one table of panels
// and are split here by type. A button may run any action but another Message Box, which keeps
// button actions from nesting.
bool IsOffered(EntryKind kind, const RulePanel& panel) {
  using enum TrigType;
  const auto trig = static_cast<TrigType>(panel.type);
  switch (kind) {
    case EntryKind::kTrigger:
      return trig == kTimer || trig == kItemAlarm || trig == kMenuPick || trig == kSaveItem ||
             trig == kCommandBarPick || trig == kReceiveDde;
    case EntryKind::kCondition:
      return trig == kItemCount || trig == kFieldSummary || trig == kTimeInterval;
    case EntryKind::kAction: return true;
    case EntryKind::kButtonAction: return panel.type != static_cast<int>(ActType::kMessageBox);
  }
  return false;
}

std::span<const RulePanel> PanelsOf(EntryKind kind) {
  return kind == EntryKind::kAction || kind == EntryKind::kButtonAction ? ActPanels()
                                                                        : TrigPanels();
}

// Finds nothing both for an unknown type and for a type that exists but is not offered for this
// kind. Callers treat the two alike, as an entry without a panel.
const RulePanel* FindPanel(EntryKind kind, int type) {
  for (const RulePanel& panel : PanelsOf(kind)) {
    if (panel.type == type && IsOffered(kind, panel)) return &panel;
  }
  return nullptr;
}

int TypeOfEntry(const EntryTarget& target) {
  return target.IsTrig() ? static_cast<int>(target.Trig().Type())
                         : static_cast<int>(target.Act().Type());
}

// Fills the working copies afresh from the entry, as each panel begins from what is stored.
void ResetState(PanelState& state) {
  const EntryTarget& target = state.target;
  state.filter = target.IsTrig() ? target.Trig().filter : target.Act().filter;
  if (target.IsTrig()) return;
  state.strings = target.Strings();
  state.box = MessageBoxAct();
  state.values = NoStrRefs<kFldSlots>();
  const ActRec& act = target.Act();
  // When another type than the stored one is picked, its panel begins with an empty box and no
  // values; only the filter and the string table carry over. ShowPanel must therefore set
  // state.type before it calls ResetState.
  if (static_cast<int>(act.Type()) != state.type) return;
  if (const auto* box = std::get_if<MessageBoxAct>(&act.data)) state.box = *box;
  if (const auto* add = std::get_if<AddItemAct>(&act.data)) state.values = add->values;
  if (const auto* edit = std::get_if<EditItemAct>(&act.data)) state.values = edit->values;
}

void ShowPanel(PanelState& state, const RulePanel* panel) {
  const Dialog& dlg = state.dlg;
  const ui::WaitCursor wait;
  if (!panel) {
    // Type 0 stands for the cleared panel. OK relies on FindPanel finding nothing under it.
    state.type = 0;
    dlg.Label(kTypeText).SetText("");
    return EmbedDlgPanel(dlg, kPanel, kClearedPanel);
  }
  state.type = panel->type;
  dlg.Label(kTypeText).SetText(panel->description);
  EmbedDlgPanel(dlg, kPanel, panel->layout);
  // The state is filled before init runs, so that the panel finds the entry's data there and not
  // what the previous panel left.
  ResetState(state);
  panel->init(state);
}

// OK on the cleared panel: the entry becomes empty, and an action gives up its texts.
void ClearEntry(const EntryTarget& target) {
  if (target.IsTrig()) {
    target.Trig() = TrigRec();
    return;
  }
  // The references to the texts are in the record itself, so the texts have to go before the
  // record is overwritten.
  DropActionTexts(target.Act(), target.Strings());
  target.Act() = ActRec();
}

void ADDTRIGACTDLG(Dialog& dlg, EntryTarget& target) {
  // The handlers below keep a reference to the state, so it is made through the dialog and not as
  // a local variable.
  auto& state = dlg.Make<PanelState>(dlg, target);
  const KindTexts texts = TextsOf(target.kind);
  dlg.Label(kTypeLabel).SetText(texts.label);
  const ui::List types = dlg.List(kTypes);
  for (const RulePanel& panel : PanelsOf(target.kind)) {
    if (IsOffered(target.kind, panel)) types.Add(panel.name, panel.type);
  }
  const RulePanel* shown = FindPanel(target.kind, TypeOfEntry(target));
  dlg.SetText(shown ? texts.editTitle : texts.addTitle);
  if (!shown) {
    // What the kind does not offer is no entry of it, and no panel begins from it.
    ClearEntry(target);
    // The first type in the list becomes the starting panel of an empty entry. Each kind must
    // offer at least one panel, since shown is used from here on without a test.
    shown = FindPanel(target.kind, types.DataAt(0));
  }
  types.SelectData(shown->type);
  ShowPanel(state, shown);
  types.SetFocus();

  dlg.On(kTypes, [&state, types] {
    // Picking the type already shown does nothing; showing its panel again would reset the working
    // copies. After Clear the current type is 0, so a type picked then gets its panel back.
    if (types.Selected() < 0 || types.SelectedData() == state.type) return;
    ShowPanel(state, FindPanel(state.target.kind, types.SelectedData()));
  });
  dlg.On(kClear, [&state, types] {
    types.Select(-1);
    ShowPanel(state, nullptr);
  });
  dlg.On(kOk, [&state] {
    const RulePanel* panel = FindPanel(state.target.kind, state.type);
    if (!panel) {
      // The three outcomes are an emptied entry, a stored entry, and a store that returns false,
      // which leaves the dialog open and the draft unmarked. The first two count as a change even
      // if the entry is the same as before.
      ClearEntry(state.target);
    } else if (!panel->store(state)) {
      return;
    }
    state.target.draft.changed = true;
    state.dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

int RunEntryDlg(EntryTarget& target) {
  return DISPLAYDLGPARAM(kDialog, ADDTRIGACTDLG, target);
}

}  // namespace vantrell
