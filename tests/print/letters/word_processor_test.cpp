/*
 * Drives the letter template, letter and preference dialogs with a scripted user, then checks what
 * a word processor was told over DDE and what reached the letter log and the ini settings. The
 * fixture stores one word processor, Scribe, whose DDE strings hold placeholders. A DdePartner
 * plays Scribe and collects the commands, either from the start or only once the launcher hook
 * creates it. Since the conversation runs apart from the dialog, a test waits with Heard before it
 * reads the commands.
 */
#include "engine/settings/ini_files.h"
#include "print/letters/store/letter_files.h"
#include "tests/dde_peers/dde_caller.h"
#include "tests/dde_peers/dde_partner.h"
#include "tests/print/letters/letter_test.h"
#include "views/dialogs/save_view.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WordProcessorTest : public LetterTest {
 protected:
  void SetUp() override {
    LetterTest::SetUp();
    // The name list and the settings are stored separately; index 0 ties these settings to the
    // first name.
    ASSERT_TRUE(WriteWordProcList({.count = 1, .names = {"Scribe"}}));
    ASSERT_TRUE(WriteWordProcPrefs(0, settings));
  }

  // The count must match exactly, so pass the total of conversations the partner has had so far,
  // not just the new ones.
  bool Heard(const DdePartner& partner, int conversations) {
    return Eventually([&] { return partner.ended == conversations; });
  }

  PrivateBus bus;
  // The bars split ddePrint into commands that are sent one at a time, and each placeholder gives
  // way to a full path. The blank in app separates the program from its argument.
  WordProcPref settings{.ext = "doc",
                        .app = "scribe --quiet",
                        .ddeAppName = "Scribe",
                        .ddeTopicName = "System",
                        .ddePrint = "[New (-Template-)]|[SaveAs (-Filename-)]|[Print]",
                        .ddePrintAll = "[All (-Filename-)]",
                        .ddeOpenTemplate = "[Open (-Template-)(-Filename-)]"};
};

TEST_F(WordProcessorTest, StartsItToOpenANewTemplate) {
  std::optional<DdePartner> scribe;
  // No partner exists until this hook runs, so the first command can only be delivered after a
  // launch.
  os::TestLauncher() = [&](const os::Arguments& command) {
    EXPECT_THAT(command, ElementsAre("scribe", "--quiet"));
    scribe.emplace("Scribe");
    return os::Launch::kStarted;
  };
  // The script runs after this lambda has returned, so it holds copies of both strings.
  const auto names = [](std::string name, std::string button) {
    return [=](UserDialog dlg) {
      dlg.Type(res::letter_template::kName, name);
      dlg.Click(button);
    };
  };
  user.Menu("Tools", "Letter Templates...", [&](UserDialog dlg) {
    dlg.Click("Add Formatted...", names("Offer", "Create Template"));
    dlg.Click("Edit...", names("Quote", "View"));
    EXPECT_EQ(dlg.Text(res::letter_templates::kTemplates), "Quote\tdoc");
    dlg.Click("OK");
  });
  // Without a launch scribe stays empty, so it is tested before Heard dereferences it.
  ASSERT_TRUE(scribe && Heard(*scribe, 2));
  // Renaming Offer to Quote leaves the template's file alone, so creating and viewing send the
  // same command.
  const std::string open = "[Open " + LtrTmplPath("PIM00000.doc").native() + "]";
  EXPECT_THAT(scribe->commands, ElementsAre(open, open));
}

TEST_F(WordProcessorTest, PrintsALetterAndLogsItOnlyWhenItWasSent) {
  const LtrSaveResult offer = AddFormattedLtrTmpl("Offer", people, "doc");
  Open(ViewType::kReport, people);
  DdeCaller caller("GetData");
  // No letter has been printed yet, so the request is refused; after the print below it names the
  // person.
  EXPECT_EQ(caller.Request("[GetLetterViewInfo]"), "refused 121");

  // With no partner running and a launcher that fails, Print has to leave both the log and the
  // open windows as they were.
  os::TestLauncher() = [](const os::Arguments&) { return os::Launch::kNotFound; };
  user.Menu("Tools", "Create Letter...", Chooses("View", ""));  // It has no command for that.
  user.Menu("Tools", "Create Letter...", Chooses("Print", ""), InfoBox(644));
  EXPECT_EQ(OpenChildren().size(), 1);
  EXPECT_EQ(CountLoggedFiles(), 0);

  DdePartner scribe("Scribe");
  // 36 characters go in and the log item is found under 35, so the last one is cut.
  user.Menu("Tools", "Create Letter...", Chooses("Print", std::string(36, 'n')));
  ASSERT_TRUE(Heard(scribe, 1));
  const Path letter = SaveLogItem(std::string(35, 'n')).file;
  EXPECT_EQ(letter.extension(), ".doc");
  EXPECT_THAT(scribe.commands, ElementsAre("[New " + offer.file.native() + "]",
                                           "[SaveAs " + letter.native() + "]", "[Print]"));
  EXPECT_THAT(caller.Request("[GetLetterViewInfo]"), HasSubstr("Baker, Ann"));
}

