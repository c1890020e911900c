/*
 * Carries a letter through the steps that every way of making one shares: the template's text is
 * read, merged with an item, written to a new file and named in a log item. The early steps hand
 * their text back to the caller, while SaveLtr leaves its result in the job. LogLtr reads that
 * path, so it has to run after the job's letter file is settled.
 */
#include "print/letters/letter_job.h"

#include "detail/draft/prepared_item.h"
#include "detail/item_commands.h"
#include "detail/item_windows.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/settings/prefs.h"
#include "engine/values/merge_codes.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "print/letters/store/template_store.h"
#include "resources/messages/letters.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// The first such field in the order of ListFlds wins; kNone when the category has none.
FldNum FindLetterFld(const FldTable& fields) {
  for (const FldNum field : ListFlds(fields)) {
    if (fields[field].Is(FldType::kDataFile)) return field;
  }
  return kNone;
}

}  // namespace

bool RequireLtrTmpls(ClassNum category) {
  if (CountLtrTmplsOfClass(category) > 0) return true;
  ShowPimMsg(kMsgNoLetterTemplates);
  return false;
}

// A template that is not text gets the same message as a file that cannot be read.
std::optional<std::string> ReadLtrTmplText(const LtrTmpl& tmpl) {
  std::optional<std::string> text =
      tmpl.IsText() ? ReadWholeFile(LtrTmplPath(tmpl.fileName)) : std::nullopt;
  if (!text) ShowPimMsg(kMsgCannotReadLetter);
  return text;
}

std::optional<std::string> MergeLtr(ObjRef item, std::string_view text, size_t maxLength) {
  const std::optional<MergedText> merged = ExpandMergeCodes(
      item.category, item.item, text, {.maxLength = maxLength, .turnNames = Prefs.turnNames});
  if (merged) return merged->text;
  ShowPimMsg(kMsgCannotReadLetter);
  return std::nullopt;
}

// A failed write empties letterPath, so the job does not go on naming an earlier letter.
bool SaveLtr(LtrJob& job, std::string_view text) {
  const std::optional<Path> path = WriteNewLtrFile(job.Place(), text);
  if (!path) ShowPimMsg(kMsgCannotSaveLetter);
  job.letterPath = path.value_or(Path());
  return path.has_value();
}

// All checks come before the record is prepared, so a refusal opens no window and leaves no
// half-filled record.
void LogLtr(const LtrJob& job) {
  const ClassNum log = Prefs.letterLogCategory;
  if (!ClassExists(log)) return ShowPimMsg(kMsgNoLetterLog);
  if (!RequireRoomForObj(log)) return;
  const FldNum letterField = FindLetterFld(GetClassFlds(log));
  if (letterField == kNone) return ShowPimMsg(kMsgNoLetterField, GetClassEntry(log).name);
  // A path that loses characters in ANSI, or is too long for the field, would name another file,
  // so it is refused rather than cut.
  const os::Converted path = os::Utf8ToAnsi(job.letterPath.native());
  if (!path.exact || path.text.size() > kMaxDataFilePath) return ShowPimMsg(kMsgCannotSaveLetter);

  ObjBfr& record = GetPreparedObjBfr(log);
  record.SetText(kNameFld,
                 job.logItemName.empty() ? job.tmpl.name : Left(job.logItemName, kMaxObjName));
  record.SetText(letterField, path.text);
  ConnectInObjBfr(record, job.category, ObjSet::Of(job.items));
  OpenAddObjWnd(log);
}

}  // namespace vantrell
