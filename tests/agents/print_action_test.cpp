/*
 * Fires agents that print a letter or a view and checks that the output covers the one item of the
 * firing. Letters go to text files, whose path may contain values of the item, and views go to a
 * PdfTray that hands back the printed pages. Namesakes of the item are added so that a choice by
 * name instead of by item number would show.
 */
#include "platform/os/format.h"
#include "print/letters/store/template_store.h"
#include "print/options/print_opts.h"
#include "tests/agents/action_test.h"
#include "tests/support/pdf_tray.h"
#include "views/store/default_view.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

class PrintActionTest : public ActionTest {
 protected:
  // The output file may hold fields such as (%Name%), which are filled in when the rule fires.
  int AddLetter(int slot, const std::string& outputFile) {
    Rule rule = NewRule({});
    rule.record.actions[0] = Action(
        PrintLetterAct{.letterTemplate = slot, .outputFile = Str(rule, outputFile), .copies = 1});
    return Add(rule);
  }

  int AddPrint(ViewNum view) {
    // A view that is not saved gets default options, so that a rule for a missing view can still
    // be built.
    const std::optional<ViewRec> saved = ReadSavedView(view);
    const PrintOpts opts = saved ? DefaultPrtOptions(*saved) : PrintOpts();
    PrintItemsAct print;
    // The copy checks no bounds, so the options array must be at least as long as the encoded
    // record.
    std::ranges::copy(EncodeRecord(opts), print.options.begin());
    Rule rule = NewRule({}, Format("Print %d", view));
    rule.record.actions[0] = Action(print);
    rule.record.actions[0].view = view;
    return Add(rule);
  }

  // A namesake of Ann Baker's.
  ObjNum AddNamesake() { return BuildObj(people, "Baker, Ann", {{"City", "Rome"}}); }
};

TEST_F(PrintActionTest, PrintsALetterOfTheOneItemIntoAFileOfItsName) {
  const ObjNum slash = BuildObj(people, "Cy/Moss");
  // A second item of the same name, whose letter must not be printed as well.
  BuildObj(people, "Cy/Moss");
  const int slot = AddTextLtrTmpl("Hello", people, "Dear (%Name%),").slot;
  const Path out = MakeDir("out");
  // The slash before the field separates folders, but one inside the value becomes an underscore.
  // Otherwise the letter would go to Moss.txt in a folder Cy. The text of the letter keeps the
  // slash.
  Fire(AddLetter(slot, os::PathText(out) + "/(%Name%).txt"), {people, slash});
  EXPECT_EQ(FileContents(out / "Cy_Moss.txt"), "Dear Cy/Moss,");
  EXPECT_FALSE(os::Exists(out / "Cy"));
}

TEST_F(PrintActionTest, PrintsTheViewOfTheOneItem) {
  AddNamesake();
  const ViewRec report =
      std::get<ViewRec>(MakeDefaultViewRec(ViewType::kReport, {.category = people}));
  ViewRec named = report;
  named.name = "Everyone";
  const ViewNum view = AddViewRec(named);
  const PdfTray tray;
  Fire(AddPrint(view), {people, baker});
  const std::vector<PrintedPage> pages = tray.Take();
  ASSERT_EQ(pages.size(), 1);
  // The view takes in all people and two are called Baker, so a count of 1 shows that it was
  // narrowed to the item fired on.
  const auto printed = std::ranges::count(pages[0].words, "Baker,", &PrintedWord::text);
  EXPECT_EQ(printed, 1) << pages[0].Text();
}

TEST_F(PrintActionTest, SkipsWhatWasDeletedSince) {
  // The template is for firms while the firing brings a person, so the letter does not fit the
  // item.
  const int firmsLetter = AddTextLtrTmpl("Firm", firms, "To (%Name%)").slot;
  // No agent 57 was added, and no view 123 is saved below. Each of the three firings has to log
  // one error.
  Rule rule = NewRule({Action(SetAgentStatusAct{.agent = 57, .active = true})}, "Status");
  Fire(Add(rule));
  Fire(AddLetter(firmsLetter, "(%Name%).txt"), {people, baker});
  Fire(AddPrint(123), {people, baker});
  EXPECT_THAT(Logged(), ElementsAre("Internal agent error.", "Internal agent error.",
                                    "Internal agent error."));
}

}  // namespace
}  // namespace vantrell
