// The controls of single kinds of field.
#include "detail/controls/file_boxes.h"
#include "detail/draft/prepared_item.h"
#include "detail/edit_files.h"
#include "detail/hooks.h"
#include "detail/pictures/dib.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_store.h"
#include "engine/records/record_io.h"
#include "platform/os/profile.h"
#include "platform/os/scope_exit.h"
#include "resources/dialogs/copy_to_file.h"
#include "schema/forms/form_file.h"
#include "shell/programs.h"
#include "shell/timers.h"
#include "tests/detail/item_test.h"
#include "tests/exchange/dialogs/scripts.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using namespace std::string_literals;
using enum FldType;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::Key;

// Tests list the field they are about first, so it has this number; kField + 1 is the second field
// in the list.
constexpr FldNum kField = kFirstUserFld;

// Each test builds a category "Things" with the fields it needs, opens an item of it and works the
// window through keys, clicks and menus. It then compares what the window shows with what is
// stored. Code that uses `things` must run after OpenWith, or after the test has set it itself.
class FieldTest : public ItemTest {
 protected:
  // Opens a stored item, with the focus in the first of these fields.
  UserDialog OpenWith(const std::vector<FldPlan>& fields,
                      const std::vector<NamedText>& texts = {}) {
    things = BuildClass("Things", fields);
    BuildObj(things, "It", texts);
    const UserDialog window = Open(things, "It");
    // An item window takes its first typing in the item's name, so one Tab is needed to reach the
    // first field.
    Tab();
    return window;
  }

  static ui::Image RedImage() {
    // A row of 4 pixels at 3 bytes is 12 bytes, already a multiple of four, so the 8 pixels follow
    // each other without padding. Each is stored blue, green, red.
    Bytes dib = EncodeRecord(DibHeader{.width = 4, .height = 2, .bitCount = 24});
    for (int pixel = 0; pixel < 8; ++pixel) dib.insert(dib.end(), {0, 0, 255});
    return ui::Image::FromDib(dib);
  }

  ClassNum things = kNone;
};

TEST_F(FieldTest, ATelephoneNumberIsTypedIntoItsTemplate) {
  const UserDialog window = OpenWith({{"Phone", kTelephone}});
  // Nine digits fill nine of the ten places and the tenth stays blank. The "@" typed between
  // digits leaves nothing behind.
  user.Type("21@2-555121");
  EXPECT_EQ(window.Text(kField), " (212)555-121 ");
  // Two presses take away one digit: 555-121 becomes 555-12 with two blanks after it.
  user.Press(Key::kBackspace);
  user.Press(Key::kBackspace);
  EXPECT_EQ(window.Text(kField), " (212)555-12  ");
  // Home leads to the place before the bracket. Of "1@" only the "@" stays there, and the paste
  // then replaces the digits behind it without touching the mark.
  user.Press(Key::kHome);
  user.Type("1@");
  ui::SetClipboardText("(617) 555-0199");
  user.Menu("Edit", "Paste");
  EXPECT_EQ(window.Text(kField), "@(617)555-0199");

  Tab();
  // A click near the right edge puts the caret at the last digit, and the typed 0 replaces it:
  // 0199 becomes 0190.
  user.Click(window.Control(kField), {window.Control(kField).Bounds().Width() - 4, 8});
  user.Type("0");

  EXPECT_EQ(window.Text(kField), "@(617)555-0190");
  // With no modem port set, the double-click must bring up a box, which the script cancels.
  Prefs.modem.port = kNone;
  Expecting({Clicks("Cancel")}, [&] { user.DoubleClick(window.Control(kField), {5, 5}); });
}

