/*
 * Prints items through their detail forms and checks the text, its alignment, the pictures and how
 * pages are grouped into documents. Tests change the stored forms first, since a print reads them
 * from there, and then print either from an item's window or from a report view set to details
 * only.
 */
#include "detail/item_windows.h"
#include "detail/pictures/dib.h"
#include "detail/pictures/picture_file.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_fields.h"
#include "platform/os/file.h"
#include "schema/forms/form_file.h"
#include "shell/fonts.h"
#include "tests/print/pages/print_test.h"

namespace vantrell {
namespace {

using namespace res::print_options;

class DetailPrintTest : public PrintTest {
 protected:
  // Changes a copy of form 0 and writes it back, so the class must already have that form.
  // ASSERT_TRUE needs a function that returns void.
  static void EditForm(ClassNum category, const std::function<void(DetailForm&)>& change) {
    DetailForm form = *ReadForm(category, 0);
    change(form);
    ASSERT_TRUE(WriteForm(category, 0, form));
  }

  static void DetailOnly(PrintOpts& opts) { opts.printAs = PrintAs::kDetailOnly; }

  std::vector<PrintedPage> PrintDetails(ClassNum category) {
    return Print(NewView(ViewType::kReport, category), DetailOnly);
  }
};

TEST_F(DetailPrintTest, AnItemWindowPrintsItsFormAndTheConnectedItems) {
  DetailForm other = *ReadForm(people, 0);
  // The default flag goes to form 4 and is cleared on form 0, so the dialog can only propose
  // Chosen by the flag, not by the lowest number.
  other.header.name = "Chosen";
  other.header.flags = kFormDetailDefault;
  ASSERT_TRUE(WriteForm(people, 4, other));
  EditForm(people, [](DetailForm& form) { form.header.flags = 0; });
  BuildFld(firms, {"Phone", FldType::kTelephone});
  EditObj(firms, 0, {{"Phone", "(212)555-0110"}});

  OpenObjDetailWnd({people, 0});
  user.Menu("File", "Print...", [](UserDialog dlg) {
    EXPECT_EQ(dlg.Text(kDetailForm), "Chosen");
    dlg.Type(kTitle, "Card");
    dlg.Check(kPrintLinked);
    dlg.Click("OK");
  });
  const std::vector<PrintedPage> pages = tray->Take();
  // The connected firm gets a page of its own, and its numbering starts again at Page 1.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_THAT(pages[0].Text(), EndsWith("Page 1 Name: Adams, Ann City: Oslo Age: 1 Fee: $10.50 "
                                        "Member: No Notes: Works for Firms: Acme"));
  EXPECT_EQ(pages[0].Word("Oslo").left, pages[0].Word("Acme").left);
  EXPECT_THAT(
      pages[1].Text(),
      HasSubstr("Page 1 Name: Acme Town: Leeds Employs People: Adams, Ann Phone: (212)555-0110"));
  // Phone was added to the class later and prints after the connected people, yet its value lines
  // up with the others.
  EXPECT_EQ(pages[1].Word("(212)555-0110").left, pages[1].Word("Leeds").left);
}

TEST_F(DetailPrintTest, ALongTextIsCutToItsLinesUnlessTheFormExpandsIt) {
  const FldNum notes = FindFldByName(people, "Notes");
  EditObj(people, 1, {{"Notes", Words(999)}});
  EditForm(people, [&](DetailForm& form) {
    // Only this bit is cleared; the form's other flags stay.
    form.header.flags &= ~kFormExpandsInPrint;
    form.body[notes].size.height = 2;
  });
  // Each person starts a new page, so index 1 is the person with the long notes. The text stops
  // after its two lines, and the connected firms still follow it.
  const std::string cut = PrintDetails(people).at(1).Text();
  EXPECT_THAT(cut, AllOf(HasSubstr("w020"), Not(HasSubstr("w050")), EndsWith("Firms: (none)")));

  EditForm(people, [&](DetailForm& form) {
    form.header.flags |= kFormExpandsInPrint;
    // With masterValue off, the field uses its own valueFont.
    form.body[notes].masterValue = false;
    form.body[notes].valueFont = *MakeFontSpec({"Liberation Mono", 140});
  });
  const std::vector<PrintedPage> pages = PrintDetails(people);
  // Comparing all 999 words shows that none is lost or repeated where a page breaks.
  EXPECT_EQ(WordsOf(pages, "w"), Words(999));
  EXPECT_EQ(pages.at(1).Word("w015").top, pages.at(1).Word("w001").top);  // In a narrower font.
}

TEST_F(DetailPrintTest, ItemsReachTheSpoolerByFivesAndMergedOnesKeepTheirForms) {
  // One firm and eleven people make twelve pages, sent as documents of five, five and two.
  AddPeople(8);
  const ClassNum all = BuildMergedClass("All", {firms, people});
  Send(NewView(ViewType::kReport, all), DetailOnly);
  const std::vector<PrintedDoc> docs = tray->TakeAll();
  ASSERT_EQ(docs.size(), 3u);
  EXPECT_EQ(docs[0].pages.size(), 5u);
  EXPECT_EQ(docs[2].pages.size(), 2u);
  // The firm comes first, as in the merged class's list, and prints with the form of its own
  // class.
  EXPECT_THAT(docs[0].pages[0].Text(), AllOf(HasSubstr("Town: Leeds"), Not(HasSubstr("City:"))));
}

TEST_F(DetailPrintTest, APictureFitsThePageAndAnUnreadableOneStopsThePrint) {
  const ClassNum art = BuildClass("Art", {{"Photo", FldType::kImage}, {"Painter"}});
  const ObjRef item{art, BuildObj(art, "Stripes", {{"Painter", "Riley"}})};
  // At one bit per pixel, 32 pixels take 4 bytes a row, so 64 rows need 256 bytes.
  const Bytes dib = *BitmapToDib(32, 64, 4, Bytes(4 * 64, 0x0F));
  ASSERT_TRUE(WritePictureFile(item, kFirstUserFld, {Picture::kRead, dib}));

  for (const auto& [style, pages] :
       {std::pair<int, size_t>{kFldActualSize, 1}, {kFldKeepShape, 3}}) {
    EditForm(art, [&](DetailForm& form) { form.body[kFirstUserFld].imageStyle = style; });
    Send(NewView(ViewType::kReport, art), DetailOnly);
    const PrintedDoc doc = tray->TakeAll().at(0);
    // Even when the form runs over three pages the picture is drawn once, and the field after it
    // still prints.
    EXPECT_EQ(doc.pictures, 1);
    EXPECT_EQ(doc.pages.size(), pages);
    EXPECT_THAT(doc.pages.back().Text(), EndsWith("Painter: Riley"));
  }

  // The field's text names the picture file. Deleting the file leaves the name behind, so the
  // print meets a picture it can't read and sends nothing at all.
  os::RemoveFile(DataFilePath(*GetObjFldStr(art, item.item, kFirstUserFld)));
  Send(NewView(ViewType::kReport, art), DetailOnly, {InfoBox(616)});
  EXPECT_TRUE(tray->TakeAll().empty());
}

}  // namespace
}  // namespace vantrell
