// Set Field Attributes and Set Master Attributes.
#include "detail/form/arrange_dlg.h"
#include "detail/form/attr_dlg.h"
#include "engine/schema/class_table.h"
#include "engine/values/intl.h"
#include "resources/dialogs/arrange.h"
#include "schema/forms/form_file.h"
#include "tests/detail/item_test.h"

namespace vantrell {
namespace {

namespace attrs = res::attrs;
using enum FldType;

// Edits a copy of the stored form: SetFldAttrs changes it in memory only, so a test of what is
// saved has to read the form again with ReadForm.
class AttrsTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    books = BuildClass("Books", {{"Notes", kText},
                                 RadioGroup("Kind", {"Novel", "Poem"}),
                                 {"Cover", kImage},
                                 {"File", kDataFile}});
    form = ReadForm(books, 0).value();
  }

  // Runs the dialog; gives whether it changed the form.
  bool SetAttrs(const std::string& field, Script script) {
    bool changed = false;
    const FldNum number = field.empty() ? kNone : Fld(books, field);
    // The script answers the dialog while SetFldAttrs runs, so its result is known only once the
    // script is through.
    Expecting({std::move(script)}, [&] { changed = SetFldAttrs(books, form, number); });
    return changed;
  }

  ClassNum books = kNone;
  DetailForm form;
};

// Label and value leave the master separately. Picking a label color hides only the label's
// notice, and the value keeps following the master until its size is typed.
TEST_F(AttrsTest, AFieldLeavesTheMasterOnlyForWhatIsChanged) {
  const FldNum notes = Fld(books, "Notes");
  const FormRect before =
      CalcFldRect(GetClassFlds(books), form.body, notes, screenFormMetrics).value;
  // Both parts must start on the master, or the notices that vanish below would prove nothing.
  ASSERT_TRUE(form.body[notes].masterLabel && form.body[notes].masterValue);
  EXPECT_TRUE(SetAttrs("Notes", [&](UserDialog dlg) {
    Screenshot(dlg.window(), "field-attributes");
    EXPECT_EQ(dlg.Caption(), "Set Field Attributes - Notes");
    EXPECT_TRUE(dlg.Control(attrs::kUsingMasterLabel).IsShown());
    dlg.Pick(attrs::kLabelColor, "Red");
    EXPECT_FALSE(dlg.Control(attrs::kUsingMasterLabel).IsShown());
    EXPECT_TRUE(dlg.Control(attrs::kUsingMasterValue).IsShown());
    dlg.Type(attrs::kValueSize, "12");
    EXPECT_FALSE(dlg.Control(attrs::kUsingMasterValue).IsShown());
    // A refused OK leaves the dialog open, so the script can go on in the same one: a width of 0
    // gives message 154, a huge one 155.
    dlg.Type(attrs::kWidth, "0");
    dlg.Click("OK", InfoBox(154));
    dlg.Type(attrs::kWidth, "2000000000");
    dlg.Click("OK", InfoBox(155));
    dlg.Type(attrs::kWidth, "30");
    dlg.Type(attrs::kHeight, "3");
    dlg.Pick(attrs::kAlignment, "Align on field end");
    dlg.Click("OK");
  }));
  const LytCtl& ctl = form.body[notes];
  EXPECT_FALSE(ctl.masterLabel);
  EXPECT_FALSE(ctl.masterValue);
  // Sizes are stored times ten: the 12 typed becomes 120.
  EXPECT_EQ(ctl.valueFont.size, 120);
  EXPECT_EQ(ctl.labelColor, 4);
  EXPECT_EQ(ctl.labelFont, form.header.labelFont);  // The master's, now its own.
  EXPECT_EQ(ctl.size, (FormSize{30, 3}));
  EXPECT_EQ(ctl.alignment, Alignment::kFieldEnd);
  const FormRect after =
      CalcFldRect(GetClassFlds(books), form.body, notes, screenFormMetrics).value;
  EXPECT_NEAR(after.x, before.x, 1);  // The field stays where it was.

  // By now the label has attributes of its own, so Reset Label has something to undo. It shows at
  // once in the dialog, yet Cancel must leave the form as it was.
  const DetailForm kept = form;
  EXPECT_FALSE(SetAttrs("Notes", [](UserDialog dlg) {
    dlg.Click("Reset Label");
    EXPECT_TRUE(dlg.Control(attrs::kUsingMasterLabel).IsShown());
    dlg.Click("Cancel");
  }));
  EXPECT_EQ(form, kept);
}

