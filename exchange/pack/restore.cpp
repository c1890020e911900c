// A restore unpacks the gathered file, checks all of it, and only then splits it into files.
#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <vector>

#include "engine/files/data_file.h"
#include "engine/settings/network_lock.h"
#include "exchange/pack/blocks.h"
#include "exchange/pack/coder.h"
#include "exchange/pack/transfer_file.h"
#include "exchange/pack/xfr_format.h"
#include "resources/messages/common.h"
#include "resources/messages/databases.h"

namespace vantrell {
namespace {

// Small, because one code can stand for thousands of bytes.
constexpr size_t kPackedBlockSize = 4096;

struct GatheredFile {
  Path path;  // Relative to the target directory.
  uint64_t offset;
  uint64_t size;
};

std::optional<XfrHdr> ReadPackedHeader(const os::File& file) {
  Bytes bytes(XfrHdr::kStoredSize);
  const std::optional<XfrHdr> header =
      file.ReadAt(0, bytes) ? DecodeRecord<XfrHdr>(bytes) : std::nullopt;
  return header && header->kind == XfrHdr::Kind::kPacked ? header : std::nullopt;
}

XfrResult Unpack(const os::File& packed, uint32_t length, NewFile& gathered,
                 const KeepGoing& keepGoing) {
  const XfrResult damaged = XfrResult::Failed(kMsgNotABackup, packed.path());
  const uint64_t size = packed.Size().value_or(0);
  if (size < XfrHdr::kStoredSize) return XfrResult::Failed(kMsgCannotReadFile, packed.path());

  Unpacker unpacker;
  Unpacker::State state = Unpacker::State::kWantsMore;
  Bytes bytes;
  const auto unpack = [&](ByteView codes) {
    bytes.clear();
    state = unpacker.Add(codes, bytes);
    return gathered.size() + bytes.size() > length ? damaged : gathered.Append(bytes);
  };
  const FileRange codes{packed, XfrHdr::kStoredSize, size - XfrHdr::kStoredSize,
                        kMsgCannotReadFile};
  XfrResult result = ForEachBlock(codes, keepGoing, unpack, kPackedBlockSize);
  if (!result) return result;
  return state == Unpacker::State::kEnded && gathered.size() == length ? result : damaged;
}

// Nothing unless every name is safe and the sizes account for exactly the data that is there.
std::optional<std::vector<GatheredFile>> ParseEntries(ByteView table, uint64_t gatheredSize) {
  std::vector<GatheredFile> files;
  uint64_t offset = kEntryTableOffset + table.size();
  for (size_t at = 0; at < table.size(); at += XfrEntry::kStoredSize) {
    const XfrEntry entry = DecodeRecord<XfrEntry>(table.subspan(at)).value();
    if (entry.name.empty()) continue;
    const std::optional<Path> path = EntryPath(entry.name);
    if (!path) return std::nullopt;
    files.push_back({*path, offset, entry.size});
    offset += entry.size;
  }
  if (offset != gatheredSize) return std::nullopt;
  return files;
}

enum class TableRead { kDone, kTooShort, kReadError };

// The entry table of a gathered file of `size` bytes, as the count word at its start says.
TableRead ReadEntryTable(const os::File& gathered, uint64_t size, Bytes& table) {
  Bytes start(kEntryTableOffset);
  if (size < start.size()) return TableRead::kTooShort;
  if (!gathered.ReadAt(0, start)) return TableRead::kReadError;
  table.resize(GetWord(start, XfrHdr::kStoredSize) * XfrEntry::kStoredSize);
  if (size < start.size() + table.size()) return TableRead::kTooShort;
  return gathered.ReadAt(start.size(), table) ? TableRead::kDone : TableRead::kReadError;
}

XfrResult ReadEntries(const NewFile& gathered, const Path& xfrFile,
                      std::vector<GatheredFile>& files) {
  const XfrResult damaged = XfrResult::Failed(kMsgNotABackup, xfrFile);
  Bytes table;
  switch (ReadEntryTable(gathered.file(), gathered.size(), table)) {
    case TableRead::kDone: break;
    case TableRead::kTooShort: return damaged;
    case TableRead::kReadError: return XfrResult::Failed(kMsgTempReadError, gathered.file().path());
  }
  std::optional<std::vector<GatheredFile>> parsed = ParseEntries(table, gathered.size());
  if (!parsed) return damaged;
  files = std::move(*parsed);
  return XfrResult::Done();
}

// Writes files below a directory, and takes back all it has made unless it is kept.
class Splitter {
 public:
  Splitter(const os::File& gathered, Path dir) : gathered_(gathered), dir_(std::move(dir)) {}
  Splitter(const Splitter&) = delete;
  ~Splitter() {
    for (const Path& file : madeFiles_) os::RemoveFile(file);
    for (const Path& dir : madeDirs_ | std::views::reverse) os::RemoveEmptyDirectory(dir);
  }

