// OBJnnnnn.LYT: the ten form slots of a category. The first use of a category without the file
// creates it with the initial form. A merged category has none, and every call on one fails.
#pragma once

#include <optional>
#include <string_view>

#include "platform/os/hook.h"
#include "platform/os/program_state.h"
#include "schema/forms/form_records.h"

namespace vantrell {

struct FormHooks {
  Hook<void(ClassNum, FormNum)> formDeleted;  // Removes the agents that use the form.
};

void DescribeHooks(auto& list, FormHooks& hooks) {
  list("formDeleted", hooks.formDeleted);
}

inline FormHooks formHooks;
inline const HookSet formHooksReset("formHooks", formHooks);

[[nodiscard]] std::optional<FormHeaders> ReadFormHeaders(ClassNum category);
// Nothing also for a free slot.
[[nodiscard]] std::optional<LytHdr> ReadFormHeader(ClassNum category, FormNum form);
[[nodiscard]] std::optional<DetailForm> ReadForm(ClassNum category, FormNum form);
// Every defined form, in its slot.
[[nodiscard]] std::optional<FormSlots> ReadForms(ClassNum category);

// Each of these also keeps the category's auto-select flag true to its forms.
[[nodiscard]] bool WriteFormHeader(ClassNum category, FormNum form, const LytHdr& header);
// All ten in one write.
[[nodiscard]] bool WriteFormHeaders(ClassNum category, const FormHeaders& headers);
[[nodiscard]] bool WriteForm(ClassNum category, FormNum form, const DetailForm& contents);
// Makes the file anew, in one step.
[[nodiscard]] bool ReplaceForms(ClassNum category, std::span<const DetailForm> forms);
bool DeleteForm(ClassNum category, FormNum form);

// Reserves the first free slot, which WriteForm() fills or DeleteForm() gives back. Gives kNone
// when all slots are taken, and nothing on a file error.
[[nodiscard]] std::optional<FormNum> AllocFormSlot(ClassNum category);
FormNum FindFormByName(ClassNum category, std::string_view name);

// Replaces whatever forms the category has by the "Initial Form".
bool CreateClassForms(ClassNum category, const FldTable& fields);

}  // namespace vantrell
