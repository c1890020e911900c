// A gathered file, as a restore leaves it in the directory it restores into before it splits it:
// the entry table, then each entry's bytes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/records/record_io.h"
#include "exchange/pack/xfr_format.h"

namespace vantrell {

// Names and contents, a name with the backup's separator between its folders.
using GatheredEntries = std::vector<std::pair<std::string, std::string>>;

inline std::string GatheredFileOf(const GatheredEntries& entries) {
  uint32_t total = 0;
  for (const auto& [name, contents] : entries) total += contents.size();
  Bytes gathered = EncodeRecord(XfrHdr{XfrHdr::Kind::kGathered, int(entries.size()), total});
  RecordWriter writer(gathered);
  writer.Word(entries.size());
  for (const auto& [name, contents] : entries) {
    writer.Raw(EncodeRecord(XfrEntry{.name = name, .size = uint32_t(contents.size())}));
  }
  for (const auto& [name, contents] : entries) writer.Raw(AsBytes(contents));
  return std::string(AsText(gathered));
}

}  // namespace vantrell
