// The places that armed agents hold: items of the Agents menu and positions of the command bar.
// Only the arming of agents changes them.
#pragma once

namespace vantrell {

// Inserts a Menu Pick agent by its menu text (letter case does not count); false when full.
bool AddRuleMenuItem(int agent);
void RemoveRuleMenuItem(int agent);
void ClearRuleMenu();

bool IsBarPositionTaken(int position);
void TakeBarPosition(int position);
void FreeBarPosition(int position);
void ClearBarPositions();

}  // namespace vantrell