  XfrResult Write(const GatheredFile& source, const KeepGoing& keepGoing) {
    const Path path = dir_ / source.path;
    const XfrResult cannotCreate = XfrResult::Failed(kMsgCannotOpenTempOutput, path);
    if (!PrepareSubdirectory(source.path.parent_path())) return cannotCreate;
    NewFile file(path);
    if (!file.IsOpen()) return cannotCreate;
    madeFiles_.push_back(path);
    const XfrResult copied =
        ForEachBlock({gathered_, source.offset, source.size, kMsgTempReadError}, keepGoing,
                     [&](ByteView block) { return file.Append(block); });
    return copied ? file.Keep() : copied;
  }

  void Keep() {
    madeFiles_.clear();
    madeDirs_.clear();
  }

 private:
  bool PrepareSubdirectory(const Path& relative) {
    if (relative.empty() || !prepared_.insert(relative).second) return true;
    Path dir = dir_;
    for (const Path& name : relative) {
      dir /= name;
      if (os::IsLink(dir)) return false;
      if (os::IsDirectory(dir)) continue;
      if (!os::MakeDirectories(dir)) return false;
      madeDirs_.push_back(dir);
    }
    for (const auto& entry : os::ListDirectory(dir).value_or(std::vector<os::DirEntry>())) {
      if (entry.kind == os::DirEntry::Kind::kFile) os::RemoveFile(dir / entry.name);
    }
    return true;
  }

