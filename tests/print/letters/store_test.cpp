/*
 * Checks the store of letter templates, which keeps records in one file and each text in a file of
 * its own, and the making of new letter files. The tests look at the files on disk as well as at
 * the results, and make single file calls fail or step in between them. The last test covers the
 * filling of placeholders in a command.
 */
#include "platform/os/format.h"
#include "print/letters/programs.h"
#include "print/letters/store/letter_files.h"
#include "print/letters/store/template_store.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using namespace std::string_literals;

class LetterStoreTest : public DatabaseTest {
 protected:
  const ClassNum people = BuildClass("People");
  const Path templates = dataDir / "tmplts";
};

TEST_F(LetterStoreTest, StoresRecordsAndFilesAndReusesSlots) {
  ASSERT_TRUE(AddTextLtrTmpl("Hi", 3, "Gr\xFC\xDF"));
  // The suffix keeps the zero bytes inside the literals; as plain C strings they would end at the
  // first one.
  EXPECT_EQ(FileContents(dataDir / "letter.mlw"),
            "QZ030\0Hi"s + std::string(23, '\0') + "\3\0PIM00000.TXT\0"s);
  // The text is passed in single bytes and stored as UTF-8: \xFC becomes \xC3\xBC.
  EXPECT_EQ(FileContents(templates / "PIM00000.TXT"), "Gr\xC3\xBC\xC3\x9F");
  // The name is taken even though the category differs. Below, "hi" is accepted beside "Hi", so
  // case tells names apart.
  EXPECT_EQ(AddTextLtrTmpl("Hi", people, "x").status, LtrSave::kNameTaken);

  // The formatted template added next starts as a copy of this sample.
  PutFile(templates / "SAMPLE.DOX", "sample");
  EXPECT_EQ(AddFormattedLtrTmpl("hi", people, "doc").slot, 1);
  EXPECT_EQ(FileContents(templates / "PIM00001.doc"), "sample");

  // Slots 0 and 1 are in use, so counting from 2 fills the store exactly.
  for (int n = 2; n < kMaxLtrTmpls; ++n) ASSERT_TRUE(AddTextLtrTmpl(Format("T%d", n), 3, "x"));
  EXPECT_FALSE(HasRoomForLtrTmpl());
  EXPECT_EQ(AddTextLtrTmpl("More", people, "x").status, LtrSave::kFull);

  DelLtrTplsOfClass(people);
  EXPECT_FALSE(os::Exists(templates / "PIM00001.doc"));
  // Slot 0 belongs to another category and stays, so the first free slot is 1.
  EXPECT_EQ(AddTextLtrTmpl("More", people, "x").slot, 1);
}

TEST_F(LetterStoreTest, AFailedSaveChangesNothing) {
  ASSERT_TRUE(AddTextLtrTmpl("Old", people, "old text"));
  const LtrTmpl old = *GetLtrTmpl(0);
  // Fails the first file call of a save, then the second, and so on, until the save makes fewer
  // calls than that and succeeds. Each failed round must leave the one old template, its text and
  // no stray file.
  const auto untilItWorks = [&](const auto& save) {
    for (int call = 1;; ++call) {
      // The fault ends with this statement, so the checks below read the files undisturbed.
      if (const FileFault fault(FileFault::kFailOnce, call); save()) return;
      ASSERT_EQ(ListLtrTmpls().size(), 1) << call;
      ASSERT_EQ(GetLtrTmpl(0), old) << call;
      ASSERT_EQ(FileContents(templates / old.fileName), "old text") << call;
      ASSERT_EQ(os::ListDirectory(templates)->size(), 1) << call;
    }
  };
  untilItWorks([&] { return AddTextLtrTmpl("Second", people, "x"); });
  // The checks expect a single template, so the second must go before the next round.
  ASSERT_TRUE(DeleteLtrTmpl(FindLtrTmpl("Second")));
  untilItWorks([&] { return RewriteLtrTmpl(0, {"New", people, old.fileName}, "new text"); });
  EXPECT_EQ(FindLtrTmpl("New"), 0);
  EXPECT_EQ(FileContents(templates / old.fileName), "new text");
}

