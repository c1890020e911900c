/*
 * Looks up and adds font records in a table held in memory and backed by a file. The lookups load
 * the table on demand, and again when DataDir has changed since the last load. A record's index is
 * its number, so records are not shifted.
 */
#include "engine/settings/font_table.h"

#include "engine/files/record_file.h"
#include "platform/os/program_state.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr int kMaxFontRecs = 910;  // The file stays below 32 KB.

std::vector<FontRec> fontTable;
Path loadedFrom;
const StateReset reset([] {
  fontTable.clear();
  loadedFrom.clear();
});

bool EnsureFontTable() {
  return !DataDir.empty() && (loadedFrom == DataDir || LoadFontTable());
}

// A record with an empty face is free, and the last such one is reused before the table grows.
int LastFreeOrNextIndex() {
  for (int index = std::ssize(fontTable) - 1; index >= 0; --index) {
    if (fontTable[index].face.empty()) return index;
  }
  return std::ssize(fontTable);
}

}  // namespace

bool LoadFontTable() {
  fontTable.clear();
  // Set again only after a complete read, so a table that failed halfway is not taken for loaded.
  loadedFrom.clear();
  const auto file = RecordFile<FontRec>::Open(kFontFile, DataMode::kCreate);
  if (!file) return false;
  const int count = file->Count();
  if (count > kMaxFontRecs) return false;
  for (int index = 0; index < count; ++index) {
    const std::optional<FontRec> record = file->Read(index);
    if (!record) return false;
    fontTable.push_back(*record);
  }
  loadedFrom = DataDir;
  return true;
}

int FindFontRec(const FontRec& record) {
  if (!EnsureFontTable()) return kNone;
  // The face is shortened before the search, so an overlong name finds the record stored for it
  // earlier.
  const FontRec wanted{Left(record.face, kMaxFaceName), record.pitchAndFamily, record.flags};
  const auto found = std::ranges::find(fontTable, wanted);
  if (found != fontTable.end()) return found - fontTable.begin();

  const int index = LastFreeOrNextIndex();
  auto file = RecordFile<FontRec>::Open(kFontFile, DataMode::kCreate);
  if (index >= kMaxFontRecs || !file || !file->Write(index, wanted)) return kNone;
  LoadFontTable();
  return index;
}

std::optional<FontRec> GetFontRec(int index) {
  if (index < 0 || !EnsureFontTable() || index >= std::ssize(fontTable)) return std::nullopt;
  return fontTable[index];
}

FontRec DefaultFontRec() {
  return {std::string(kInterfaceFace), kProportionalFace};
}

int GetDefaultFontIdx() {
  return FindFontRec(DefaultFontRec());
}

}  // namespace vantrell