// An input method commits what dead keys or a composing window made of several keys. Those
// letters are typed as much as a key's, and the template takes them as it takes keys.
TEST_F(FieldTest, AnInputMethodTypesIntoATelephoneTemplateAsKeysDo) {
  const UserDialog window = OpenWith({{"Phone", kTelephone}});
  // The last letter is two bytes in this UTF-8 text but the single byte E9 in the window, where it
  // fills the tenth place.
  const std::string number = "21@2-555121\u00E9";
  // And comes back, as it came at first, to the first place of a digit.
  const auto clear = [&] {
    user.Press(Key::kHome);
    user.Press(Key::kEnd, ui::kShift);
    user.Press(Key::kDelete);
    user.Press(Key::kTab);
    user.Press(Key::kTab, ui::kShift);
  };
  // The count of beeps runs on through the whole test, so each step compares the difference from a
  // count taken just before it.
  int beeps = user.Beeps();
  user.TypeHost(number);
  const std::string typed = window.Text(kField);
  const int typedBeeps = user.Beeps() - beeps;
  EXPECT_EQ(typed, " (212)555-121\xE9");
  // The field must be as empty as at the start, or the committed text would not be measured under
  // the same conditions as the typed one.
  clear();
  beeps = user.Beeps();
  user.Commit(number);
  EXPECT_EQ(window.Text(kField), typed);
  EXPECT_EQ(user.Beeps() - beeps, typedBeeps);

  // The place of the mark takes a space alone; a letter outside our set is left to the edit, which
  // refuses it.
  for (const std::string refused : {"\u00E9", "\u0416", " \u0416"}) {
    user.Press(Key::kHome);
    beeps = user.Beeps();
    user.Commit(refused);
    EXPECT_EQ(window.Text(kField), typed) << refused;
    // Each commit counts as one refusal, so the two-letter case also beeps once and not once per
    // letter.
    EXPECT_EQ(user.Beeps(), beeps + 1) << refused;
  }
}

TEST_F(FieldTest, VisitingATelephoneNumberDoesNotCutIt) {
  OpenWith({{"Phone", kTelephone}, {"Note"}}, {{"Phone", "2125551212"}});
  // Tab passes over the number without an edit, "x" changes the next field so that there is
  // something to save, and Enter saves. The check of "x" proves that the save took place; without
  // it an unchanged number would prove nothing.
  user.Type("\tx\n");
  EXPECT_EQ(ReadObjBfr(things, 0)->Text(kField + 1), "x");
  EXPECT_EQ(GetObjFldStr(things, 0, kField), "2125551212");
}

TEST_F(FieldTest, ReadOnlyBlocksEveryEdit) {
  const UserDialog window = OpenWith({{"Count", kNumber, kFldReadOnly}}, {{"Count", "12"}});
  // Three ways to change the text are tried: deleting, typing and cutting by key. The menu command
  // must be disabled as well.
  user.Press(Key::kDelete);
  user.Type("3");
  user.Press(ui::CharKey('X'), ui::kCtrl);
  EXPECT_FALSE(user.MenuEnabled("Edit", "Clear"));
  EXPECT_EQ(window.Text(kField), "12");
  // The button reads "OK" while nothing has changed and "&Save" after an edit, so this shows that
  // the window saw no change.
  EXPECT_EQ(window.Text(kSaveButtonFld), "OK");
}

TEST_F(FieldTest, ACalculationFollowsAnEmptyOperandThatBecomesZero) {
  const ClassNum sums = BuildClass("Sums", {{"A", kNumber}, Calculation("Next", "[A]+1")});
  const UserDialog window = Add(sums);
  // The first Tab goes from the name to A, and the last one leaves A. An entered 0 must count as a
  // value, so Next becomes 0 + 1 = 1.
  user.Type("\t0\t");
  EXPECT_EQ(window.Text(kField + 1), "1");
  // A text that is no number gives the calculation nothing to work with, and the old result must
  // not stay on show.
  window.Type(kField, "x\t");
  EXPECT_EQ(window.Text(kField + 1), "(unavailable)");
}

TEST_F(FieldTest, AStoredLineBreakSurvivesInAOneLineField) {
  const UserDialog window = OpenWith({{"Note"}}, {{"Note", "a\r\nb"}});
  // The letter goes in before the old text, and the save must write back the line break that a
  // one-line field cannot show as two lines.
  user.Type("x");
  window.Click("Save");
  EXPECT_EQ(Stored(things, "It", "Note"), "xa\r\nb");
}