TEST_F(LetterStoreTest, NeverFollowsAFileNameOutOfTheDirectory) {
  ASSERT_TRUE(AddTextLtrTmpl("Evil", people, "x"));
  PutFile(dataDir / "mine1.txt", "precious");
  std::string file = FileContents(dataDir / "letter.mlw");
  // Both names are 12 characters long, so the rest of the record stays in place.
  PutFile(dataDir / "letter.mlw", file.replace(file.find("PIM"), 12, "../mine1.txt"));

  EXPECT_FALSE(GetLtrTmpl(0));
  EXPECT_FALSE(RewriteLtrTmpl(0, {"Evil", people, "../mine1.txt"}, "gone"));
  DelLtrTplsOfClass(kNone);
  EXPECT_EQ(FileContents(dataDir / "mine1.txt"), "precious");
  // The extension becomes part of a file name, so one with a slash is refused.
  EXPECT_FALSE(AddFormattedLtrTmpl("Odd", people, "/a"));
}

TEST_F(LetterStoreTest, ReadsTemplatesCaseBlindAndNoLongerThanTheLimit) {
  ASSERT_TRUE(os::MakeDirectories(templates));
  PutFile(templates / "pim00007.txt", "a\nb" + std::string(40000, 'x'));
  const std::string text = ReadWholeFile(LtrTmplPath("PIM00007.TXT")).value_or("");
  // The file has 40003 bytes on disk; the text is cut to the limit after its line ends have become
  // "\r\n".
  EXPECT_EQ(text.size(), 32766);
  EXPECT_THAT(text, testing::StartsWith("a\r\nb"));
}

TEST_F(LetterStoreTest, GivesEveryLetterANameOfItsOwn) {
  const int64_t number = os::UnixSeconds() % 0x10000;
  // The name comes from the clock, cut to four hex digits. The second letter finds the first name
  // in use and takes the next number.
  for (const int64_t expected : {number, number + 1}) {
    EXPECT_EQ(WriteNewLtrFile(LtrPlace::kLogDir, "x"),
              dataDir / "letters" / Format("~QZ%04X.txt", expected));
  }
  using std::filesystem::perms;
  const Path temporary = WriteNewLtrFile(LtrPlace::kTempDir, "x").value();
  EXPECT_EQ(std::filesystem::status(temporary).permissions(),
            perms::owner_read | perms::owner_write);
}

// Whoever may write in the letter's folder puts a link to another file in the new letter's place
// as soon as it is created. The text goes into the file that was created, never through the link.
TEST_F(LetterStoreTest, WritesANewLetterIntoTheFileItCreatedAndNotThroughItsName) {
  const Path mine = dataDir / "mine.txt";
  for (const LtrPlace place : {LtrPlace::kLogDir, LtrPlace::kTempDir}) {
    PutFile(mine, "precious");
    Path created;
    bool planted = false;
    // Sees each file call before it is made. It notes the path when the letter is created, and at
    // the next call on that path swaps the file for a link, once.
    os::TestSeams().allowCall = [&](os::FileCall call, const Path& path) {
      if (call == os::FileCall::kCreate && path.filename().native().starts_with("~QZ")) {
        created = path;
      } else if (!planted && !created.empty() && path == created) {
        std::filesystem::remove(created);
        std::filesystem::create_symlink(mine, created);
        planted = true;
      }
      return true;
    };
    const std::optional<Path> letter = WriteNewLtrFile(place, "the letter");
    // Taken away before the checks, which read files themselves.
    os::TestSeams().allowCall = nullptr;
    // Without the swap, the checks below would pass for nothing.
    EXPECT_TRUE(planted) << created;
    EXPECT_EQ(letter, created);
    EXPECT_EQ(FileContents(mine), "precious") << created;
  }
}

TEST(FillDdeCmdTest, FillsOnlyKnownPlaceholders) {
  // Case does not matter in a placeholder. An unknown one, one that is not closed and one with a
  // second parenthesis in front stay as they are.
  const std::pair<const char*, const char*> cases[]{
      {"[Open(\"(-Template-)\", \"(-filename-)\")]", "[Open(\"T\", \"L\")]"},
      {"(-Temp-)(-Other-)(-Filename", "T(-Other-)(-Filename"},
      {"((-Filename-))(", "((-Filename-))("},
  };
  for (const auto& [command, filled] : cases) EXPECT_EQ(FillDdeCmd(command, "T", "L"), filled);
}

}  // namespace
}  // namespace vantrell
