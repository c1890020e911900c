/*
 * Runs whole conversions while a cancel, a failing file call or a full disk gets in the way, then
 * checks what is left on disk and in the database list. Other tests call the checks on new
 * directories and the listing of old ones directly. Runs within one test share the fixture's host,
 * source and target, so Prepare() or Convert() comes before the first Run(), and the loops reset
 * host before each further one.
 */
#include "converter/core/pred_dirs.h"
#include "tests/converter/core/conversion_test.h"
#include "tests/support/file_faults.h"

namespace vantrell::converter {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Optional;

using DriverTest = ConversionTest;

TEST_F(DriverTest, ACancelAtAnyMomentLeavesNothing) {
  Prepare();
  for (int pump = 1;; ++pump) {
    host = {};
    host.cancelAtPump = pump;
    const ConvResult result = Run();
    // A run that ends with fewer pumps than the chosen number never reached its cancel, so every
    // pump of a full run has been tried.
    if (host.pumps < pump) break;
    ASSERT_EQ(result, ConvResult::kCancelled) << pump;
    ASSERT_FALSE(os::Exists(target.parent_path())) << pump;
    ASSERT_THAT(ReadDbList(), IsEmpty());
  }
  EXPECT_TRUE(FilesBelow(source) == dir.files);
}

TEST_F(DriverTest, AFailingFileCallEitherHarmsNothingOrLeavesOnlyTheLog) {
  constexpr int kStride = 3;
  ASSERT_EQ(Convert(), ConvResult::kConverted);
  const std::map<std::string, Bytes> whole = FilesBelow(target);
  for (int call = 2;; call += kStride) {
    ForgetConversion();
    host = {};
    // Held in an optional so that the fault can be lifted before FilesBelow() reads the target. It
    // strikes at calls 2, 5, 8 and so on until a run ends without reaching it.
    std::optional<FileFault> fault(std::in_place, FileFault::kFailOnce, call);
    const ConvResult result = Run();
    if (!fault->struck()) break;
    fault.reset();
    std::map<std::string, Bytes> left = FilesBelow(target);
    if (result == ConvResult::kConverted) {
      left.erase("convert.log");
      ASSERT_TRUE(left == whole) << call;
    } else {
      ASSERT_THAT(left, ElementsAre(Key("convert.log"))) << call;
      ASSERT_THAT(host.warnings, HasSubstr("(INFO ")) << call;
      ASSERT_THAT(ReadDbList(), IsEmpty());
    }
  }
}

TEST_F(DriverTest, AsksForRoomAndGivesUpWhenTheEstimateIsTooLarge) {
  Prepare();
  os::TestSeams().freeSpace = 100;
  host.onDiskFull = [] { return false; };
  EXPECT_EQ(Run(), ConvResult::kCancelled);

  // The assigned optional has a value, so this callback answers yes and the run goes on; the
  // outcome is then a failure, not a cancel.
  host.onDiskFull = [] { return (os::TestSeams().freeSpace = 30000).has_value(); };
  EXPECT_EQ(Run(), ConvResult::kFailed);
  EXPECT_THAT(host.status, HasSubstr("Not enough disk space"));
}

TEST_F(DriverTest, CutsTheNameToFitAndTellsWhenItIsTaken) {
  Prepare();
  // The semicolon is dropped and the rest is cut to 30 characters: "/ab/" takes 4, which leaves
  // room for 26 of the 40 letters.
  const std::string name = "/a;b/" + std::string(40, 'c');
  ASSERT_EQ(Run(name), ConvResult::kConverted);
  EXPECT_THAT(ReadDbList(), ElementsAre(Field(&DbEntry::name, "/ab/" + std::string(26, 'c'))));

  std::filesystem::remove_all(target);
  ASSERT_EQ(Run(name), ConvResult::kConverted);
  EXPECT_THAT(host.status, HasSubstr("could not be added"));
}

TEST_F(DriverTest, RefusesANewDirectoryThatWouldTouchTheSource) {
  const Path old = MakeDir("other/letters/old");
  std::filesystem::create_directory_symlink(old, home / "link");
  for (const Path& alias : {old / ".." / "old", home / "link", old / "new", home / "other"}) {
    EXPECT_THAT(FindNewDirFault(alias, old), Optional(HasSubstr("the same"))) << alias;
  }
  EXPECT_THAT(FindNewDirFault(home / std::string(129, 'x'), old), Optional(HasSubstr("too long")));
  // The literal is split because a hex escape takes in the hex digits that follow, and the "d" of
  // "dir" is one.
  EXPECT_THAT(FindNewDirFault(home / "bad\xFF"
                                     "dir",
                              old),
              Optional(HasSubstr("UTF-8")));
  EXPECT_EQ(FindNewDirFault(target, old), std::nullopt);
}

TEST_F(DriverTest, EmptiesTheLetterDirectoriesButNoOthers) {
  const Path used = MakeDir("used");
  PutFile(MakeDir("used/photos") / "kept.png", "");
  EXPECT_TRUE(IsDirEmpty(used));
  PutFile(MakeDir("used/LETTERS") / "old.txt", "");
  EXPECT_FALSE(IsDirEmpty(used));
  // The link bears the name of a letter directory but leads to photos, so emptying it through the
  // link would delete kept.png.
  std::filesystem::create_directory_symlink(used / "photos", used / "tmplts");
  EXPECT_TRUE(DeleteDirContents(used, KeepLog::kNo));
  EXPECT_THAT(FilesBelow(used), ElementsAre(Key("photos/kept.png")));
}

TEST_F(DriverTest, ListsThePredecessorsDirectoriesWithTheirVersions) {
  ASSERT_EQ(Convert(), ConvResult::kConverted);
  PredDirBuilder config;
  // Slots of 160 bytes start at offset 2, so at 2, 162, 322 and 482, with the name at 0 and the
  // path at 31. The second, whose name begins with byte 1, is left out of the listing.
  const PredBytes list = config.File("MARLOWN.CFG").Words(0, {2}).Reach(2 + 4 * 160);
  list.At(2).Text(0, "Done").Text(31, target.native());
  list.At(2 + 160).Text(0, "\1eleted");
  list.At(2 + 2 * 160).Text(0, "Office").Text(31, source.native());
  list.At(2 + 3 * 160).Text(0, "Lost").Text(31, "C:\\DATA");
  ASSERT_TRUE(config.SaveTo(os::ConfigDir()));

  const auto entry = [](std::string text, bool proposed) {
    return AllOf(Field(&PredDir::listText, text), Field(&PredDir::proposed, proposed));
  };
  EXPECT_THAT(ListPredDirs(),
              ElementsAre(entry("Done(Vantrell)", false), entry("Office(Marlown)", true),
                          entry("Lost(Unknown)", false)));
}

}  // namespace
}  // namespace vantrell::converter
