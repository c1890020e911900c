/*
 * Puts print jobs through cancelling, disk trouble and odd settings, and checks the options that
 * steer them. The JobTest tests play the dialogs through scripts and look into the PDF tray, where
 * an empty tray shows that a broken job leaves no document behind. The final test does without the
 * fixture and works on the stored bytes of the options alone.
 */
#include "print/job/print_job.h"
#include "print/options/options_dialogs.h"
#include "resources/dialogs/printing.h"
#include "shell/main_window.h"
#include "tests/print/pages/print_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using namespace res::print_options;
using JobTest = PrintTest;

TEST_F(JobTest, CancelAbortsTheDocumentAndAgentsWaitMeanwhile) {
  std::optional<dev::Printer> printer = RequirePrinter();
  EXPECT_FALSE(RunPrtJob(*printer, {"List", "List"}, [&](PrtJob& job) {
    EXPECT_TRUE(AgentsBusy);
    job.ShowPrtPage(2, 7);
    EXPECT_TRUE(job.EndPage());
    Screenshot(user.TopDialog().window(), "printing");
    EXPECT_THAT(user.TopDialog().Message(),
                HasSubstr("List\r\nSending page 2 of 7 to\r\nPDF on FILE:"));
    user.TopDialog().Click("Cancel");
    // Cancel takes effect at the end of a page: this EndPage returns false where the one before
    // the click returned true, and RunPrtJob then returns false too.
    EXPECT_FALSE(job.EndPage());
  }));
  EXPECT_FALSE(AgentsBusy);
  EXPECT_TRUE(tray->TakeAll().empty());
}

TEST_F(JobTest, ASpoolingErrorIsToldOnceAndEndsTheDetailsToo) {
  AddPeople(200);
  // Declared for the whole test. The second send still tells 451 rather than 443, so the free
  // space is looked at before the spool file can fail.
  const FullDisk full(".print-*");
  const auto withDetails = [](PrintOpts& opts) { opts.printAs = PrintAs::kViewAndDetails; };
  Send(NewView(ViewType::kReport, people), withDetails, {InfoBox(443)});
  os::TestSeams().freeSpace = 0;
  Send(NewView(ViewType::kBook, people), withDetails, {InfoBox(451)});
  EXPECT_TRUE(tray->TakeAll().empty());
}

TEST_F(JobTest, ThePrintCommandChecksItsOptionsAndDrawsTheCopies) {
  OpenNewView(ViewType::kReport, {people});
  user.Menu("File", "Print...", [](UserDialog dlg) {
    EXPECT_EQ(dlg.Text(kTitle), "People (All Items)");
    for (const auto& [copies, message] : {std::pair{"", 435}, {"0", 436}, {"101", 437}}) {
      dlg.Type(kCopies, copies);
      dlg.Click("OK", InfoBox(message));
    }
    dlg.Type(kCopies, "2");
    dlg.Type(kTitle, "Friends");
    dlg.Check(kUseLabels);
    EXPECT_FALSE(dlg.Enabled(kTitle));
    dlg.Type(kStartLabel, "0");
    dlg.Click("OK", InfoBox(438));
    dlg.Click("View and Details");
    EXPECT_FALSE(dlg.Checked(kUseLabels) || dlg.Enabled(kUseLabels));
    EXPECT_EQ(dlg.Text(kDetailForm), "Initial Form");
    dlg.Click("OK");
  });
  const std::vector<PrintedDoc> docs = tray->TakeAll();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0].name, "Vantrell - Friends");
  // Three people in two copies make six detail pages. The view's single page comes out twice, and
  // its second sheet is headed Page 1 again.
  EXPECT_EQ(docs[0].pages.size(), 6u);
  ASSERT_EQ(docs[1].pages.size(), 2u);
  EXPECT_THAT(docs[1].pages[1].Text(),
              testing::ContainsRegex("^Friends 3/11/(20)?26 - Page 1 Name"));
}

TEST_F(JobTest, CancelInADialogLeavesTheOptionsAlone) {
  const ViewRec view = NewView(ViewType::kBook, people);
  PrintOpts opts = DefaultPrtOptions(view);
  const Script cancel = [](UserDialog dlg) {
    dlg.Check(kPagePerLetter);
    dlg.Type(kCopies, "0");
    dlg.Click("OK", InfoBox(436));
    dlg.Click("Cancel");
  };
  Expecting({cancel}, [&] { EXPECT_FALSE(EditPrtOptions(opts, view)); });
  EXPECT_EQ(opts, DefaultPrtOptions(view));
}

TEST(PrintOptsTest, EachTypeHasItsOwnStoredLayout) {
  struct Case {
    ViewType type;
    size_t title, category, form, printAs, linked;
  };
  for (const Case& c :
       {Case{ViewType::kBook, 141, 99, 95, 101, 93}, Case{ViewType::kCalendar, 2, 93, 109, 111, 97},
        Case{ViewType::kGantt, 2, 113, 109, 111, 97}}) {
    PrintOpts opts{c.type, 42, "T", 9, false, PrintAs::kViewAndDetails, 7, true};
    opts.fromDay = opts.toDay = 1;
    // Bytes without a name get a pattern of their own, so the round trip below fails if decoding
    // drops them.
    opts.unnamed.fill(0xEE);
    const Bytes bytes = EncodeRecord(opts);
    // Distinct values tell swapped offsets apart. Byte 83 holds the copies in each layout, while
    // the title starts at 141 for a book and at 2 for the others.
    EXPECT_THAT((Bytes{bytes[c.title], bytes[83], bytes[c.category], bytes[c.form],
                       bytes[c.printAs], bytes[c.linked]}),
                ElementsAre('T', 9, 42, 7, 3, 1));
    EXPECT_EQ(EncodeRecord(*DecodeRecord<PrintOpts>(bytes)), bytes);
  }
  // Bytes that fit no real record still decode: the copies are cut to the maximum and an
  // impossible form becomes kNone.
  const auto garbage = DecodeRecord<PrintOpts>(Bytes(PrintOpts::kStoredSize, 0x7F));
  EXPECT_EQ(garbage->copies, kMaxCopies);
  EXPECT_EQ(garbage->detailForm, kNone);
}

}  // namespace
}  // namespace vantrell