TEST_F(AttrsTest, ChecksButtonsPerRowAndImageSizes) {
  EXPECT_TRUE(SetAttrs("Kind", [](UserDialog dlg) {
    // Each bad entry has its own message: 126 for text that is no number, 127 for 9 and 128 for 0.
    for (const auto& [typed, number] : {std::pair("x", 126), {"9", 127}, {"0", 128}}) {
      dlg.Type(attrs::kButtonsPerRow, typed);
      dlg.Click("OK", InfoBox(number));
    }
    dlg.Type(attrs::kButtonsPerRow, "1");
    dlg.Click("OK");
  }));
  EXPECT_EQ(form.body[Fld(books, "Kind")].buttonsPerRow, 1);

  // With metric off the dialog takes inches, and 20.01 is refused where 20 passes.
  Intl.metric = false;
  EXPECT_TRUE(SetAttrs("Cover", [](UserDialog dlg) {
    EXPECT_EQ(dlg.Text(attrs::kWidthUnit), "in.");
    dlg.Type(attrs::kWidth, "20.01");
    dlg.Click("OK", InfoBox(155));
    dlg.Type(attrs::kWidth, "20");
    dlg.Type(attrs::kHeight, ".5");
    dlg.Pick(attrs::kImageStyle, "Show actual size");
    dlg.Click("OK");
  }));
  const LytCtl& cover = form.body[Fld(books, "Cover")];
  // Stored in tenths of a millimetre, 254 to the inch: 20 in. gives 20 * 254 = 5080, and .5 in.
  // gives 127.
  EXPECT_EQ(cover.size, (FormSize{5080, 127}));
  // Masking with both bits also proves that keeping the shape is off, and leaves the other style
  // bits out of the comparison.
  EXPECT_EQ(cover.imageStyle & (kFldActualSize | kFldKeepShape), kFldActualSize);

  // A data file field gets message 153 in place of the dialog, and the form counts as unchanged.
  Expecting({InfoBox(153)}, [&] { EXPECT_FALSE(SetFldAttrs(books, form, Fld(books, "File"))); });
}

TEST_F(AttrsTest, TheMasterSetsTheBackgroundAndIsKeptOnlyBySaving) {
  BuildObj(books, "Emma");
  Open(books, "Emma");
  const DetailForm stored = form;
  // Goes through the inner dialog's OK both times. That alone stores nothing; the button of the
  // outer dialog decides, first Cancel and then Save Arrangement.
  const auto setBackground = [](UserDialog dlg) {
    dlg.Click("Set...", [](UserDialog master) {
      EXPECT_EQ(master.Caption(), "Set Master Attributes - Initial Form");
      master.Pick(attrs::kBackground, "Yellow");
      // The labels go left of fields that stay where they are, and so out of the pane.
      master.Check(attrs::kLabelAbove, false);
      master.Click("OK");
    });
    // A change to the master alone, with no field moved, must already count as a change of the
    // arrangement.
    EXPECT_EQ(dlg.Text(kOk), "&Save Arrangement");
  };
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    setBackground(dlg);
    dlg.Click("Cancel");
  });
  EXPECT_EQ(ReadForm(books, 0).value(), stored);
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    setBackground(dlg);
    dlg.Click("Save Arrangement");
  });
  const DetailForm saved = ReadForm(books, 0).value();
  EXPECT_EQ(saved.header.backgroundColor, 2);
  const FldTable& fields = GetClassFlds(books);
  const FormRects rects = CalcFormRects(fields, saved.body, screenFormMetrics);
  EXPECT_FALSE(saved.body.LabelAttrs(kNameFld).labelAbove);
  // Finds the leftmost edge of the form: first the name's label, then the label and value boxes of
  // the other fields taken together.
  int left = rects[kNameFld].label.x;
  for (const FldNum field : BoxedFlds(fields, saved.body)) {
    left = std::min(left, GetFldUnionRect(rects[field]).x);
  }
  EXPECT_EQ(left, screenFormMetrics.Margin());  // All moved right together, to the margin.
}

}  // namespace
}  // namespace vantrell