TEST_F(FieldTest, APictureIsPastedCopiedWithItsItemAndCleared) {
  const UserDialog window = OpenWith({{"Photo", kImage}});
  ui::SetClipboardImage(RedImage());
  user.Menu("Edit", "Paste");
  EXPECT_EQ(user.ColorAt(window.Control(kField), {1, 1}), (ui::Color{255, 0, 0}));
  Save();
  Open(things, "It");
  user.Menu("Edit", "Copy Item...");
  user.Type("Twin");
  {
    // Writing the picture file fails while this object lives. The copy's window must outlast the
    // failed save with its name and picture, because the save after this block is expected to
    // succeed from the same window.
    const FullDisk full("*.003*");
    Save(InfoBox(624));
  }
  Save();
  EXPECT_THAT(NamesOf(things), ElementsAre("It", "Twin"));
  // Item 1 is the copy. Its picture must equal the pasted one byte for byte, not merely look
  // alike.
  EXPECT_EQ(ReadObjPicture({things, 1}, kField).dib, RedImage().ToDib());

  Tab();
  user.Menu("Edit", "Cut");
  // Once the cut is saved, the picture file must be gone from the disk, not only from the item.
  Save();
  EXPECT_FALSE(os::Exists(DataFilePath("00000000.003")));
}

// A picture is stretched pixel by pixel: a black and a white pixel stay black and white.
TEST_F(FieldTest, AStretchedPictureIsNotSmoothed) {
  const UserDialog window = OpenWith({{"Photo", kImage}});
  Bytes dib = EncodeRecord(DibHeader{.width = 2, .height = 1, .bitCount = 24});
  // Two pixels take 6 bytes, and a row must fill a multiple of four, so two zero bytes bring it to
  // 8.
  dib.insert(dib.end(), {0, 0, 0, 255, 255, 255, 0, 0});
  ui::SetClipboardImage(ui::Image::FromDib(dib));
  user.Menu("Edit", "Paste");
  const ui::Window& box = window.Control(kField);
  const ui::Rect client = box.ClientRect();
  // Only a box much wider than the 2 pixels shows that stretching took place; in a tiny box the
  // loop would prove little.
  ASSERT_GT(client.Width(), 20);
  for (int x = client.left; x < client.right; ++x) {
    // The colour must change exactly at the centre column. Smoothing would leave greys on both
    // sides of it.
    const ui::Color expected = x < client.Center().x ? ui::kBlack : ui::kWhite;
    ASSERT_EQ(user.ColorAt(box, {x, client.Center().y}), expected) << "at x " << x;
  }
}

TEST_F(FieldTest, APictureThatCannotBeShownIsKept) {
  OpenWith({{"Photo", kImage}, {"Sketch", kImage}});
  // The window is closed before the picture names are written behind its back, so the next Open
  // reads them from the store.
  Close();
  // The s suffix keeps the bytes after the embedded zero; a plain C string would end there.
  const std::string files[] = {"QZ030\0\3ink"s, "QZ030\0\x09new"s};
  for (const int n : {0, 1}) {
    PutFile(DataDir / std::to_string(n), files[n]);
    ASSERT_TRUE(WriteObjPictureName(things, 0, kField + n, std::to_string(n)));
  }
  // One box is expected, although two fields hold such pictures.
  const UserDialog window = Open(things, "It", InfoBox(581));
  EXPECT_THAT(user.PaintedTexts(window.Control(kField)),
              ElementsAre("(Cannot display at this time)"));
  // The new name makes the window save the item. Both files must come through that save unchanged.
  user.Type("Renamed\n");
  for (const int n : {0, 1}) EXPECT_EQ(FileContents(DataDir / std::to_string(n)), files[n]);
}

TEST_F(FieldTest, ADataFileOpensAsOneArgument) {
  const UserDialog window = OpenWith({{"Letter", kDataFile}});
  EXPECT_FALSE(window.Enabled(kDataFileView));
  // The path holds a space and a semicolon, which would split it if it were passed through a
  // command line as it stands.
  const std::string file = home / "a b; c.memo";
  user.Type(file);
  // The file does not exist yet, so View only reports it. Once the file is there, the same click
  // starts the desktop's opener.
  window.Click("View", InfoBox(643));
  PutFile(file, "text");
  window.Click("View");
  // An entry for the extension takes precedence over the desktop's opener. The "^" stands for the
  // path without its extension, so "^.memo" gives the full path again.
  os::WinIni("extensions").SetText("MEMO", "viewer -r ^.memo");
  window.Click("View");
  // An entry without "^" has no place for the path and is refused with a box.
  os::WinIni("extensions").SetText("MEMO", "viewer");
  window.Click("View", InfoBox(592));
  // Just two starts are listed: the two clicks that ended in a box launched nothing.
  EXPECT_THAT(launched,
              ElementsAre(ElementsAre("xdg-open", file), ElementsAre("viewer", "-r", file)));
}

