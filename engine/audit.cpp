/*
 * Appends lines of text to a temporary file, if one is open. A failed write closes it, and later
 * lines are then dropped silently.
 */
#include "engine/audit.h"

#include <array>
#include <ctime>

#include "platform/os/clock.h"
#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/program_state.h"

namespace vantrell {
namespace {

std::optional<os::File> auditFile;
const StateReset reset([] { auditFile.reset(); });

std::string TimeStamp() {
  const std::time_t now = os::UnixSeconds();
  std::array<char, 26> text{};
  // ctime_r ends its text with a line break, which the length of 24 leaves out.
  return {ctime_r(&now, text.data()), 24};
}

}  // namespace

void OpenAuditFile(std::string_view title) {
  constexpr int kNames = 0x10000;
  for (int attempt = 0; attempt < 100 && !auditFile; ++attempt) {
    // At 1000000000 seconds the first name is TRACA00.TMP, the next TRACA01.TMP.
    const std::string name = Format("TRA%04X.TMP", (os::UnixSeconds() + attempt) % kNames);
    auditFile = os::File::Open(os::TempDir() / name, os::OpenMode::kCreatePrivate);
    // If this write fails the file is closed, and the loop tries another name.
    WriteAuditLine(TimeStamp());
  }
  WriteAuditLine(title);
}

void CloseAuditFile() {
  auditFile.reset();
}

void WriteAuditLine(std::string_view text) {
  if (!auditFile) return;
  const std::string line = os::AnsiToUtf8(text) + "\r\n";
  if (!auditFile->WriteAt(auditFile->Size().value_or(0), AsBytes(line))) CloseAuditFile();
}

}  // namespace vantrell
