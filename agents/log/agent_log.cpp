/*
 * Appends entries of a fixed size to the log file and reads them back. The two logging calls turn
 * an agent number into a name, cut the text and pass both to WriteAgentLog(), which makes room
 * when needed, writes at the end and then has the history dialog reload. Layout() describes the
 * stored form of an entry, and the offset arithmetic relies on that form being kStoredSize bytes
 * long.
 */
#include "agents/log/agent_log.h"

#include "agents/store/rule_store.h"
#include "engine/files/data_file.h"
#include "engine/records/record_io.h"
#include "engine/values/date.h"
#include "engine/values/time_of_day.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "resources/strings/agents.h"

namespace vantrell {

// The order and widths here are the file format: a change makes existing logs unreadable and must
// agree with kStoredSize.
void Layout(auto& io, AgentLogRec& entry) {
  io.Word(entry.day);
  io.Word(entry.time);
  io.Text(entry.name, kMaxRuleName + 1);
  io.Text(entry.text, AgentLogRec::kMaxText + 1);
}

namespace {

constexpr int kMaxLoggedText = 255;  // Before the cut to the entry's size.

uint64_t EntryOffset(uint64_t n) {
  return kDataHeaderSize + n * AgentLogRec::kStoredSize;
}

// The division drops a partial entry: 250 bytes after the header hold 2 entries of 115, and the 20
// left over do not count. The size test keeps the unsigned subtraction from wrapping.
uint64_t EntryCount(uint64_t fileSize) {
  return fileSize < kDataHeaderSize ? 0 : (fileSize - kDataHeaderSize) / AgentLogRec::kStoredSize;
}

// Moves the newest entries to the front of a full file and cuts it after them.
void MakeRoom(os::File& file, uint64_t count) {
  // With 101 entries, numbers 51 to 100 move to 0 to 49. The count must be at least
  // kKeptAgentLogEntries, or this wraps.
  const uint64_t first = count - kKeptAgentLogEntries;
  Bytes entry(AgentLogRec::kStoredSize);
  for (uint64_t n = 0; n < kKeptAgentLogEntries; ++n) {
    if (!file.ReadAt(EntryOffset(first + n), entry) || !file.WriteAt(EntryOffset(n), entry)) {
      break;
    }
  }
  (void)file.Truncate(EntryOffset(kKeptAgentLogEntries));
}

std::string AgentName(int agent) {
  const std::optional<RuleRec> record = agent == kNone ? std::nullopt : ReadRuleRec(agent);
  return record ? record->name : kStrUnknownAgent.str();
}

}  // namespace

void LogRuleMsg(int agent, const String& text) {
  (void)WriteAgentLog(AgentName(agent), os::CutShownText(text.text, kMaxLoggedText));
}

void LogRuleMsgStr(int agent, const String& text, std::string_view argument) {
  // The argument is filled in before the cut, so it counts towards the limit.
  const std::string message = Format(text, std::string(argument));
  (void)WriteAgentLog(AgentName(agent), os::CutShownText(message, kMaxLoggedText));
}

bool WriteAgentLog(std::string_view name, std::string_view text) {
  std::optional<os::File> file = OpenDataFile(kAgentLogFile, DataMode::kCreate);
  if (!file) return false;
  const std::optional<uint64_t> size = file->Size();
  if (!size) return false;
  uint64_t count = EntryCount(*size);
  // At exactly 100 entries one more is still added; the next call finds 101, keeps 50 and writes
  // its own as the 51st.
  if (count > kMaxAgentLogEntries) {
    MakeRoom(*file, count);
    count = kKeptAgentLogEntries;
  }
  // A partial entry at the end is overwritten.
  const AgentLogRec entry{
      .day = Today != kNoDate ? Today : GetToday(),
      .time = GetNowMinutes(),
      .name = std::string(name),
      .text = os::CutShownText(text, AgentLogRec::kMaxText, AgentLogRec::kMaxText)};
  if (!file->WriteAt(EntryOffset(count), EncodeRecord(entry))) return false;
  // Reached only after a successful write.
  ReloadAgentHistory();
  return true;
}

std::vector<AgentLogRec> ReadAgentLog() {
  std::vector<AgentLogRec> entries;
  const std::optional<os::File> file = OpenDataFile(kAgentLogFile, DataMode::kRead);
  if (!file) return entries;
  const std::optional<Bytes> bytes = file->ReadToEnd(kDataHeaderSize);
  if (!bytes) return entries;
  // Stops when less than a whole entry is left, so a partial tail is never decoded.
  for (size_t at = 0; at + AgentLogRec::kStoredSize <= bytes->size();
       at += AgentLogRec::kStoredSize) {
    std::optional<AgentLogRec> entry =
        DecodeRecord<AgentLogRec>(ByteView(*bytes).subspan(at, AgentLogRec::kStoredSize));
    if (!entry) break;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace vantrell
