/*
 * Keeps each template as a record in the letter file and a document in the templates directory,
 * joined by the file name in the record. The slot of a record is the template's identity and also
 * goes into the name of its file. Adding looks for a free slot, writes the document and then the
 * record; rewriting and deleting start with the record. Each function opens the record file for
 * itself, so a slot got from one call may be stale by the next.
 */
#include "print/letters/store/template_store.h"

#include <algorithm>

#include "engine/files/record_file.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "print/letters/store/letter_files.h"
#include "print/letters/store/settings.h"

namespace vantrell {
namespace {

using LetterFile = RecordFile<LtrTmpl>;

// Slot 7 with the extension "doc" gives PIM00007.doc.
constexpr char kTemplateName[] = "PIM%05d.%s";
constexpr char kTextTemplateExt[] = "TXT";
constexpr char kSampleName[] = "sample.%sx";

// A record without a file name counts as no template, so callers can rely on `fileName` being
// filled.
std::optional<LtrTmpl> ReadLtrTmpl(const LetterFile& file, int slot) {
  const std::optional<LtrTmpl> tmpl = slot < kMaxLtrTmpls ? file.ReadLive(slot) : std::nullopt;
  return tmpl && !tmpl->fileName.empty() ? tmpl : std::nullopt;
}

// Only the templates before the free slot are compared with the name.
LtrSaveResult FindFreeSlot(const LetterFile& file, std::string_view name) {
  const int count = file.Count();
  for (int slot = 0; slot < kMaxLtrTmpls; ++slot) {
    // Every stored slot is in use, so the new record goes at the end.
    if (slot == count) return {.slot = slot};
    const std::optional<Bytes> record = file.ReadBytes(slot);
    if (!record) return {LtrSave::kNoStore};
    // The first byte of a record is its mark, and a deleted record gives its slot to the next
    // template. One that is live but cannot be decoded is neither reused nor compared.
    if (record->front() <= kDeletedMark) return {.slot = slot};
    const std::optional<LtrTmpl> tmpl = DecodeRecord<LtrTmpl>(*record);
    if (tmpl && tmpl->name == name) return {LtrSave::kNameTaken};
  }
  return {LtrSave::kFull};
}

// The file comes first, so that no record ever names one that is not there.
LtrSaveResult AddLtrTmpl(LtrTmpl tmpl, std::string_view extension, ByteView contents) {
  std::optional<LetterFile> file = LetterFile::Open(kLetterFile, DataMode::kCreate);
  if (!file) return {LtrSave::kNoStore};
  const LtrSaveResult free = FindFreeSlot(*file, tmpl.name);
  if (!free) return free;

  // The extension is cut to three characters, so "docx" is stored as "doc". The plain name check
  // below keeps an extension with path characters from leading out of the templates directory.
  tmpl.fileName = Format(kTemplateName, free.slot, Left(extension, kMaxLtrExt));
  if (!os::IsPlainFileName(tmpl.fileName)) return {LtrSave::kRecordFailed};
  const Path path = LtrTmplPath(tmpl.fileName);
  if (!os::MakeDirectories(path.parent_path()) || !os::ReplaceFile(path, contents)) {
    return {LtrSave::kFileFailed, kNone, path};
  }
  if (file->Write(free.slot, tmpl)) return {LtrSave::kSaved, free.slot, path};
  // Without its record nothing would refer to the new file, so it is taken away again.
  os::RemoveFile(path);
  return {LtrSave::kRecordFailed};
}

// The sample for "doc" is sample.dox.
Bytes ReadSampleTmpl(std::string_view extension) {
  const std::string name = Format(kSampleName, extension.substr(0, extension.size() - 1));
  if (!os::IsPlainFileName(name)) return {};
  // A sample that is missing or cannot be read gives an empty document, not a failure.
  return os::ReadFile(LtrTmplPath(name)).value_or(Bytes());
}

}  // namespace

std::optional<LtrTmpl> GetLtrTmpl(int slot) {
  const std::optional<LetterFile> file = LetterFile::Open(kLetterFile, DataMode::kRead);
  return file ? ReadLtrTmpl(*file, slot) : std::nullopt;
}

std::vector<StoredLtrTmpl> ListLtrTmpls(ClassNum category) {
  std::vector<StoredLtrTmpl> found;
  const std::optional<LetterFile> file = LetterFile::Open(kLetterFile, DataMode::kRead);
  const int count = file ? std::min(file->Count(), kMaxLtrTmpls) : 0;
  for (int slot = 0; slot < count; ++slot) {
    const std::optional<LtrTmpl> tmpl = ReadLtrTmpl(*file, slot);
    if (tmpl && (category == kNone || tmpl->category == category)) found.push_back({slot, *tmpl});
  }
  return found;
}

int FindLtrTmpl(std::string_view name) {
  for (const auto& [slot, tmpl] : ListLtrTmpls()) {
    if (tmpl.name == name) return slot;
  }
  return kNone;
}

int CountLtrTmplsOfClass(ClassNum category) {
  return static_cast<int>(ListLtrTmpls(category).size());
}

// Only a full store counts as no room. One that cannot be opened may merely not exist yet, and
// adding creates it; other trouble is left for the save to report.
bool HasRoomForLtrTmpl() {
  const std::optional<LetterFile> file = LetterFile::Open(kLetterFile, DataMode::kRead);
  return !file || FindFreeSlot(*file, {}).status != LtrSave::kFull;
}

LtrSaveResult AddTextLtrTmpl(std::string_view name, ClassNum category, std::string_view text) {
  return AddLtrTmpl({std::string(name), category}, kTextTemplateExt,
                    AsBytes(os::AnsiToUtf8(os::ToCrLf(text))));
}

LtrSaveResult AddFormattedLtrTmpl(std::string_view name, ClassNum category,
                                  std::string_view extension) {
  return AddLtrTmpl({std::string(name), category}, extension, ReadSampleTmpl(extension));
}

LtrSaveResult RewriteLtrTmpl(int slot, const LtrTmpl& tmpl, std::optional<std::string_view> text) {
  std::optional<LetterFile> file = LetterFile::Open(kLetterFile, DataMode::kUpdate);
  const std::optional<LtrTmpl> old = file ? ReadLtrTmpl(*file, slot) : std::nullopt;
  // The file name has to match the stored one. This catches a slot that was emptied or given to a
  // template with another file, and means that a rewrite cannot rename the file.
  if (!old || old->fileName != tmpl.fileName) return {LtrSave::kRecordFailed};
  const Path path = LtrTmplPath(tmpl.fileName);
  if (!file->Write(slot, tmpl)) return {LtrSave::kRecordFailed};
  // The text goes last, as the old record is at hand to be put back if it fails, while the old
  // text is not.
  if (!text || WriteLtrFile(path, *text)) return {LtrSave::kSaved, slot, path};
  std::ignore = file->Write(slot, *old);  // If this fails too, the old text has the new name.
  return {LtrSave::kFileFailed, slot, path};
}

bool DeleteLtrTmpl(int slot) {
  std::optional<LetterFile> file = LetterFile::Open(kLetterFile, DataMode::kUpdate);
  const std::optional<LtrTmpl> tmpl = file ? ReadLtrTmpl(*file, slot) : std::nullopt;
  // The record is marked first: if that fails, the template still has its file. A file that cannot
  // be removed afterwards does not change the result.
  if (!tmpl || !file->MarkDeleted(slot)) return false;
  os::RemoveFile(LtrTmplPath(tmpl->fileName));
  return true;
}

void DelLtrTplsOfClass(ClassNum category) {
  // The list is a finished copy, so deleting does not disturb the loop. A template that cannot be
  // deleted is passed over.
  for (const StoredLtrTmpl& stored : ListLtrTmpls(category)) DeleteLtrTmpl(stored.slot);
}

}  // namespace vantrell