// A long path shows the name of its file, where the box has room only for its end.
TEST_F(FieldTest, ADataFileShowsTheEndOfItsPath) {
  const std::string file = "/home/someone/.local/share/vantrell/tutor/letters/ltr00001.txt";
  things = BuildClass("Things", {{"Letter", kDataFile}});
  BuildObj(things, "It", {{"Letter", file}});
  const UserDialog window = Open(things, "It");
  EXPECT_EQ(window.Text(kDataFilePath), file);
  // The path is plain ASCII, so its size in bytes is also the caret's position after its last
  // letter.
  EXPECT_EQ(window.Caret(kDataFilePath), file.size());
}

// A chosen file that the field cannot hold is named in the refusal as it is on disk.
TEST_F(FieldTest, AChosenDataFileThatTheFieldCannotHoldIsNamedAsItIs) {
  const UserDialog window = OpenWith({{"Letter", kDataFile}});
  const Path file = MakeDir("\u65E5\u672C") / "plan.memo";
  PutFile(file, "text");
  // Two boxes follow each other: the choice of the file, then the refusal. The refusal is read as
  // host text, since the window's own character set has no such letters.
  window.Click("Select", ChoosesFile(os::PathText(file)), [&](UserDialog box) {
    EXPECT_THAT(box.HostMessage(), testing::HasSubstr("'" + file.native() + "' is too long"));
    box.Click("OK");
  });
  EXPECT_EQ(window.Text(kDataFilePath), "");
}

// A paste that a field cannot hold whole changes nothing. A path is named, since it would name
// another file; anything else beeps.
TEST_F(FieldTest, APasteThatAFieldCannotHoldChangesNothing) {
  const std::string path = "/home/\u0418\u0432\u0430\u043D/plan.memo";
  const std::vector<NamedText> texts{
      {"Note", "kept"}, {"Phone", "2125551212"}, {"Letter", "a.memo"}, {"Budget", "b.xls!B3"}};
  struct Paste {
    ui::ControlId control;
    bool named;
  };
  const std::vector<Paste> pastes{
      {kField, false}, {kField + 1, false}, {kDataFilePath, true}, {kCellFile, true}};
  const UserDialog window = OpenWith(
      {{"Note"}, {"Phone", kTelephone}, {"Letter", kDataFile}, {"Budget", kExcelCell}}, texts);
  const auto stored = [&] {
    std::vector<std::string> values;
    for (const NamedText& text : texts) values.push_back(Stored(things, "It", text.field));
    return values;
  };
  const std::vector<std::string> before = stored();
  user.CopyHost(path);
  for (const auto& [control, named] : pastes) {
    user.Click(window.Control(control), {4, 4});
    // Text is selected before the paste, so a paste that removed the selection before it was
    // refused would show up as a loss.
    user.Press(Key::kEnd, ui::kShift);
    const std::string shown = window.Text(control);
    const int beeps = user.Beeps();
    if (named) {
      user.Menu("Edit", "Paste", [&](UserDialog box) {
        EXPECT_THAT(box.HostMessage(), testing::HasSubstr("'" + path + "' is too long"));
        box.Click("OK");
      });
    } else {
      user.Menu("Edit", "Paste");
    }
    EXPECT_EQ(window.Text(control), shown) << control;
    // A refusal is told in one way only: by a box with the path or by one beep, never both.
    EXPECT_EQ(user.Beeps(), beeps + (named ? 0 : 1)) << control;
  }
  // No box is expected here, so the refused pastes must not have marked the item as changed.
  Close();
  EXPECT_EQ(stored(), before);
}

