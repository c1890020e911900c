// The commands of the Category menu. Those on an existing category take the active window's.
#pragma once

namespace vantrell {

void AddClassCmd();
void AddMergedClassCmd();
void EditClassCmd();
void CopyClassCmd();
void DeleteClassCmd();
void ConnectionsCmd();

}  // namespace vantrell
