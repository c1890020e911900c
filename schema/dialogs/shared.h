// Steps that the dialogs of plain and of merged categories share.
#pragma once

#include "schema/editing/class_draft.h"
#include "shell/dialogs.h"

namespace vantrell {

// Whether the draft has a category number to go to; says so if not.
bool HasRoomFor(EditMode mode);

// True when the category's password was typed. The prompt may name the category.
bool AskClassPassword(const ClassEntry& entry, const String& prompt);

// Refuses the name field.
bool MayDeleteFld(FldNum field);
bool ConfirmDeleteFld(const ClassDraft& draft, const std::string& name);

// Gives a slot for a new field, or kNone after a message.
FldNum RequireFreeFldSlot(const FldTable& fields);

// The Clarify Field dialog.
void EditClarifyField(ClassEntry& entry, const FldTable& fields);

// Selects the entry with a number, or else the first.
void SelectDataOrFirst(const ui::Choices& list, int data);

}  // namespace vantrell
