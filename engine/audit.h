// The audit trace: a temporary text file of commands, dialogs and internal faults, written
// only when the command line asked for it.
#pragma once

#include <string_view>

#include "platform/os/format.h"
#include "platform/os/program_state.h"

namespace vantrell {

inline bool AuditMode = false;
inline const StateReset auditModeReset = StateReset::ToStart(AuditMode);

void OpenAuditFile(std::string_view title);
void CloseAuditFile();
void WriteAuditLine(std::string_view text);

template <typename... Args>
void WriteAuditMsg(std::string_view pattern, const Args&... args) {
  if (AuditMode) WriteAuditLine(Format(pattern, args...));
}

}  // namespace vantrell
