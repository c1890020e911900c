// The input is a list of injuries to the files of a small sound database. Whatever opens must let
// every field of every item be read, an item be added and edited, and the categories be deleted.
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "engine/builder.h"
#include "engine/database.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "fuzz/fresh_input.h"
#include "platform/os/file.h"
#include "platform/os/format.h"

namespace vantrell {
namespace {

// The file, what to do to it, an offset and a word.
constexpr size_t kInjurySize = 6;

using Files = std::map<std::string, Bytes>;

// The work folder of this run, removed when the run ends.
struct WorkFolder {
  ~WorkFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  const Path path;
};

const Path& Root() {
  // Made on the first call and removed at a normal exit. The process id keeps the folders of
  // processes running side by side apart.
  static const WorkFolder folder{os::TempDir() / Format("vantrell-database-fuzz-%d", ::getpid())};
  return folder.path;
}

Files SoundFiles() {
  const Path dir = Root() / "sound";
  std::filesystem::remove_all(dir);
  if (!CreateEmptyDatabase(dir) || !OpenDatabase(dir)) std::abort();
  const ClassNum people = BuildClass("People", {{"Born", FldType::kDate}, LongText("Notes")});
  const ClassNum books = BuildClass("Books", {{"Pages", FldType::kNumber},
                                              RadioGroup("Kind", {"Soft", "Hard"}),
                                              Calculation("Twice", "[Pages]*2"),
                                              {"Price", FldType::kCurrency}});
  BuildLink(people, "Wrote", books, "By");
  BuildMergedClass("All", {people, books});
  // Sizes start from nothing: person 0 has empty notes and person 11 has 440 characters, while the
  // books go from 0 to 330 pages.
  for (int n = 0; n < 12; ++n) {
    const std::string person = Format("Person %d", n);
    BuildObj(people, person, {{"Born", "1/2/1970"}, {"Notes", std::string(40 * n, 'n')}});
    BuildObj(books, Format("Book %d", n),
             {{"Pages", std::to_string(n * 30)}, {"Kind", "Hard"}, {"By People", person}});
  }
  CloseDatabase();

  Files files;
  const std::vector<os::DirEntry> entries = os::ListDirectory(dir).value();
  for (const os::DirEntry& entry : entries) {
    files[entry.name] = os::File::Open(dir / entry.name, os::OpenMode::kRead)->ReadToEnd().value();
  }
  return files;
}

void Injure(Files& files, ByteView injury) {
  // The map is sorted by file name, so a given first byte picks the same file in each run.
  Bytes& bytes = std::next(files.begin(), injury[0] % files.size())->second;
  // The offset can equal the size: a file of 10 bytes allows 0 to 10. At 10, cutting changes
  // nothing and writing extends the file to 12 bytes.
  const size_t offset = GetWord(injury, 2) % (bytes.size() + 1);
  switch (injury[1] % 4) {
    case 0: return bytes.clear();
    case 1: return bytes.resize(offset);
    default:
      // Growing comes before writing, so that even a file emptied by an earlier injury has room.
      // With 6 in `injury[1]`, 6 % 4 is 2 and one byte is written; with 7 it is 3 and both are.
      bytes.resize(std::max(bytes.size(), offset + 2));
      bytes[offset] = injury[4];
      if (injury[1] % 4 == 3) bytes[offset + 1] = injury[5];
  }
}

void Use(const Files& files) {
  const Path dir = Root() / "injured";
  // Clears what the last input's database left behind, so that it cannot affect this one.
  std::filesystem::remove_all(dir);
  if (!os::MakeDirectories(dir)) std::abort();
  for (const auto& [name, bytes] : files) {
    if (!os::ReplaceFile(dir / name, bytes)) std::abort();
  }
  if (!OpenDatabase(dir)) return;
  for (const ClassNum category : ListClasses()) {
    for (const ObjNum item : GetObjsInOrder(category)) {
      for (FldNum field = 0; field < kFldSlots; ++field) {
        if (GetFldDesc(category, field).InUse())
          std::ignore = GetObjFldPlainText(category, item, field);
      }
    }
    EditObj(category, BuildObj(category, "Later"), {{"Name", "Latest"}});
  }
  for (const ClassNum category : ListClasses()) DeleteClass(category);
  CloseDatabase();
}

}  // namespace
}  // namespace vantrell

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrell::StartFresh();
  using namespace vantrell;
  os::TestSeams().skipSync = true;
  ::setenv("XDG_CONFIG_HOME", Root().c_str(), true);
  static const Files sound = SoundFiles();
  // The sound files are built once, on the first input, and copied here, so that injuries add up
  // within an input but not from one input to the next.
  Files files = sound;
  // Leftover bytes too few for an injury are ignored: of 15 bytes, injuries start at 0 and 6, and
  // the last three go unused.
  for (size_t at = 0; at + kInjurySize <= size; at += kInjurySize) {
    Injure(files, {data + at, kInjurySize});
  }
  Use(files);
  return 0;
}