TEST_F(FieldTest, ADocumentThatTheDesktopCannotOpenIsSaidSo) {
  const UserDialog window = OpenWith({{"Letter", kDataFile}});
  const std::string file = home / "plan.odx";
  PutFile(file, "text");
  user.Type(file);
  DesktopOpener opener(MakeDir("bin"));

  // Waits for the opener, and then for the box that tells of its failure, if one is due.
  const auto boxAfterItsEnd = [&](int message) {
    // The opener has to end before the timer ticks, for its failure is told on a tick and not at
    // the start of the program.
    opener.AwaitItsEnd();
    if (message == 0) return user.Wait(kVTimerTick);
    user.Wait(kVTimerTick, InfoBox(message));
  };
  // The opener was found: whoever starts it, its failure is the document's.
  const struct {
    int code;
    int box;
  } cases[] = {{0, 0}, {2, 643}, {3, 590}, {4, 590}};
  for (const auto& [code, box] : cases) {
    opener.EndWith(code);
    // Each exit code is tried by the View button and by a direct start, and both must lead to the
    // same box.
    window.Click("View");
    boxAfterItsEnd(box);
    EXPECT_TRUE(RunProgram({"xdg-open", file}));
    boxAfterItsEnd(box);
  }
  opener.EndWith(1);
  // Without a document the failure cannot be blamed on one, so a different box is due.
  EXPECT_TRUE(RunProgram({"xdg-open"}));
  boxAfterItsEnd(645);
}

TEST_F(FieldTest, AnExcelCellShowsWhatTheSpreadsheetAnswers) {
  // The test replaces a member of the global hooks; this object puts the former hooks back at the
  // end.
  const ScopedValue hooks(detailHooks, detailHooks);
  CellReplyProc answer;
  detailHooks.ddeOpenWorkbook = [&](const CellValue& cell, CellReplyProc reply) {
    // The reply is kept rather than called, so that the test can look at the window while the
    // answer is still due.
    answer = std::move(reply);
    // B3 is row 3, column 2, and so arrives as "R3C2". Any other cell would be turned down and the
    // test would fail at the first text.
    return cell == CellValue{"b.xls", "R3C2"};
  };
  const UserDialog window = OpenWith({{"Budget", kExcelCell}}, {{"Budget", "b.xls!B3"}});
  EXPECT_EQ(window.Text(kCellValueText), "(Accessing data...)");
  answer({CellReply::kData, "1,200"});
  EXPECT_EQ(window.Text(kCellValueText), "1,200");
  Tab();
  // The second Tab stands in the cell reference, and Delete empties it. The value shown before
  // must go with it.
  user.Press(Key::kDelete);
  EXPECT_EQ(window.Text(kCellValueText), "(No cell specified)");
  user.Press(Key::kEscape);
  // An answer may still arrive after Escape; the call only has to return without trouble.
  answer({});
}

// The text form of a cell value drops its "!" when a part is empty; the window shows the parts.
TEST_F(FieldTest, AnExcelCellWithOnePartKeepsItsParts) {
  const ScopedValue hooks(detailHooks, detailHooks);
  detailHooks.ddeOpenWorkbook = [](const CellValue&, CellReplyProc) { return false; };
  things = BuildClass("Things", {{"Budget", kExcelCell}});
  const struct {
    const char* file;
    const char* cell;
    CellValue stored;
    const char* value;
  } cases[]{{"", "b3", {"", "R3C2"}, "(File not found)"},
            {"b.xls", "", {"b.xls", ""}, "(No cell specified)"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.file);
    Add(things);
    // The Tabs lead from the name to the file and on to the cell, and an empty part is simply
    // passed over.
    user.Type("It\t"s + test.file + "\t" + test.cell);
    Save();
    const ObjNum it = FindObjByName(things, "It");
    EXPECT_EQ(GetObjFldCell(things, it, kField), test.stored);
    const UserDialog window = Open(things, "It");
    EXPECT_EQ(window.Text(kCellFile), test.stored.file);
    EXPECT_EQ(window.Text(kCellReference), test.stored.cell);
    EXPECT_EQ(window.Text(kCellValueText), test.value);
    Tab(2);
    user.Type("TAX92");
    Save();
    // Columns count in base 26 with A as 1: TAX is 20 * 676 + 1 * 26 + 24 = 13570. The file part
    // must stay as it was.
    EXPECT_EQ(GetObjFldCell(things, it, kField), (CellValue{test.stored.file, "R92C13570"}));
    // The next case adds an item of the same name, so this one has to go first.
    EXPECT_TRUE(DeleteObj(things, it));
  }
}

