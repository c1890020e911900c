/*
 * Sets margins, paper and printer through their dialogs and prints to see that the choices hold.
 * What a dialog saves lands in ini settings, and the tests come from both sides: they write a
 * setting and open the dialog, or work the dialog and read the setting. The last test puts shell
 * scripts in place of the host's print commands.
 */
#include "engine/settings/ini_files.h"
#include "platform/os/scope_exit.h"
#include "resources/dialogs/printing.h"
#include "tests/print/pages/print_test.h"

namespace vantrell {
namespace {

using SetupTest = PrintTest;

TEST_F(SetupTest, PageSetupConvertsUnitsAndMovesThePrint) {
  using namespace res::page_setup;
  user.Menu("File", "Page Setup...", [](UserDialog dlg) {
    EXPECT_EQ(dlg.Text(kLeft), "0.25\"");
    dlg.Type(kLeft, "1");
    dlg.Type(kTop, "2\"");
    dlg.Click("Cm");
    // A second click must not convert again: 1 inch stays 2.54 cm.
    dlg.Click("Cm");
    EXPECT_EQ(dlg.Text(kLeft), "2.54cm");
    dlg.Check(kAndDate, false);
    dlg.Click("Save");
  });
  // Hundredths of the unit shown: 2.54, 5.08, and 0.635 rounded to 64. The zero is the date
  // switched off, and the final 1 marks centimetres.
  EXPECT_EQ(AppIni().Text("margins"), "254,508,64,64,0,1,1");

  const PrintedPage page = Print(NewView(ViewType::kReport, people)).at(0);
  EXPECT_THAT(page.Text(), StartsWith("People (All Items) - Page 1 Name"));
  EXPECT_NEAR(page.Word("Adams,").left, 72, 0.5);
  EXPECT_NEAR(page.Word("People").top, 147, 2);
  // The heading is centred on the paper, not between the margins, which differ here by 0.75 inch.
  EXPECT_NEAR((page.Word("People").left + page.Word("1").right) / 2, page.width / 2, 1);
}

TEST_F(SetupTest, PageSetupRefusesMarginsThatThePrinterCannotKeep) {
  using namespace res::page_setup;
  AppIni().SetText("margins", "400,600,100,100");
  user.Menu("File", "Page Setup...", [](UserDialog dlg) {
    // Left is 4 and Top 6 inches here, so Bottom 4.51 makes 10.51 together, the same height that
    // Bottom alone is refused for, with another message.
    const std::tuple<int, std::string, std::string> cases[] = {
        {kLeft, "wide", "valid number for the Left margin"},
        {kTop, "1.005", "(INFO-444)"},
        {kRight, "0.1", "Right margin must be at least 0.25 inches."},
        {kBottom, "10.51", "Lower the Bottom margin setting"},
        {kRight, "4.01", "(INFO-431)"},
        {kBottom, "4.51", "(INFO-432)"},
    };
    for (const auto& [edit, typed, message] : cases) {
      const std::string before = dlg.Text(edit);
      dlg.Type(edit, typed);
      EXPECT_THAT(dlg.ClickExpectingBox("Save"), HasSubstr(message));
      // Puts the good value back, so that the next case fails for its own reason.
      dlg.Type(edit, before);
    }
    dlg.Click("Cancel");
  });
  // Cancel keeps the margins; just the three values that were lacking are filled in.
  EXPECT_EQ(AppIni().Text("margins"), "400,600,100,100,1,1,0");
}

TEST_F(SetupTest, ThePdfPrinterTakesItsPaperAndFolderFromItsSetup) {
  // Top and bottom take 8 inches. Upright A4 has room for that, but on its side it is about 8.27
  // inches high, hence box 432 after the printer dialog.
  AppIni().SetText("margins", "25,400,25,400,1,1,0");
  const Script setup = [&](UserDialog dlg) {
    using namespace res::printer_settings;
    EXPECT_EQ(dlg.Text(kFolder), tray->folder().native());
    dlg.Pick(kPaper, "A4");
    dlg.Click("Landscape");
    dlg.Type(kFolder, (home / "missing").native());
    dlg.Click("OK", InfoBox(624));
    dlg.Type(kFolder, tray->folder().native());
    dlg.Click("OK");
  };
  user.Menu(
      "File", "Printer Setup...",
      [&](UserDialog dlg) {
        EXPECT_EQ(dlg.Text(res::printer_setup::kPrinters), "PDF on FILE:");
        dlg.Click("Setup...", setup);
        dlg.Click("OK");
      },
      InfoBox(432));

  WriteMargins({Margins{25, 25, 25, 25}});
  Send(NewView(ViewType::kBook, people));
  Send(NewView(ViewType::kBook, people));
  const std::vector<PrintedDoc> docs = tray->TakeAll();
  ASSERT_EQ(docs.size(), 2u);
  // A second document of the same name gets a number instead of replacing the first.
  EXPECT_EQ(docs[1].name, "Vantrell - Book (2)");
  EXPECT_NEAR(docs[0].pages.at(0).width, 842, 1);
}

TEST_F(SetupTest, EnterInThePdfFolderEndsItsSetup) {
  const Path folder = MakeDir("Printed here");
  user.Menu("File", "Printer Setup...", [&](UserDialog dlg) {
    dlg.Click("Setup...", [&](UserDialog setup) {
      // The line end acts as Enter and closes the inner dialog as its OK would. The folder is kept
      // although the outer dialog is cancelled.
      setup.Type(res::printer_settings::kFolder, folder.native() + "\n");
    });
    dlg.Click("Cancel");
  });
  EXPECT_EQ(os::WinIni("PDF").PathValue("folder"), folder);
}

TEST_F(SetupTest, SaysWhenThereIsNoPrinter) {
  os::WinIni("windows").SetText("device", "Gone,CUPS,CUPS");
  user.Menu("File", "Page Setup...", InfoBox(434));
  Send(NewView(ViewType::kReport, people), {}, {InfoBox(434)});
  user.Menu("File", "Printer Setup...", [](UserDialog dlg) {
    // The missing printer leaves nothing chosen, so OK is refused; a double click chooses and
    // closes in one.
    dlg.Click("OK", InfoBox(500));
    dlg.DoubleClick(res::printer_setup::kPrinters, "PDF on FILE:");
  });
  EXPECT_EQ(Print(NewView(ViewType::kReport, people)).size(), 1u);
}

TEST_F(SetupTest, HandsADocumentToAQueueOfTheHost) {
  const Path tools = MakeDir("tools");
  const auto install = [&](const std::string& name, const std::string& script) {
    PutFile(tools / name, "#!/bin/sh\n" + script + "\n");
    std::filesystem::permissions(tools / name, std::filesystem::perms::owner_all);
  };
  install("lpstat", "[ $1 = -e ] && printf 'Hall\\nDesk\\n' || echo 'default destination: Desk'");
  install("lpoptions", "echo 'PageSize/Media Size: Letter *A5 A4'");
  // Notes its arguments, then runs through them to find the last one, the document, and puts it
  // into the tray for Print to read.
  install("lp", Format("echo \"$@\" > '%s/lp'; for last; do :; done; cp \"$last\" '%s/job.pdf'",
                       home.native(), tray->folder().native()));
  const std::string path = getenv("PATH");
  setenv("PATH", (tools.native() + ":" + path).c_str(), 1);
  // path is a copy, made before setenv can replace what getenv pointed to, and it outlives this
  // guard, which is declared after it.
  const ScopeExit restore([&] { setenv("PATH", path.c_str(), 1); });
  os::WinIni("windows").Remove("device");

  user.Menu("File", "Printer Setup...", [](UserDialog dlg) {
    using res::printer_setup::kPrinters;
    EXPECT_THAT(dlg.Entries(kPrinters),
                ElementsAre("Hall on CUPS", "Desk on CUPS", "PDF on FILE:"));
    EXPECT_EQ(dlg.Text(kPrinters), "Desk on CUPS");
    dlg.DoubleClick(kPrinters, "Hall");
  });
  const ViewRec view = NewView(ViewType::kReport, people);
  // A5, starred as the queue's default, is about 420 points wide.
  EXPECT_NEAR(Print(view, [](PrintOpts& opts) { opts.draft = true; }).at(0).width, 420, 1);
  EXPECT_THAT(
      FileContents(home / "lp"),
      AllOf(StartsWith("-d Hall -t Vantrell - Report -o media=A5"), HasSubstr("print-quality=3")));

  install("lp", "exit 1");
  Send(view, {}, {InfoBox(443)});
}

}  // namespace
}  // namespace vantrell
