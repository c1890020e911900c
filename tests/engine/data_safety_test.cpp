// Fails, and then stops at, each file call of an operation in turn; and damages each file.
#include <random>

#include "engine/database.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_bfr.h"
#include "engine/items/obj_delete.h"
#include "engine/schema/class_life.h"
#include "engine/schema/link_life.h"
#include "engine/schema/link_table.h"
#include "platform/os/format.h"
#include "tests/engine/db_contents.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using enum FldType;
using testing::AnyOf;

// Full, so that the next item makes the category grow.
constexpr int kBooks = 20;

using FileTexts = std::map<std::string, std::string>;

FileTexts ReadFiles(const Path& directory) {
  FileTexts files;
  const std::vector<os::DirEntry> entries = os::ListDirectory(directory).value();
  for (const os::DirEntry& entry : entries) {
    if (entry.kind == os::DirEntry::Kind::kFile) {
      files[entry.name] = FileContents(directory / entry.name);
    }
  }
  return files;
}

// The names of the files that are not in both, or not alike.
std::vector<std::string> Differing(const FileTexts& before, const FileTexts& after) {
  std::vector<std::string> names;
  for (const auto& [name, text] : before) {
    if (!after.contains(name) || after.at(name) != text) names.push_back(name);
  }
  for (const auto& [name, text] : after) {
    if (!before.contains(name)) names.push_back(name);
  }
  return names;
}

class DataSafetyTest : public DatabaseTest {
 protected:
  DataSafetyTest() {
    for (const char* name : {"Ann", "Bob"}) BuildObj(people, name);
    // Sizes and owners follow from the number: Book 4 has 120 letters of notes and belongs to Ann,
    // Book 10 has 300, Book 0 has none, and the odd ones are Bob's.
    for (int n = 0; n < kBooks; ++n) {
      BuildObj(books, Format("Book %d", n),
               {{"Title", Format("Title %d", n)},
                {"Pages", std::to_string(n)},
                {"Notes", std::string(30 * n, 'n')},
                {"By People", n % 2 == 0 ? "Ann" : "Bob"}});
    }
  }

  void OpenCopy() {
    const Path copy = home / "copy";
    // Closing comes first, so that no database is open on the files while they are copied. The
    // operation then works on the copy, and the next round can start from dataDir again.
    CloseDatabase();
    std::filesystem::remove_all(copy);
    std::filesystem::copy(dataDir, copy);
    ASSERT_TRUE(OpenDatabase(copy));
  }

  // `check` gets the books before the operation, after it, and as the fault left them.
  void AtEveryFileCall(auto operation, auto check) {
    OpenCopy();
    // One run without a fault gives the two states that the later runs are measured against.
    const ClassContents before = ReadContents(books);
    ASSERT_TRUE(operation());
    const ClassContents after = ReadContents(books);

    for (const FileFault::Kind kind : {FileFault::kFailOnce, FileFault::kStop}) {
      // n moves the fault one file call further each time. An operation with 12 calls runs 13
      // times for each kind: the last run finds nothing to strike, passes the same checks and ends
      // the loop.
      for (int n = 1, struck = true; struck && !HasFailure(); ++n) {
        SCOPED_TRACE(Format("kind %d, call %d", int{kind}, n));
        OpenCopy();
        // The optional lets the fault end before the checks read any file; struck has to be
        // fetched before that.
        std::optional<FileFault> fault(std::in_place, kind, n);
        const bool succeeded = operation();
        struck = fault->struck();
        fault.reset();

        // Read first as the open database sees it, then after reopening from disk; a difference
        // would mean that memory and files disagree.
        const ClassContents running = ReadContents(books);
        ASSERT_TRUE(OpenDatabase(Path(DataDir)));
        const ClassContents left = ReadContents(books);
        EXPECT_EQ(running, left);
        // A reported success must mean the finished state; after a failure, check decides what may
        // be left.
        EXPECT_TRUE(!succeeded || left == after);
        check(before, after, left);
        ExpectDirectionsAgree();
        // Has to come last, as it adds and deletes books.
        ExpectNoStrayLinks();
      }
    }
  }