class CellFieldTest : public FieldTest {
 protected:
  // The category can be built only after the base class has prepared the test. The hook that turns
  // every workbook down keeps a real spreadsheet out of these tests.
  void SetUp() override {
    FieldTest::SetUp();
    detailHooks.ddeOpenWorkbook = [](const CellValue&, CellReplyProc) { return false; };
    things = BuildClass("Things", {{"Budget", kExcelCell}, {"Note"}});
  }

  // Puts the cell field on the category's first form or takes it off, by rewriting the stored
  // form.
  void PlaceCell(bool placed) const {
    DetailForm form = *ReadForm(things, 0);
    form.body[kField].shown = placed;
    ASSERT_TRUE(WriteForm(things, 0, form));
  }

  // Built before SetUp runs, so it holds the hooks as they were before the replacement and
  // restores them when the fixture is destroyed.
  const ScopedValue<DetailHooks> hooks{detailHooks, detailHooks};
};

// A value with an empty part is shown without its "!"; a copy stores the parts as they are, on
// the form or off it.
TEST_F(CellFieldTest, ACopyKeepsTheCellAsTheOriginalHoldsIt) {
  const struct {
    const char* text;
    // The text is split at its last "!", so "a!b.xls!" has the file "a!b.xls" and no cell. In
    // "!aa10" the column AA is 26 + 1 = 27.
    CellValue stored;
  } cases[]{{"!aa10", {"", "R10C27"}}, {"b.xls!", {"b.xls", ""}}, {"a!b.xls!", {"a!b.xls", ""}}};
  for (const bool placed : {true, false}) {
    PlaceCell(placed);
    for (const auto& test : cases) {
      SCOPED_TRACE(test.text + " placed "s + (placed ? "yes" : "no"));
      BuildObj(things, "It", {{"Budget", test.text}});
      ASSERT_EQ(GetObjFldCell(things, 0, kField), test.stored);
      const UserDialog original = Open(things, "It");
      user.Menu("Edit", "Copy Item...");
      // Off the form there is no control to compare, and only the stored values can show whether
      // the copy is right.
      if (placed) {
        EXPECT_EQ(Window().Text(kCellValueText), original.Text(kCellValueText));
      }
      user.Type("Twin");
      Save();
      EXPECT_THAT(NamesOf(things), ElementsAre("It", "Twin"));
      EXPECT_EQ(GetObjFldCell(things, FindObjByName(things, "Twin"), kField), test.stored);
      EXPECT_EQ(GetObjFldCell(things, 0, kField), test.stored);
      // Both windows are closed and both items deleted, so that the next "It" is item 0 again, as
      // the checks above expect.
      CloseAllObjWnds();
      for (const char* name : {"It", "Twin"}) {
        EXPECT_TRUE(DeleteObj(things, FindObjByName(things, name)));
      }
    }
  }
}

