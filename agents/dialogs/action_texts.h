// The texts that an action keeps in its agent's string table, and the button actions of a
// Message Box, which are whole stored actions in the same table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/files/str_table.h"
#include "engine/records/act_rec.h"

namespace vantrell {

// Every entry that the action refers to, its buttons' actions and their texts included.
std::vector<StrRef> ActionTextRefs(const ActRec& action, const StrTable& strings);
// Deletes them all; the action keeps its references, which the caller replaces.
void DropActionTexts(const ActRec& action, StrTable& strings);

std::optional<ActRec> GetButtonAction(const StrTable& strings, StrRef ref);
[[nodiscard]] bool PutButtonAction(StrTable& strings, StrRef& ref, const ActRec& action);

}  // namespace vantrell
