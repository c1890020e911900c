// The files of a Marlown 1.1 data directory whose names Vantrell does not use, and their limits.
#pragma once

#include <string>
#include <string_view>

#include "engine/files/record_file.h"
#include "platform/os/format.h"

namespace vantrell::converter {

inline constexpr std::string_view kPredHeader{"QZ011\0", kDataHeaderSize};

inline constexpr std::string_view kGanttFile = "gantt.mlw";
inline constexpr std::string_view kReportFile = "reports.pim";
inline constexpr std::string_view kAutoRuleFile = "auto.mlw";
inline constexpr std::string_view kTransferFile = "transfer.mlw";

inline std::string ItemNamesFileName(ClassNum category) {
  return Format("obj%05d.pim", category);
}

inline constexpr int kMaxPredObjs = 4000;
inline constexpr uint64_t kMaxLongTextFileSize = (1 << 26) - 128;

// Every record that begins with a name is free while the name is empty, and deleted with this one.
inline const std::string kDeletedName(1, kDeletedMark);

inline bool IsDeleted(std::string_view name) {
  return name.starts_with(kDeletedName);
}

inline bool IsLive(std::string_view name) {
  return !name.empty() && !IsDeleted(name);
}

}  // namespace vantrell::converter
