/*
 * Checks file replacement, path comparison, ini-style profiles and the starting of programs
 * against real files, processes and links. Most tests put files below the sandbox's home, act on
 * them through the os functions and then compare what the disk holds, down to its bytes. Where
 * failure matters it is provoked, by a fault injected into a replacement or by a child process
 * that has ended.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/format.h"
#include "platform/os/profile.h"
#include "tests/support/file_faults.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using FileTest = SandboxTest;

TEST_F(FileTest, AFailedReplacementKeepsTheOldFileAndLeavesNothingBehind) {
  const Path file = MakeDir("docs") / "letter.txt";
  PutFile(file, "old");
  // The loop has no bound of its own: n moves the fault one step further each round, until a
  // replacement succeeds in spite of it.
  for (int n = 1;; ++n) {
    {
      // The inner block ends the fault before the checks below read the disk themselves.
      const FileFault fault(FileFault::kFailOnce, n);
      if (os::ReplaceFile(file, AsBytes("new"))) break;
    }
    EXPECT_EQ(FileContents(file), "old");
    EXPECT_EQ(os::ListDirectory(file.parent_path())->size(), 1);
  }
  EXPECT_EQ(FileContents(file), "new");
}

TEST_F(FileTest, OnlyTheReplacementsOfProcessesThatHaveEndedAreLeftovers) {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  // Until it is waited for, an ended child still holds its process id and would pass for a running
  // one.
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  const Path dir = MakeDir("docs");
  // Each name misses one condition: its process still runs, it has a further suffix, its process
  // number is not a number, or it is an ordinary file.
  const std::vector<std::string> kept{Format(".vantrell-%d-1.tmp", ::getpid()),
                                      Format(".vantrell-%d-2.tmp.old", ended), ".vantrell-1x-2.tmp",
                                      "letter.txt"};
  for (const std::string& name : kept) PutFile(dir / name, "");
  PutFile(dir / Format(".vantrell-%d-7.tmp", ended), "");
  os::RemoveLeftoverReplacements(dir);
  const std::vector<os::DirEntry> entries = os::ListDirectory(dir).value();
  std::vector<std::string> left;
  for (const os::DirEntry& entry : entries) left.push_back(entry.name);
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
}

TEST_F(FileTest, PathsAreComparedByIdentityAndNamesFoundCaseBlind) {
  const Path inner = MakeDir("data/sub");
  std::filesystem::create_directory_symlink(home / "data", home / "link");
  // The link must be resolved although the last part of the other path does not exist.
  EXPECT_TRUE(os::IsOrContains(home / "link", inner / "not yet there"));
  EXPECT_FALSE(os::IsOrContains(inner, home / "data"));

  PutFile(inner / "OBJECTS.PIM", "");
  EXPECT_EQ(os::FindNoCase(inner, "objects.pim"), inner / "OBJECTS.PIM");
  // With no match, the name comes back as it was asked for, ready for a new file.
  EXPECT_EQ(os::FindNoCase(inner, "New.pim"), inner / "New.pim");
}

TEST_F(FileTest, AProfileKeepsWhatItDoesNotChange) {
  const Path file = home / "win.ini";
  PutFile(file, "; mine\n[Intl]\nsTime = :\nodd=1\n\n[ports]\nCOM1:=9600\n");
  const os::Profile intl(file, "intl");
  EXPECT_EQ(intl.Text("STIME"), ":");
  EXPECT_TRUE(intl.SetText("sThousand", " "));
  // Stored as it is, this value would break its line and open a section of its own, so it is
  // refused and the file stays unchanged.
  EXPECT_FALSE(intl.SetText("sTime", "x\n[evil]"));
  // Setting the value it already has keeps the spaces around the equals sign.
  EXPECT_TRUE(intl.SetText("sTime", ":"));
  EXPECT_EQ(intl.Text("sThousand", ","), " ");
  EXPECT_EQ(FileContents(file),
            "; mine\n[Intl]\nsTime = :\nodd=1\nsThousand=\" \"\n\n[ports]\nCOM1:=9600\n");
}

// A line written by hand in the old 8-bit set, with a name that is not UTF-8 say, reads in that
// set while the lines around it read as UTF-8, and keeps its bytes while the file changes.
TEST_F(FileTest, AProfileLineThatIsNotUtf8KeepsItsBytes) {
  const Path file = home / "win.ini";
  const std::string hand =
      "[Vantrell]\r\ndata=/home/caf\xFF\r\nname=Gr\xC3\xBC\xC3\x9F"
      "e";
  PutFile(file, hand);
  const os::Profile section(file, "vantrell");
  EXPECT_EQ(section.Text("data"), "/home/caf\xFF");
  // The byte FF is one character in the 8-bit set, which a path spells in UTF-8 as C3 BF; the
  // stored form keeps the byte.
  EXPECT_EQ(section.PathValue("data"), Path("/home/caf\xC3\xBF"));
  EXPECT_EQ(section.StoredPathValue("data"), Path("/home/caf\xFF"));
  EXPECT_EQ(section.Text("NAME"),
            "Gr\xFC\xDF"
            "e");
  // What was read is written back as the same entry.
  EXPECT_TRUE(section.SetPath("data", section.PathValue("data")));
  EXPECT_EQ(FileContents(file), hand);
  EXPECT_TRUE(section.SetPath("config", home));
  // The last line had no line break, so one is added before the new entry.
  EXPECT_EQ(FileContents(file), hand + "\r\nconfig=" + home.native() + "\r\n");
}

TEST_F(FileTest, ProgramsAreStartedFromArgumentLists) {
  // Two blanks in a row make no empty argument, but a pair of quotes does, and a semicolon is an
  // ordinary character.
  EXPECT_THAT(os::SplitCommandLine(R"(edit  "my file.txt" ;rm "")"),
              ElementsAre("edit", "my file.txt", ";rm", ""));
  os::TestLauncher() = nullptr;
  EXPECT_EQ(os::StartProgram({"true"}), os::Launch::kStarted);
  EXPECT_EQ(os::StartProgram({"no such program"}), os::Launch::kNotFound);
}

}  // namespace
}  // namespace vantrell