  // Other items are untouched; the one under way is there or not, with each field old or new.
  void AtEveryFileCallOn(ObjNum item, auto operation) {
    // Taken by value, since operator[] below adds an empty entry where the item is missing.
    AtEveryFileCall(operation, [&](ClassContents before, ClassContents after, ClassContents left) {
      EXPECT_THAT(left.contains(item), AnyOf(before.contains(item), after.contains(item)));
      for (const auto& [field, text] : left[item]) {
        const bool isLink = field == "By People";  // It changes one connected item at a time.
        // Book 4 on its way from Ann, item 0, to Bob, item 1, may be caught with both, which reads
        // "0 1 ". For other fields the third choice repeats the second and allows nothing more.
        EXPECT_THAT(text, AnyOf(before[item][field], after[item][field],
                                isLink ? "0 1 " : after[item][field]));
      }
      // Evens out the item under way, an absent one becoming an empty entry on both sides, so that
      // the comparison judges the other items.
      left[item] = before[item];
      EXPECT_EQ(left, before);
    });
  }

  void ExpectDirectionsAgree() {
    // Once the category is deleted the connection may be gone, and there is nothing to compare.
    if (!GetLinkDef(by).InUse()) return;
    for (ObjNum person : GetObjsInOrder(people)) {
      ObjSet written;
      for (ObjNum book : GetObjsInOrder(books)) {
        // Each direction is stored on its own. The person's set is rebuilt here from the books,
        // for Ann the even numbers 0 to 18 at the start, and must equal the set stored for the
        // person.
        written.Set(book, ReadQualBlock(by, book).value().Has(person));
      }
      EXPECT_EQ(ReadQualBlock(OtherEnd(by), person), written);
    }
  }

  // Whatever was left, the database can be worked with, and nothing outlives its item.
  void ExpectNoStrayLinks() {
    EXPECT_NE(BuildObj(books, "Later"), kNone);
    for (ObjNum item : GetObjsInOrder(books)) EXPECT_TRUE(DeleteObj(books, item));
    for (ObjNum item : GetObjsInOrder(people))
      EXPECT_EQ(ReadQualBlock(OtherEnd(by), item), ObjSet());
  }

  // Members are set up in this order before the constructor body runs. The connection needs both
  // categories, and the items stored in the body need the field "By People" that comes with it.
  const ClassNum people = BuildClass("People");
  const ClassNum books = BuildClass(
      "Books", {{"Title"}, {"Pages", kNumber}, LongText("Notes"), {"Serial", kSequence}});
  const LinkNum by = BuildLink(books, "By", people, "Wrote");
};

TEST_F(DataSafetyTest, AddingAnItem) {
  // Numbers 0 to 19 are taken, so the new book gets 20, which is kBooks.
  AtEveryFileCallOn(kBooks, [&] {
    return BuildObj(books, "New", {{"Notes", "notes"}, {"By People", "Bob"}}) != kNone;
  });
}

TEST_F(DataSafetyTest, ChangingAnItem) {
  const std::vector<NamedText> texts{
      {"Name", "Renamed"}, {"Pages", "99"}, {"Notes", std::string(900, 'x')}, {"By People", "Bob"}};
  AtEveryFileCallOn(4, [&] { return EditObj(books, 4, texts) != kNone; });
}

TEST_F(DataSafetyTest, DeletingAnItem) {
  AtEveryFileCallOn(4, [&] { return DeleteObj(books, 4); });
}

