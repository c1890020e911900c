/*
 * Follows text letters from the menu to their ends: a file handed to a program, pages in a PDF
 * tray, or a logged item with its file and its links to people. Each test starts with a report of
 * the people open, and so with one child window. Where a letter fails, the tests check the message
 * and that no file or extra window is left.
 */
#include "detail/item_windows.h"
#include "engine/files/data_file.h"
#include "platform/os/format.h"
#include "print/letters/agent_letters.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/programs.h"
#include "shell/timers.h"
#include "tests/print/letters/letter_test.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/pdf_tray.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

// The second code follows a link: from the person through "Works for" to the firm and its town.
constexpr char kGreeting[] = "Dear (%Name%) of (%Works for%%Firms%%Town%),";

std::vector<std::string> FileNames(const Path& directory) {
  std::vector<std::string> names;
  // A directory that cannot be read counts as empty.
  for (const os::DirEntry& entry :
       os::ListDirectory(directory).value_or(std::vector<os::DirEntry>()))
    names.push_back(entry.name);
  return names;
}

class TextLetterTest : public LetterTest {
 protected:
  void SetUp() override {
    LetterTest::SetUp();
    tray.emplace();
    Open(ViewType::kReport, people);
  }

  // One text for each page, in the order of printing.
  std::vector<std::string> PrintedTexts() {
    std::vector<std::string> texts;
    for (const PrintedPage& page : tray->Take()) texts.push_back(page.Text());
    return texts;
  }

  std::optional<PdfTray> tray;
};

TEST_F(TextLetterTest, ViewsAndLogsALetterFromAnItemWindow) {
  // There is no template yet, so the command ends in a message.
  user.Menu("Tools", "Create Letter...", InfoBox(424));
  AddTemplate(kGreeting);
  Expecting({}, [&] { OpenObjDetailWnd({people, FindObjByName(people, "Moss, Cy")}); });
  // An empty log name makes the log item take the name of the template, which SaveLogItem then
  // looks for.
  user.Menu("Tools", "Create Letter...", Chooses("View", ""));
  const Logged logged = SaveLogItem("Hello");
  EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", logged.file)));
  EXPECT_EQ(FileContents(logged.file), "Dear Cy Moss of York,");
  EXPECT_EQ(logged.people, 1);
}

// The text-letter program is the desktop's opener, and nothing on this machine opens text. The
// letter that it did not open is not left behind; one that it handed on is kept for its program.
TEST_F(TextLetterTest, AViewThatNothingOpensNamesTheLettersTypeAndLeavesNoLetter) {
  AddTemplate(kGreeting);
  DesktopOpener opener(MakeDir("bin"));
  // The failing end comes first: its letter must be gone, so that the one file counted after the
  // good end is the second letter.
  for (const int code : {3, 0}) {
    opener.EndWith(code);
    user.Menu("Tools", "Create Letter...", Chooses("View", {}));
    // The program must have ended before the timer's tick, at which its result is noticed.
    opener.AwaitItsEnd();
    if (code == 0) {
      user.Wait(kVTimerTick);
    } else {
      user.Wait(kVTimerTick, [](UserDialog box) {
        EXPECT_EQ(box.Message(),
                  "Vantrell did not find the extension 'txt' in the WIN.INI file. (INFO-590)");
        box.Click("OK");
      });
    }
    EXPECT_EQ(FileNames(os::TempDir()).size(), code == 0 ? 1 : 0) << code;
  }
}

// Neither the temporary letter nor the one made for a log outlives a program that did not start.
TEST_F(TextLetterTest, AViewWhoseProgramDoesNotStartLeavesNoLetter) {
  AddTemplate(kGreeting);
  os::TestLauncher() = [](const os::Arguments&) { return os::Launch::kNotFound; };
  user.Menu("Tools", "Create Letter...", Chooses("View", {}), InfoBox(644));
  user.Menu("Tools", "Create Letter...", Chooses("View", "Hello"), InfoBox(644));
  EXPECT_THAT(FileNames(os::TempDir()), testing::IsEmpty());
  EXPECT_THAT(FileNames(ReadLtrPrefs().logDir), testing::IsEmpty());
  // Only the report is open, so no Add Item window was left for the log.
  EXPECT_EQ(OpenChildren().size(), 1);
}

TEST_F(TextLetterTest, SaysWhyALetterIsNotLogged) {
  AddTemplate(kGreeting);
  // The settings made wrong below are not put back, so each later message also shows which check
  // comes first: the category is checked before the directory, and the template's file before
  // both.
  const auto expect = [&](int message) {
    user.Menu("Tools", "Create Letter...", Chooses("View", ""), InfoBox(message));
    EXPECT_EQ(OpenChildren().size(), 1) << message;
  };
  // A directory that does not exist and one whose name is too long give the same message.
  for (const Path& directory : {home / "missing", MakeDir(std::string(130, 'd'))}) {
    WriteLtrPrefs({.logDir = directory});
    expect(425);
  }
  Prefs.letterLogCategory = firms;
  expect(305);
  Prefs.letterLogCategory = kNone;
  expect(423);
  DeleteFilesLike(DataDir / "tmplts");
  expect(617);
}

