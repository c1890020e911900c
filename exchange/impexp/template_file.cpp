/*
 * Keeps import templates as numbered records of one file, which is opened afresh for each
 * operation. Deleting only marks a record, so the other templates keep their numbers and
 * SaveNewImpTpl() can use the place again. A file that cannot be opened for reading looks the same
 * as one without templates.
 */
#include "exchange/impexp/template_file.h"

#include "engine/files/record_file.h"
#include "engine/schema/class_table.h"

namespace vantrell {
namespace {

using TemplateFile = RecordFile<ImpTmpl>;

// A record that cannot be read may hold a template, so it does not count as free.
bool IsFree(const TemplateFile& file, int record) {
  // A number past the end counts as free, which lets the file grow.
  if (record >= file.Count()) return true;
  const std::optional<Bytes> bytes = file.ReadBytes(record);
  // The first byte alone tells: at or below the mark, the record holds no live template.
  return bytes && bytes->front() <= kDeletedMark;
}

}  // namespace

std::vector<StoredImpTpl> ListImpTpls(ClassNum category) {
  std::vector<StoredImpTpl> list;
  const std::optional<TemplateFile> file = TemplateFile::Open(kImportFile, DataMode::kRead);
  const int count = file ? std::min(file->Count(), kMaxImpTpls) : 0;
  for (int record = 0; record < count; ++record) {
    std::optional<ImpTmpl> tmpl = file->ReadLive(record);
    if (tmpl && (category == kNone || tmpl->category == GetClassEntry(category).name)) {
      list.push_back({record, std::move(*tmpl)});
    }
  }
  return list;
}

std::optional<ImpTmpl> ReadImpTpl(int record) {
  const std::optional<TemplateFile> file = TemplateFile::Open(kImportFile, DataMode::kRead);
  return file ? file->ReadLive(record) : std::nullopt;
}

int FindImpTpl(std::string_view name) {
  for (const StoredImpTpl& stored : ListImpTpls()) {
    if (stored.tmpl.name == name) return stored.record;
  }
  return kNone;
}

NewImpTplResult SaveNewImpTpl(const ImpTmpl& tmpl) {
  std::optional<TemplateFile> file = TemplateFile::Open(kImportFile, DataMode::kCreate);
  if (!file) return NewImpTplResult::kFailed;
  // The name must be new among the templates of all categories. The search opens the file a second
  // time, while `file` is still open.
  if (FindImpTpl(tmpl.name) != kNone) return NewImpTplResult::kNameTaken;
  // Takes the lowest free record: with 0 and 2 live and 1 deleted, the template goes into 1.
  for (int record = 0; record < kMaxImpTpls; ++record) {
    if (!IsFree(*file, record)) continue;
    return file->Write(record, tmpl) ? NewImpTplResult::kSaved : NewImpTplResult::kFailed;
  }
  return NewImpTplResult::kFull;
}

bool SaveImpTpl(int record, const ImpTmpl& tmpl) {
  std::optional<TemplateFile> file = TemplateFile::Open(kImportFile, DataMode::kUpdate);
  return file && file->Write(record, tmpl);
}

bool DeleteImpTpl(int record) {
  std::optional<TemplateFile> file = TemplateFile::Open(kImportFile, DataMode::kUpdate);
  return file && file->MarkDeleted(record);
}

}  // namespace vantrell