TEST_F(DataSafetyTest, ChangingACategory) {
  FldTable fields = GetClassFlds(books);
  FldChanges changes{};
  const auto change = [&](FldNum field, const FldDesc& desc, uint8_t what) {
    fields[field] = desc;
    changes[field] = what;
  };
  // Three conversions in one save: Title turns from short to long, Notes from long to short, as
  // its flags stay zero, and Price takes over the slot of Pages.
  change(Fld(books, "Title"), {.name = "Title", .flags = kFldLongText, .maxLength = 200},
         kFldChanged);
  change(Fld(books, "Notes"), {.name = "Notes", .maxLength = 40}, kFldChanged);
  change(Fld(books, "Pages"), NewFldDesc("Price", kCurrency), kFldDeleted | kFldAdded);
  bool changed = false;
  // Assigns as well as returns, so that the check knows the latest result. A failed change must
  // leave the old state whole, with nothing in between allowed.
  AtEveryFileCall([&] { return changed = SaveClassFldTable(books, fields, changes); },
                  [&](const auto& before, const auto& after, const auto& left) {
                    EXPECT_EQ(left, changed ? after : before);
                  });
}

TEST_F(DataSafetyTest, DeletingACategory) {
  const auto withoutLinks = [](ClassContents contents) {
    // The field may be there or gone, depending on how far the deletion came.
    for (auto& [item, texts] : contents) texts.erase("By People");
    return contents;
  };
  AtEveryFileCall([&] { return DeleteClass(people); },
                  [&](const auto& before, const auto&, const auto& left) {
                    EXPECT_EQ(withoutLinks(left), withoutLinks(before));
                    // If the category is still there, its first item must be readable and a second
                    // attempt must delete it.
                    EXPECT_TRUE(!ClassExists(people) || ReadObjBfr(people, 0));
                    EXPECT_TRUE(!ClassExists(people) || DeleteClass(people));
                  });
}

TEST_F(DataSafetyTest, ReportsAChangeThatCouldNotBeFinished) {
  FldTable fields = GetClassFlds(books);
  fields[Fld(books, "Notes")].maxLength = 100;
  const FullDisk full("*.EDT");
  // The save still returns true, and message 649 tells that something was not finished. Book 10
  // was given 30 * 10 = 300 letters, which must survive whole despite the new limit of 100.
  EXPECT_TRUE(SaveClassFldTable(books, fields, {}));
  EXPECT_THAT(messages, testing::ElementsAre(649));
  EXPECT_EQ(TextOf(books, 10, "Notes").size(), 300);
}

TEST_F(DataSafetyTest, ReportsAnItemFileThatLostItsEnd) {
  const Path items = dataDir / DtlFileName(books);
  // One byte less leaves the last record, number 19, incomplete. That number goes to the next
  // item, which must not inherit the connection of Book 19 with Bob.
  std::filesystem::resize_file(items, std::filesystem::file_size(items) - 1);
  Reopen();
  EXPECT_THAT(messages, testing::ElementsAre(648));

  EXPECT_EQ(BuildObj(books, "Heir"), kBooks - 1);
  EXPECT_EQ(ReadQualBlock(by, kBooks - 1), ObjSet());
  ExpectDirectionsAgree();
}

// Losing whole records would lose categories or connections without a word.
TEST_F(DataSafetyTest, ASchemaFileThatEndsInsideARecordIsNotOpened) {
  for (const std::string_view name : {kClassFile, kClassSpecFile, kLinkFile}) {
    OpenCopy();
    const Path path = DataDir / name;
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
    messages.clear();
    EXPECT_FALSE(OpenDatabase(path.parent_path())) << name;
    EXPECT_THAT(messages, testing::ElementsAre(614));
  }
}

// Past the records of the categories lies the record of the next one to be made, and nothing
// else.
TEST_F(DataSafetyTest, OnlyTheRecordsOfTheCategoriesInTheMergedFileCount) {
  const uint64_t whole = kDataHeaderSize + 2 * ClassSpec::kStoredSize;
  // The third record would begin at whole. Cut inside it, the file opens and keeps its length;
  // with the second record missing, it is filled up to whole again; one byte short in the second
  // record, it is refused and keeps its length.
  const std::tuple<uint64_t, bool, uint64_t> cases[]{
      {whole + ClassSpec::kStoredSize - 2, true, whole + ClassSpec::kStoredSize - 2},
      {whole - ClassSpec::kStoredSize, true, whole},
      {whole - 1, false, whole - 1},
  };
  for (const auto& [cutTo, opens, left] : cases) {
    OpenCopy();
    const Path path = DataDir / kClassSpecFile;
    std::filesystem::resize_file(path, cutTo);
    messages.clear();
    EXPECT_EQ(OpenDatabase(path.parent_path()), opens) << cutTo;
    EXPECT_EQ(std::filesystem::file_size(path), left) << cutTo;
    if (!opens) {
      EXPECT_THAT(messages, testing::ElementsAre(614));
      continue;
    }
    EXPECT_THAT(messages, testing::IsEmpty());
    // Numbers 0 and 1 are taken. In both cases that open, the file then ends after three whole
    // records.
    EXPECT_EQ(BuildClass("Later"), 2);
    EXPECT_EQ(std::filesystem::file_size(path), whole + ClassSpec::kStoredSize) << cutTo;
  }
}

