// A backup gathers the files into one, then packs that.
#include <utility>
#include <vector>

#include "engine/files/data_file.h"
#include "engine/settings/network_lock.h"
#include "exchange/pack/blocks.h"
#include "exchange/pack/coder.h"
#include "exchange/pack/transfer_file.h"
#include "exchange/pack/xfr_format.h"
#include "platform/os/clock.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "resources/messages/common.h"
#include "resources/messages/databases.h"

namespace vantrell {
namespace {

// Pairs the path to read from with the record to store, so the entry table and the copied data
// follow one list in one order; a restore finds each file's data only by adding up the sizes
// before it.
struct SourceFile {
  Path path;
  XfrEntry entry;
};

void SetDosStamp(XfrEntry& entry, const os::LocalTime& time) {
  constexpr int kFirstDosYear = 1980;
  // Years before 1980 are stored as 1980. Year 2000, month 3, day 15 gives 20 << 9 | 3 << 5 | 15 =
  // 10351.
  entry.dosDate = std::max(time.year - kFirstDosYear, 0) << 9 | time.month << 5 | time.day;
  // Seconds are kept in steps of two, so 13:45:31 gives 13 << 11 | 45 << 5 | 15 = 28079 and reads
  // back as 13:45:30.
  entry.dosTime = time.hour << 11 | time.minute << 5 | time.second / 2;
}

// A restored lock file would look freshly taken, and keep the user out of the restored database.
bool IsLeftOut(const Path& path, const std::string& name, const Path& xfrFile) {
  // The name carries its subdirectory prefix, so a file called ~XFRPACK.TMP further down does not
  // match the first test and is backed up.
  return EqualsNoCase(name, kGatheredFile) || EqualsNoCase(name, kLockFile) ||
         IsLockLeftover(name) || os::IsSameFile(path, xfrFile);
}

// A directory's own files come before those of its subdirectories.
XfrResult ListFiles(const Path& dir, const std::string& prefix, const Path& xfrFile,
                    std::vector<SourceFile>& files) {
  const auto entries = os::ListDirectory(dir);
  if (!entries) return XfrResult::Failed(kMsgCannotReadFile, dir);

  for (const os::DirEntry& found : *entries) {
    const Path path = dir / found.name;
    XfrEntry entry{.name = prefix + found.name};
    if (!os::IsRegularFile(path) || IsLeftOut(path, entry.name, xfrFile)) continue;
    // A restore reads a name that is not UTF-8 as one of the old 8-bit set, which would rename it.
    if (!os::IsValidUtf8(entry.name)) return XfrResult::Failed(kMsgNameNotInBackup, path);
    // An unknown size becomes the largest value, which fails the 32-bit test below.
    const uint64_t size = os::FileSize(path).value_or(UINT64_MAX);
    // A file whose size cannot be had, or that an entry cannot hold, is an input the backup
    // cannot take.
    const bool fits = size <= UINT32_MAX && entry.name.size() <= XfrEntry::kMaxName &&
                      os::IsPlainFileName(found.name) && EntryPath(entry.name);
    if (!fits) return XfrResult::Failed(kMsgCannotOpenInput, path);
    entry.size = static_cast<uint32_t>(size);
    // A missing modification time does not stop the backup; time 0 is stamped instead.
    SetDosStamp(entry, os::ToLocalTime(os::ModifiedTime(path).value_or(0)));
    files.push_back({path, entry});
  }
  for (const os::DirEntry& found : *entries) {
    if (found.kind != os::DirEntry::Kind::kDirectory) continue;
    const std::string deeper = prefix + found.name + XfrEntry::kSeparator;
    if (XfrResult listed = ListFiles(dir / found.name, deeper, xfrFile, files); !listed) {
      return listed;
    }
  }
  return XfrResult::Done();
}

// Nothing when the files are more, or larger, than the format can count.
std::optional<Bytes> EncodeEntryTable(const std::vector<SourceFile>& files) {
  // Summed in 64 bits, so that many large files cannot wrap round and pass the limit below.
  uint64_t total = 0;
  for (const SourceFile& file : files) total += file.entry.size;
  // Two files give 20 + 2 * 139 = 298 bytes before the first file's data.
  const uint64_t tableSize = kEntryTableOffset + files.size() * XfrEntry::kStoredSize;
  // The count has to fit the 16-bit word. The table and the data together have to fit 32 bits,
  // because the packed header stores the length of the whole gathered file.
  if (files.size() > UINT16_MAX || tableSize + total > UINT32_MAX) return std::nullopt;

  const int count = static_cast<int>(files.size());
  Bytes table = EncodeRecord(XfrHdr{XfrHdr::Kind::kGathered, count, static_cast<uint32_t>(total)});
  RecordWriter writer(table);
  writer.Word(count);
  for (const SourceFile& file : files) writer.Raw(EncodeRecord(file.entry));
  return table;
}

// Writes the table first and then each file's data in table order. The first failure or cancel
// ends the loop and is returned.
XfrResult GatherFiles(const std::vector<SourceFile>& files, NewFile& gathered,
                      const KeepGoing& keepGoing) {
  const std::optional<Bytes> table = EncodeEntryTable(files);
  if (!table) return XfrResult::Failed(kMsgTempWriteError, gathered.file().path());

  XfrResult result = gathered.Append(*table);
  for (auto source = files.begin(); result && source != files.end(); ++source) {
    const std::optional<os::File> file = os::File::Open(source->path, os::OpenMode::kRead);
    if (!file) return XfrResult::Failed(kMsgCannotOpenInput, source->path);
    // Copies exactly the size that was listed, since the table is already written. A file that has
    // shrunk since then fails the backup, and bytes added to it since are left out.
    result = ForEachBlock({*file, 0, source->entry.size, kMsgCannotReadFile}, keepGoing,
                          [&](ByteView block) { return gathered.Append(block); });
  }
  return result;
}

XfrResult PackFile(const NewFile& gathered, int fileCount, const Path& xfrFile,
                   const KeepGoing& keepGoing) {
  // Until Commit succeeds, every return leaves the replacement uncommitted.
  std::optional<os::FileReplacement> packed = os::FileReplacement::Begin(xfrFile);
  if (!packed) return XfrResult::Failed(kMsgCannotOpenOutput, xfrFile);
  const XfrResult writeError = XfrResult::Failed(kMsgDestinationWriteError, xfrFile);

  Packer packer;
  // Cannot lose bits, because EncodeEntryTable has refused anything above 32 bits.
  const auto length = static_cast<uint32_t>(gathered.size());
  // The header starts the output buffer, so it goes out together with the codes of the first
  // block.
  Bytes codes = EncodeRecord(XfrHdr{XfrHdr::Kind::kPacked, fileCount, length});
  const auto pack = [&](ByteView block) {
    packer.Add(block, codes);
    // Taking the codes out leaves the buffer empty, so no block's output is written twice.
    return packed->Append(std::exchange(codes, {})) ? XfrResult::Done() : writeError;
  };
  XfrResult result = ForEachBlock({gathered.file(), 0, length, kMsgTempReadError}, keepGoing, pack);
  if (!result) return result;

  // The packer still holds its last match and perhaps half a byte; without this step the stream
  // would have no end code.
  packer.Finish(codes);
  return packed->Append(codes) && packed->Commit() ? XfrResult::Done() : writeError;
}

}  // namespace

XfrResult BackupDirToFile(const Path& dir, const Path& xfrFile, const KeepGoing& keepGoing) {
  std::vector<SourceFile> files;
  if (XfrResult listed = ListFiles(dir, "", xfrFile, files); !listed) return listed;
  // Ends without a message, and before the target file is touched.
  if (files.empty()) return XfrResult::Stopped();

  // Created after the listing, in the directory being backed up.
  NewFile gathered(dir / kGatheredFile, NewFile::Kind::kUnnamed);
  if (!gathered.IsOpen()) return XfrResult::Failed(kMsgCannotOpenTempOutput, dir / kGatheredFile);
  if (XfrResult result = GatherFiles(files, gathered, keepGoing); !result) return result;
  return PackFile(gathered, static_cast<int>(files.size()), xfrFile, keepGoing);
}

}  // namespace vantrell