// A text given to a new item that no cell value can hold is the field's fault, and stores nothing.
TEST_F(CellFieldTest, ACellTextThatCannotBeStoredIsTheFieldsFault) {
  const struct {
    bool placed;
    // The first text has a file name one letter over the limit, the second has no "!" at all. The
    // second also shows that a field off the form is still checked.
    std::string text;
  } cases[]{{true, std::string(kMaxCellFile + 1, 'f') + "!B3"}, {false, "Total"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    PlaceCell(test.placed);
    // The text is put into the prepared item before Add opens its window; no control could be used
    // to enter it when the field is off the form.
    GetPreparedObjBfr(things).SetText(kField, test.text);
    const UserDialog window = Add(things);
    user.Type("It");
    Save([](UserDialog box) {
      EXPECT_THAT(box.Message(), testing::HasSubstr("The field 'Budget' has an error."));
      EXPECT_THAT(box.Message(), testing::HasSubstr("does not have a valid Excel cell."));
      box.Click("OK");
    });
    EXPECT_TRUE(window.IsOpen());
    EXPECT_THAT(NamesOf(things), IsEmpty());
    Close(Box("Save new item", "No"));
  }
}

// A stored cell value ends its file at the last "!", so a typed cell with one would lose a part of
// itself to the file: it is the field's fault, in a new item and in a stored one.
TEST_F(CellFieldTest, ACellThatHoldsAMarkIsTheFieldsFault) {
  BuildObj(things, "Kept", {{"Budget", "book.xls!b3"}});
  const CellValue kept{"book.xls", "R3C2"};
  const auto refused = [](UserDialog box) {
    EXPECT_THAT(box.Message(), testing::HasSubstr("Its cell may not hold a \"!\"."));
    box.Click("OK");
  };
  for (const bool isNew : {true, false}) {
    SCOPED_TRACE(isNew ? "new" : "stored");
    const std::vector<std::string> names = NamesOf(things);
    const UserDialog window = isNew ? Add(things) : Open(things, "Kept");
    if (isNew) user.Type("It\tbook.xls");
    // Stored as "book.xls!Sheet1!b3", this would come back as the file "book.xls!Sheet1" and the
    // cell b3.
    window.Type(kCellReference, "Sheet1!b3");
    Save(refused);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(NamesOf(things), names);
    EXPECT_EQ(GetObjFldCell(things, 0, kField), kept);
    // The refused window stays usable: correcting the cell alone is enough to save.
    window.Type(kCellReference, "b3");
    Save();
    EXPECT_FALSE(window.IsOpen());
  }
  EXPECT_THAT(NamesOf(things), ElementsAre("It", "Kept"));
  EXPECT_EQ(GetObjFldCell(things, FindObjByName(things, "It"), kField), kept);
}

TEST_F(FieldTest, TextGoesToAndComesFromFiles) {
  const UserDialog window = OpenWith({LongText("Notes", 90)});
  const ui::Edit notes = ui::FocusedEdit();
  const Path file = home / "notes.txt";
  // Selects everything first, so each paste replaces the result of the one before.
  const auto paste = [&](const std::string& contents, std::vector<Script> scripts) {
    PutFile(file, contents);
    notes.SelectAll();
    Expecting(std::move(scripts), [&] { PasteFileToEdit(notes, file); });
    return notes.Text();
  };
  EXPECT_EQ(paste("", {InfoBox(614)}), "");
  // A form feed makes the whole file unfit, and nothing of it is taken. A text that is merely too
  // long is cut to the field's 90 letters instead.
  EXPECT_EQ(paste("a\fb", {InfoBox(528)}), "");
  EXPECT_EQ(paste(std::string(100, 'x'), {InfoBox(529)}), std::string(90, 'x'));
  EXPECT_EQ(window.Text(kSaveButtonFld), "&Save");
  // UTF-8 becomes the window's one-byte set, a lone line feed becomes a full line break, and the
  // end mark 1A is dropped.
  EXPECT_EQ(paste("caf\xC3\xA9\nau lait\x1A", {}), "caf\xE9\r\nau lait");

  notes.Select({0, 4});
  user.Menu("Edit", "Copy To...", [&](UserDialog dlg) {
    dlg.Type(res::copy_to_file::kFile, file);
    // "No" leads back to the dialog with the file name still in place, so OK can be clicked again.
    dlg.Click("OK", Box("overwrite", "No"));
    dlg.Click("OK", Box("overwrite", "Yes"));
  });
  // Four letters were selected, but the file has five bytes, since the accented letter is written
  // as UTF-8 again.
  EXPECT_EQ(FileContents(file), "caf\xC3\xA9");
}

TEST_F(FieldTest, AKeyboardTripToTheMenusKeepsTheSelection) {
  OpenWith({{"Count", kNumber}}, {{"Count", "4"}});
  const ui::Edit count = ui::FocusedEdit();
  count.SelectAll();
  user.VisitMenuBar();
  const Path file = home / "count.txt";
  PutFile(file, "17");
  PasteFileToEdit(count, file);
  // Had the selection been lost, the 17 would have joined the 4 instead of replacing it.
  EXPECT_EQ(count.Text(), "17");
}

}  // namespace
}  // namespace vantrell