TEST_F(DataSafetyTest, DamagedFilesFailWithoutHarm) {
  BuildFld(books, Calculation("Twice", "[Pages]*2"));
  BuildFld(books, RadioGroup("Kind", {"Soft", "Hard"}));
  BuildMergedClass("All", {people, books});
  const std::map<ClassNum, ClassContents> items{{people, ReadContents(people)},
                                                {books, ReadContents(books)}};
  // The files of one category alone.
  const std::map<std::string, ClassNum> owners{{DtlFileName(people), people},
                                               {IdxFileName(people), people},
                                               {LnkFileName(OtherEnd(by)), people},
                                               {DtlFileName(books), books},
                                               {IdxFileName(books), books},
                                               {LnkFileName(by), books},
                                               {MedFileName(books, Fld(books, "Notes")), books}};
  const FileTexts pristine = ReadFiles(dataDir);
  // Guards the table above: a name that matched no file would quietly drop its check below.
  for (const auto& [name, owner] : owners) ASSERT_TRUE(pristine.contains(name)) << name;
  const std::vector<os::DirEntry> files = os::ListDirectory(dataDir).value();
  // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
  std::mt19937 random(1);
  for (size_t round = 0; round < 20 * files.size(); ++round) {
    OpenCopy();
    const std::string damaged = files[round % files.size()].name;
    SCOPED_TRACE(Format("round %d, %s", static_cast<int>(round), damaged));
    const Path path = DataDir / damaged;
    std::string bytes = FileContents(path);
    // Shortens to between 1 byte and the full size; the remainder needs a file that is not empty.
    if (round % 7 == 0) bytes.resize(1 + random() % bytes.size());
    // Half the damage goes to the start of a file, where the counts and sizes are.
    const size_t reach = std::min(bytes.size(), round % 2 == 0 ? bytes.size() : 400);
    for (int hit = 0; hit < 8; ++hit) bytes[random() % reach] = static_cast<char>(random());
    PutFile(path, bytes);
    // Opening, or failing to, writes no other file, and the other category reads as it was.
    FileTexts others = ReadFiles(path.parent_path());
    // Opening may rewrite the damaged file itself, so it is left out on both sides.
    others.erase(damaged);
    const bool opened = OpenDatabase(path.parent_path());
    FileTexts left = ReadFiles(path.parent_path());
    left.erase(damaged);
    EXPECT_THAT(Differing(others, left), testing::IsEmpty());
    // A refusal is a valid outcome; what follows is for a database that opened in spite of the
    // damage.
    if (!opened) continue;
    if (const auto owner = owners.find(damaged); owner != owners.end()) {
      const ClassNum other = owner->second == people ? books : people;
      EXPECT_EQ(ReadContents(other), items.at(other));
    }

    for (ClassNum category : ListClasses()) {
      ReadContents(category);
      // No result is checked in this loop. After damage the calls may fail, with kNone from
      // BuildObj going straight into EditObj, but they must not bring the program down.
      EditObj(category, BuildObj(category, "Later"), {{"Name", "Latest"}});
      BuildFld(category, {"More"});
      std::ignore = DeleteQualObjs({category});
    }
    for (ClassNum category : ListClasses()) DeleteClass(category);
  }
}

}  // namespace
}  // namespace vantrell
