// The panels of Add Trigger/Action: one for each type of trigger, condition and action. A panel
// is filled from the entry when it is built in, and stores into the entry when OK is accepted.
#pragma once

#include <array>
#include <span>

#include "agents/dialogs/agent_draft.h"
#include "engine/records/font_spec.h"
#include "resources/text.h"

namespace vantrell {

// What the shown panel works on. Action panels edit copies, which become the agent's only when
// their OK succeeds.
struct PanelState {
  const Dialog& dlg;
  EntryTarget& target;
  int type = 0;  // A TrigType or ActType; 0 for the cleared panel.
  QualRec filter;
  StrTable strings;
  MessageBoxAct box;
  std::array<StrRef, kFldSlots> values = NoStrRefs<kFldSlots>();
  std::array<uint8_t, 222> options{};
  int optionsType = kNone;  // The view type that the options were set for.
  FontSpec font;
};

struct RulePanel {
  int type;
  const String& name;
  const String& description;
  const res::DialogTemplate& layout;
  void (*init)(PanelState& state);
  bool (*store)(PanelState& state);  // False, after a message or a beep, keeps the dialog open.
};

std::span<const RulePanel> TrigPanels();
std::span<const RulePanel> ActPanels();

}  // namespace vantrell