TEST_F(TextLetterTest, WrapsPagesAndCopies) {
  std::string text = "(-Date-)\r\n\r\nDear (%Name%),\r\n\r\n";
  for (int word = 0; word < 700; ++word) text += Format("word%d ", word);
  AddTemplate(text + "\r\n" + std::string(200, 'x') + "\r\nYours\r\n");
  user.Menu("Tools", "Create Letter...", Chooses("Print", {}), [](UserDialog dlg) {
    dlg.Type(res::print_letter::kCopies, "101");
    // Too many copies are refused with a message, and the dialog stays open for a new number.
    dlg.Click("OK", InfoBox(437));
    dlg.Type(res::print_letter::kCopies, "2");
    dlg.Click("OK");
  });

  const std::vector<PrintedPage> pages = tray->Take();
  // Two copies of two pages. They come as whole letters, 1 2 1 2, so the third page equals the
  // first.
  ASSERT_EQ(pages.size(), 4);
  EXPECT_EQ(pages[0].Text(), pages[2].Text());
  EXPECT_THAT(pages[0].Text(), testing::HasSubstr("Dear Ann Baker, word0 "));
  int words = 0;
  size_t crosses = 0;
  for (const PrintedPage& page : {pages[0], pages[1]}) {
    for (const PrintedWord& word : page.words) {
      // Counts a word only if it is the next one expected, so 700 means that none is lost or out
      // of order.
      words += word.text == Format("word%d", words);
      // The 200 letters have no space to break at; their pieces are added up, however the lines
      // split them.
      if (word.text.starts_with('x')) crosses += word.text.size();
      EXPECT_LT(word.right, page.width - 10);
    }
  }
  EXPECT_EQ(words, 700);
  EXPECT_EQ(crosses, 200);
  EXPECT_EQ(pages[1].words.back().text, "Yours");
}

TEST_F(TextLetterTest, PrintsToAllAndLogsTheTemplate) {
  AddTemplate(kGreeting);
  user.Menu("Tools", "Print Letters To All...", Chooses("Print", "Mailing"), Clicks("OK"));
  // Bob Brown has no town to fill in, so his code leaves nothing between "of " and the comma.
  EXPECT_THAT(PrintedTexts(), ElementsAre("Dear Ann Baker of Leeds,", "Dear Bob Brown of ,",
                                          "Dear Cy Moss of York,"));
  const Logged logged = SaveLogItem("Mailing");
  // With many letters the log keeps the template with its codes, not any one letter, and links the
  // item to all three people.
  EXPECT_EQ(FileContents(logged.file), kGreeting);
  EXPECT_EQ(logged.people, 3);
}

TEST_F(TextLetterTest, AFailedMergeStopsThePrintWhileAgentsAreHeld) {
  AddTemplate(kGreeting);
  // Refuses the link files only while AgentsBusy is set, so that the command gets as far as the
  // merge before it fails.
  os::TestSeams().allowCall = [](os::FileCall, const Path& path) {
    return !AgentsBusy || !os::MatchesPattern(path.filename().native(), "LNK*");
  };
  user.Menu("Tools", "Print Letters To All...", Chooses("Print", ""), Clicks("OK"), InfoBox(617));
  os::TestSeams().allowCall = nullptr;
  // Not even the letters before the failure may come out of the printer.
  EXPECT_THAT(tray->TakeAll(), testing::IsEmpty());
  EXPECT_EQ(OpenChildren().size(), 1);
  EXPECT_EQ(CountLoggedFiles(), 0);
}

TEST_F(TextLetterTest, AnAgentPrintsOrWritesAFile) {
  AddTemplate("To (%Name%)");
  const PrintLetterAct action{.copies = 2, .font = MakeFontSpec({"Arial", 240}).value()};
  const Path file = home / "out.txt";
  // For one person the file holds the filled letter; for two, below, it holds the template as it
  // stands.
  EXPECT_TRUE(PrintLtrByAgent(people, {0}, action, "", file));
  EXPECT_EQ(FileContents(file), "To Ann Baker");
  EXPECT_TRUE(PrintLtrByAgent(people, {0, 1}, action, "", file));
  EXPECT_EQ(FileContents(file), "To (%Name%)");

  EXPECT_TRUE(PrintLtrByAgent(people, {1}, action, "", {}));
  // One person and two copies make two equal pages.
  EXPECT_THAT(PrintedTexts(), ElementsAre("To Bob Brown", "To Bob Brown"));
  // No template has the number 9, so the agent gets a message and a false result.
  Expecting({InfoBox(617)},
            [&] { EXPECT_FALSE(PrintLtrByAgent(people, {1}, {.letterTemplate = 9}, "", {})); });
}

}  // namespace
}  // namespace vantrell
