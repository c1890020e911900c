// The records of a transfer file; docs/formats.md shows how they are put together.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/records/record_io.h"
#include "platform/os/path.h"

namespace vantrell {

// All files of a directory in one. It exists only while a backup or a restore runs.
inline constexpr std::string_view kGatheredFile = "~XFRPACK.TMP";

struct XfrHdr {
  static constexpr size_t kStoredSize = 18;
  static constexpr std::string_view kSignature = "QZF11";
  static constexpr int kVersion = 6;
  static constexpr int kMarker = 0x55;

  enum class Kind { kGathered = 1, kPacked = 3 };

  Kind kind = Kind::kGathered;
  int fileCount = 0;    // Only the low byte is stored.
  uint32_t length = 0;  // Gathered: of all its files together. Packed: of the gathered file.
};

void Layout(auto& io, XfrHdr& header) {
  std::string signature(XfrHdr::kSignature);
  int version = XfrHdr::kVersion;
  int marker = XfrHdr::kMarker;
  io.Text(signature, 6);
  io.Byte(version);
  io.Byte(header.kind);
  io.Byte(header.fileCount);
  io.Byte(marker);
  io.Long(header.length);
  io.Reserved(4);
  io.Check(signature == XfrHdr::kSignature && version == XfrHdr::kVersion &&
           marker == XfrHdr::kMarker);
}

// In a gathered file the header is followed by a word that counts the entries, then the entries.
inline constexpr size_t kEntryTableOffset = XfrHdr::kStoredSize + 2;

struct XfrEntry {
  static constexpr size_t kStoredSize = 139;
  static constexpr size_t kMaxName = 130;
  static constexpr char kSeparator = '\\';

  std::string name;  // Relative to the directory; empty in an entry without a file.
  uint32_t size = 0;
  uint16_t dosDate = 0;
  uint16_t dosTime = 0;
};

void Layout(auto& io, XfrEntry& entry) {
  io.Text(entry.name, XfrEntry::kMaxName + 1);
  io.Long(entry.size);
  io.Word(entry.dosDate);
  io.Word(entry.dosTime);
}

// The relative path that an entry's name stands for. Nothing for a name that could lead out of
// the directory it is restored into, or that is the gathered file's own.
std::optional<Path> EntryPath(std::string_view name);

}  // namespace vantrell
