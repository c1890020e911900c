/*
 * Finds, reads and writes the files of letters and their templates. Text is ANSI in memory and
 * UTF-8 in the files that are written, so reading and writing convert in opposite directions. A
 * new letter starts in CreateLtrFile, which picks the directory and the open mode, and gets its
 * name in MakeUniqueLtrFile; WriteNewLtrFile then fills the file while it is still open.
 */
#include "print/letters/store/letter_files.h"

#include "engine/files/data_file.h"
#include "engine/records/ltr_tmpl.h"
#include "platform/os/clock.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "print/letters/store/settings.h"

namespace vantrell {
namespace {

constexpr char kLetterName[] = "~QZ%04X.%s";
constexpr int kLetterNumbers = 0x10000;

// A directory that the user chose is taken as it is; only the program's own is created when
// needed.
std::optional<Path> LtrLogDir() {
  const Path chosen = ReadLtrPrefs().logDir;
  if (!chosen.empty()) return os::AbsolutePath(chosen);
  const Path own = DataFilePath(kLettersDir);
  return os::MakeDirectories(own) ? std::optional(own) : std::nullopt;
}

// Counts up from the clock to the first name that is free, and creates the file there.
std::optional<os::File> MakeUniqueLtrFile(const Path& directory, std::string_view extension,
                                          os::OpenMode mode) {
  const int64_t first = os::UnixSeconds();
  for (int tried = 0; tried < kLetterNumbers; ++tried) {
    // The remainder keeps the number within four hex digits and wraps from FFFF to 0000. At second
    // 1000000 the first try with "txt" is ~QZ4240.txt, the next ~QZ4241.txt.
    const std::string name = Format(kLetterName, (first + tried) % kLetterNumbers, extension);
    // The extension comes from the settings. If it spoils one name it spoils them all, so counting
    // on is useless.
    if (!os::IsPlainFileName(name)) break;
    const Path path = os::FindNoCase(directory, os::AnsiToUtf8(name));
    if (std::optional<os::File> file = os::File::Open(path, mode)) return file;
    // When nothing stands under the name, the failure has another cause, such as a directory that
    // cannot be written, and further numbers would not help. A link whose target is gone still
    // occupies its name.
    if (!os::Exists(path) && !os::IsLink(path)) break;
  }
  return std::nullopt;
}

}  // namespace

Path LtrTmplPath(std::string_view fileName) {
  return os::FindNoCase(DataFilePath(kTemplatesDir), os::AnsiToUtf8(fileName));
}

std::string_view ExtensionOfLtrFile(std::string_view fileName) {
  const size_t point = fileName.rfind('.');
  return point == fileName.npos ? std::string_view() : fileName.substr(point + 1);
}

std::optional<std::string> ReadWholeFile(const Path& path) {
  const std::optional<std::string> bytes = os::ReadTextFile(path);
  if (!bytes) return std::nullopt;
  std::string text = os::Utf8ToAnsi(os::TextFileToUtf8(*bytes)).text;
  // The text ends at the first null character. The limit is applied last, because the change to CR
  // LF can lengthen the text.
  return Left(os::ToCrLf(Left(text, text.find('\0'))), kMaxLtrText);
}

bool WriteLtrFile(const Path& path, std::string_view text) {
  return os::ReplaceFile(path, AsBytes(os::AnsiToUtf8(text)));
}

std::optional<os::File> CreateLtrFile(LtrPlace place, std::string_view extension) {
  if (place == LtrPlace::kTempDir) {
    return MakeUniqueLtrFile(os::TempDir(), extension, os::OpenMode::kCreatePrivate);
  }
  const std::optional<Path> directory = LtrLogDir();
  if (!directory) return std::nullopt;
  return MakeUniqueLtrFile(*directory, extension, os::OpenMode::kCreateNew);
}

std::optional<Path> WriteNewLtrFile(LtrPlace place, std::string_view text) {
  std::optional<os::File> file = CreateLtrFile(place, ReadLtrPrefs().textExt);
  if (!file) return std::nullopt;
  // Written through the file that was created, with the rights it was created with: what stands
  // under its name by now, a link to another file say, is never written.
  if (file->WriteAt(0, AsBytes(os::AnsiToUtf8(text))) && file->Sync()) return file->path();
  // A letter that was not written completely is removed, so that no partial file stays behind.
  os::RemoveFile(file->path());
  return std::nullopt;
}

}  // namespace vantrell
