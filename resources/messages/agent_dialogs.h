// Messages of the dialogs that define agents.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Define Agents and Edit Agent.
inline constexpr Message kMsgNoMemoryForAgents{
    564, "There is not enough memory to use Agents.  Close unneeded applications."};
// The limit concerns agents with a Menu Pick trigger, so deactivating one of another kind makes no
// room.
inline constexpr Message kMsgAgentsMenuFull{
    182, "The Agents menu is full.  Deactivate any agent with a Menu Pick trigger first."};
// One text for two causes, a taken position on the bar and a full menu, so it names both and does
// not say which it was.
inline constexpr Message kMsgCannotActivateAgent{
    176,
    "The Command Bar position you have chosen is already in use or the Agents Menu is full.  The "
    "agent cannot be activated."};
inline constexpr Message kMsgCannotDeleteAgent{
    640, "Vantrell cannot delete this agent because of a disk error."};
inline constexpr Message kMsgCannotSaveAgent{
    634, "Vantrell cannot save this agent because of a disk error."};
// This is about the number of saved agents, unlike kMsgAgentsMenuFull, which is about the active
// ones on the menu.
inline constexpr Message kMsgTooManyAgents{
    331,
    "Delete an existing agent before saving this one. The maximum number of saved agents has been "
    "reached."};
inline constexpr Message kMsgAgentNameTaken{
    350, "You entered an agent name that already exists.  Try a new name."};
// Enforces the order within an agent: the trigger comes before conditions and actions.
inline constexpr Message kMsgTriggerFirst{
    167, "A trigger must be defined before you can define a condition or an action."};
// The check at saving, where a condition is not required. An agent with a trigger but no action
// passes kMsgTriggerFirst and is still stopped here.
inline constexpr Message kMsgTriggerAndAction{
    166, "Define at least one trigger and one action before saving this agent."};
// For a bar with no free place at all; kMsgSelectBarPosition is for a bad choice of place.
inline constexpr Message kMsgNoBarSpace{
    165, "There are no spaces available for a button on the Command Bar."};
inline constexpr Message kMsgEnterAgentName{340, "Enter an agent name before saving."};

// Message Box Actions.
inline constexpr Message kMsgButtonWithoutAction{
    173, "Cannot save the actions.  There is a button labeled but no action."};
// The reverse of kMsgButtonWithoutAction. Together they require label and action to come in pairs,
// and a row with neither breaks no rule.
inline constexpr Message kMsgActionWithoutButton{
    174, "Cannot save the actions.  There is an action defined with no button label."};

// The panels.
inline constexpr Message kMsgNeedCategoryOrView{
    183, "This trigger/condition/action requires that at least one category or view be defined."};
// The text already has "a valid", so the argument must be a bare noun, such as "time".
inline constexpr Message kMsgEnterValid{178, "Enter a valid %s before continuing."};
// The lower limit goes in first and the upper second, both as integers.
inline constexpr Message kMsgEnterMinutes{179,
                                          "Enter between %d and %d minutes before continuing."};
inline constexpr Message kMsgSelectDateTimeFields{
    164, "Select appropriate date/time fields before continuing."};
// The lower limit, 0, is part of the text and just the upper one is passed in, so a different
// minimum means a change of the words.
inline constexpr Message kMsgBadItemCount{
    171, "You entered an invalid number of items.  Enter a number from 0 to %d before continuing."};
// Unlike kMsgEnterValid it has no article of its own, so the argument must bring one, as in "a
// file name".
inline constexpr Message kMsgMustProvide{168, "You must provide %s before continuing."};
inline constexpr Message kMsgSelectSummaryField{175, "Select a field before continuing."};
// The highest position goes in as text, not as an integer as in kMsgBadItemCount.
inline constexpr Message kMsgSelectBarPosition{
    177, "Select an unused Command Bar position from 1 through %s before continuing."};
inline constexpr Message kMsgSelectView{169, "Select a view before continuing."};
// More than one selected category is refused as well as none.
inline constexpr Message kMsgNeedOneCategory{
    170, "This action requires a trigger/condition selection with only one selected category."};
inline constexpr Message kMsgSelectPrintOptions{180, "Select Print Options before continuing."};

}  // namespace vantrell