  const os::File& gathered_;
  const Path dir_;
  std::set<Path> prepared_;
  std::vector<Path> madeFiles_;
  std::vector<Path> madeDirs_;
};

XfrResult SplitGathered(const NewFile& gathered, const Path& xfrFile, const Path& dir,
                        const KeepGoing& keepGoing) {
  std::vector<GatheredFile> files;
  if (XfrResult read = ReadEntries(gathered, xfrFile, files); !read) return read;

  Splitter splitter(gathered.file(), dir);
  for (const GatheredFile& file : files) {
    if (XfrResult written = splitter.Write(file, keepGoing); !written) return written;
  }
  splitter.Keep();
  return XfrResult::Done();
}

// What a restore that was stopped by force can be shown to have written besides its gathered file:
// the files that the gathered file names, and the subdirectories on their way. A restore splits
// only a gathered file that is whole, so one that is not proves nothing else.
struct Written {
  std::optional<os::File> gathered;
  std::map<Path, std::vector<GatheredFile>> files;  // By the path relative to the target.
  std::set<Path> folders;                           // Likewise.
};

Written WrittenBy(const Path& dir) {
  Written written;
  written.gathered = os::File::Open(dir / kGatheredFile, os::OpenMode::kRead);
  if (!written.gathered) return written;
  const uint64_t size = written.gathered->Size().value_or(0);
  Bytes table;
  if (ReadEntryTable(*written.gathered, size, table) != TableRead::kDone) return written;
  for (const GatheredFile& file : ParseEntries(table, size).value_or(std::vector<GatheredFile>())) {
    written.files[file.path].push_back(file);
    for (Path folder = file.path.parent_path(); !folder.empty(); folder = folder.parent_path()) {
      written.folders.insert(folder);
    }
  }
  return written;
}

// Whether the file holds the bytes of the entry, or the start of them, where a kill cut the
// writing short. A file of the user's by the same name holds other bytes.
bool HoldsStartOf(const os::File& gathered, const GatheredFile& entry, const Path& path) {
  const std::optional<os::File> file = os::File::Open(path, os::OpenMode::kRead);
  const std::optional<uint64_t> size = file ? file->Size() : std::nullopt;
  if (!size || *size > entry.size) return false;
  Bytes theirs;
  Bytes ours;
  for (uint64_t done = 0; done < *size; done += theirs.size()) {
    theirs.resize(std::min<uint64_t>(kXfrBlockSize, *size - done));
    ours.resize(theirs.size());
    if (!file->ReadAt(done, theirs) || !gathered.ReadAt(entry.offset + done, ours)) return false;
    if (theirs != ours) return false;
  }
  return true;
}

bool IsWritten(const Written& written, const Path& relative, const Path& path) {
  const auto entries = written.files.find(relative);
  return entries != written.files.end() &&
         std::ranges::any_of(entries->second, [&](const GatheredFile& entry) {
           return HoldsStartOf(*written.gathered, entry, path);
         });
}

// Adds the files below `relative` that the restore wrote. False when anything else is there, but
// for directories, the gathered file, this run's lock file and a leftover of taking a lock: a link,
// which no restore makes, a file of another name or with other bytes, or a directory that cannot be
// read. Links are never followed.
bool FindWritten(const Path& dir, const Written& written, const Path& relative,
                 std::vector<Path>& files) {
  const std::optional<std::vector<os::DirEntry>> entries = os::ListDirectory(dir / relative);
  if (!entries) return false;
  const bool atTop = relative.empty();
  const Path ownLock = atTop && UsesLockFile(dir) ? os::FindNoCase(dir, kLockFile) : Path();
  for (const os::DirEntry& entry : *entries) {
    const Path path = relative / entry.name;
    const bool isFile = entry.kind == os::DirEntry::Kind::kFile;
    if (entry.kind == os::DirEntry::Kind::kDirectory) {
      if (!FindWritten(dir, written, path, files)) return false;
    } else if (atTop && (dir / path == ownLock || IsLockLeftover(entry.name) ||
                         (isFile && entry.name == kGatheredFile))) {
      continue;
    } else if (isFile && IsWritten(written, path, dir / path)) {
      files.push_back(dir / path);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

XfrResult RestoreFromXfr(const Path& xfrFile, const Path& dir, const KeepGoing& keepGoing) {
  const std::optional<os::File> packed = os::File::Open(xfrFile, os::OpenMode::kRead);
  if (!packed) return XfrResult::Failed(kMsgCannotOpenInput, xfrFile);
  const std::optional<XfrHdr> header = ReadPackedHeader(*packed);
  if (!header) return XfrResult::Failed(kMsgNotABackup, xfrFile);

  NewFile gathered(dir / kGatheredFile, NewFile::Kind::kMarker);
  if (!gathered.IsOpen()) return XfrResult::Failed(kMsgCannotOpenTempOutput, dir / kGatheredFile);
  if (XfrResult result = Unpack(*packed, header->length, gathered, keepGoing); !result) {
    return result;
  }
  return SplitGathered(gathered, xfrFile, dir, keepGoing);
}

bool IsHalfRestored(const Path& dir) {
  std::optional<os::File> gathered = os::File::Open(dir / kGatheredFile, os::OpenMode::kRead);
  return gathered && gathered->TryLock();
}

bool HoldsOnlyHalfRestored(const Path& dir) {
  std::vector<Path> files;
  return IsHalfRestored(dir) && FindWritten(dir, WrittenBy(dir), {}, files);
}

bool EmptyHalfRestored(const Path& dir) {
  const Written written = WrittenBy(dir);
  std::vector<Path> files;
  if (!FindWritten(dir, written, {}, files)) return false;
  bool emptied = true;
  for (const Path& file : files) emptied = os::RemoveFile(file) && emptied;
  // Deepest first. One that still holds something, an empty directory of the user's say, stays.
  for (const Path& folder : written.folders | std::views::reverse) {
    os::RemoveEmptyDirectory(dir / folder);
  }
  // Last, so that whatever a failure or a kill left behind can still be told as the restore's.
  return emptied && os::RemoveFile(dir / kGatheredFile);
}

}  // namespace vantrell