TEST_F(WordProcessorTest, PrintsToAllOnlyFromASavedView) {
  ASSERT_TRUE(AddFormattedLtrTmpl("Offer", people, "doc"));
  DdePartner scribe("Scribe");
  ChildSlot& view = Open(ViewType::kReport, people);
  user.Menu("Tools", "Print Letters To All...", [](UserDialog dlg) {
    // The refusal leaves the dialog open, so the script has to cancel it.
    dlg.Click("Print", InfoBox(426));
    dlg.Click("Cancel");
  });
  Expecting({SavesAs("Everyone")}, [&] { SaveViewAs(view); });
  user.Menu("Tools", "Print Letters To All...", Chooses("Print", ""));
  ASSERT_TRUE(Heard(scribe, 1));
  // With no text given, the log item takes the template's name.
  EXPECT_EQ(SaveLogItem("Offer").people, 3);
  EXPECT_THAT(DdeCaller("GetData").Request("[GetLetterViewInfo]"), HasSubstr("Everyone"));
}

TEST_F(WordProcessorTest, APathCannotBreakOutOfACommand) {
  ASSERT_TRUE(AddFormattedLtrTmpl("Offer", people, "doc"));
  // Put into the SaveAs command, this name would end it early and begin a Quit command. Not even
  // the New command, which comes first and has an ordinary path, may be sent.
  ConfigIni(kStrSectionLetters).SetPath(kStrKeyLetterLogDir, MakeDir("a\")][Quit"));
  const DdePartner scribe("Scribe");
  Open(ViewType::kReport, people);
  user.Menu("Tools", "Create Letter...", Chooses("Print", ""), InfoBox(260));
  EXPECT_THAT(scribe.commands, testing::IsEmpty());
}

TEST_F(WordProcessorTest, PreferencesAreCheckedAndWritten) {
  using namespace res::letter_prefs;
  const std::string directory = MakeDir("sent").native();
  user.Menu("Tools", "Preferences > Letter...", [&](UserDialog dlg) {
    dlg.Click("Copy...", [](UserDialog ask) {
      ask.Click("OK", InfoBox(306));
      // Names are compared without regard to case, so this one counts as taken by Scribe.
      ask.Type(res::word_proc_name::kName, "SCRIBE");
      ask.Click("OK", InfoBox(349));
      ask.Type(res::word_proc_name::kName, "Quill");
      ask.Click("OK");
    });
    dlg.Click("Advanced >>");
    const std::tuple<ui::ControlId, std::string, int, std::string> refusals[]{
        {kLogDir, "", 508, directory}, {kLogDir, "/no/such", 511, directory + "/"},
        {kTextExt, "t.t", 515, "md"},  {kExt, "TxT", 322, "odt"},
        {kApp, "", 508, "quill"},
    };
    for (const auto& [edit, bad, message, good] : refusals) {
      dlg.Type(edit, bad);
      dlg.Click("Save", InfoBox(message));
      // The good value replaces the bad one before the next row, so each Save meets a single bad
      // field. The trailing slash typed for the directory is gone when it is read back below.
      dlg.Type(edit, good);
    }
    Screenshot(dlg.window(), "letter-prefs-advanced");
    dlg.Pick(kWordProcs, "Scribe");
    EXPECT_EQ(dlg.Text(kExt), "doc");
    EXPECT_EQ(ReadWordProcPrefs(1).ext, "odt");  // Leaving it has written it.
    // Quill is picked again because the word processor shown at Save becomes the selected one.
    dlg.Pick(kWordProcs, "Quill");
    dlg.Click("Save");
  });
  EXPECT_EQ(ReadLtrPrefs().logDir, directory);
  EXPECT_EQ(ReadLtrPrefs().textExt, "md");
  EXPECT_EQ(SelectedWordProc().app, "quill");
  EXPECT_EQ(SelectedWordProc().ddePrint, settings.ddePrint);

  // Both numbers are out of range: the count of 25 is read as 20, and index 20 lies one past the
  // last, 19, so the selection gives doc rather than Quill's odt.
  ConfigIni(kStrSectionLetters).SetInt("FormattedAmt", 25);
  ConfigIni(kStrSectionLetters).SetInt("FormattedSel", 20);
  EXPECT_EQ(ReadLtrPrefs().count, 20);
  EXPECT_EQ(SelectedWordProc().ext, "doc");
}

TEST_F(WordProcessorTest, ATwentyFirstWordProcessorIsRefused) {
  LtrPref full{.count = kMaxWordProcs};
  for (int number = 0; number < kMaxWordProcs; ++number) {
    full.names[number] = "Writer " + std::to_string(number);
  }
  ASSERT_TRUE(WriteWordProcList(full));
  user.Menu("Tools", "Preferences > Letter...", [](UserDialog dlg) {
    // A full list is refused at the button, before any name is asked for.
    dlg.Click("Add...", InfoBox(307));
    dlg.Click("Copy...", InfoBox(307));
    dlg.Click("Cancel");
  });
  EXPECT_EQ(ReadLtrPrefs().count, kMaxWordProcs);
}

}  // namespace
}  // namespace vantrell
