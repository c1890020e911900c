// Adding, changing, copying and deleting items through their windows.
#include "detail/hooks.h"
#include "detail/item_commands.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_order.h"
#include "engine/schema/calendar_map.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "platform/os/scope_exit.h"
#include "schema/forms/form_file.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"
#include "tests/detail/item_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using enum FldType;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using ui::Key;

// Starts each test with a category Books and one item in it, Emma with 474 pages. Pages has to
// stay first in the list, as kPages assumes. Copy is a sequence field, which Tab passes over, and
// the strings typed in the tests count on that.
class ItemWindowTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    books = BuildClass("Books", {{"Pages", kNumber}, {"Read", kCheckBox}, {"Copy", kSequence}});
    emma = BuildObj(books, "Emma", {{"Pages", "474"}});
  }

  static constexpr FldNum kPages = kFirstUserFld;
  ClassNum books = kNone;
  ObjNum emma = kNone;
};

// Fills the form by typing alone: a tab in the strings below moves to the next stop, so the
// strings and the order of the fields have to change together. The results are checked first in
// the window and then in the stored item.
TEST_F(ItemTest, FillsInEveryKindOfFieldByKeyboardAlone) {
  const ClassNum orders = BuildClass("Orders", {{"Due", kDate, kFldRecurring},
                                                {"At", kTime},
                                                {"Count", kNumber},
                                                {"Price", kCurrency},
                                                Calculation("Total", "[Count]*[Price]"),
                                                {"Phone", kTelephone},
                                                {"Paid", kCheckBox},
                                                RadioGroup("Ship", {"Air", "Sea", "Road"}),
                                                {"No.", kSequence},
                                                LongText("Notes"),
                                                {"Letter", kDataFile},
                                                {"Budget", kExcelCell},
                                                {"Photo", kImage}});
  BuildLink(orders, "Placed by", BuildClass("People"), "Placed");
  user.Press(ui::CharKey('A'), ui::kCtrl, [](UserDialog chooser) { chooser.Click(kOk); });
  const UserDialog window = Window();
  EXPECT_EQ(window.Caption(), "Add Item (Orders)");
  EXPECT_EQ(window.Text(Fld(orders, "Total")), "(unavailable)");

  // An expression is worked out when the focus leaves its field: 7*3 becomes 21, and the total
  // follows as 21 * 2.50 = 52.50. The last tab leaves the focus on Total, which takes it like the
  // fields before it.
  user.Type("Rush\tnext friday\t3pm\t7*3\t2.5\t");
  EXPECT_EQ(window.Text(Fld(orders, "Count")), "21");
  EXPECT_EQ(window.Text(Fld(orders, "Total")), "$52.50");
  const std::string due = window.Text(Fld(orders, "Due"));
  EXPECT_THAT(due, testing::StartsWith("3/"));
  Screenshot(PimMainWnd, "item-top");
  user.Type("\t2125551212\t \t");
  // Left from the first choice goes round to the last, so Ship becomes Road.
  user.Press(Key::kLeft);
  // No. is passed over, so one tab leads from Ship to Notes, where a line break is text and does
  // not save the item. The surplus tabs after a.txt and B3 step over further stops between the
  // fields.
  user.Type("\tOne\nTwo\ta.txt\t\t\tb.xls\tB3\t\t");
  EXPECT_EQ(Focused(), Fld(orders, "Photo"));
  Screenshot(PimMainWnd, "item-bottom");
  for (const int next : {Fld(orders, "Placed by People"), kSaveButtonFld, kCancelButtonFld,
                         kRecurringBoxId, kNameFld}) {
    Tab();
    EXPECT_EQ(Focused(), next);
  }
  user.Press(Key::kTab, ui::kShift);
  EXPECT_EQ(Focused(), kRecurringBoxId);
  // Enter on the recurring box saves the item and does not tick the box.
  user.Press(Key::kEnter);

  EXPECT_FALSE(window.IsOpen());
  ASSERT_EQ(user.StatusText(), "Item 'Rush' saved.");
  // Due is compared with what the window showed. The cell typed as B3 is held by row and column,
  // so it reads back as R3C2.
  const std::vector<NamedText> stored{{"Due", due},
                                      {"At", "3:00PM"},
                                      {"Total", "$52.50"},
                                      {"Phone", "(212)555-1212"},
                                      {"Paid", "Yes"},
                                      {"Ship", "Road"},
                                      {"Notes", "One\r\nTwo"},
                                      {"Letter", "a.txt"},
                                      {"Budget", "b.xls!R3C2"}};
  for (const auto& [field, text] : stored)
    EXPECT_THAT(Stored(orders, "Rush", field), testing::EndsWith(text));
}

// The buttons speak the status bar's bold interface font, in the same face and size, and their
// pane is eleven quarters of its line high as the bar is its line and seven pixels.
TEST_F(ItemTest, TheButtonsAndTheStatusBarShareOneBoldFont) {
  const ClassNum orders = BuildClass("Orders", {{"Due", kDate, kFldRecurring}});
  SetStatusMsg("Saved.");
  const std::vector<PaintedText> status = user.Painted(PimMainWnd.StatusBar());
  ASSERT_THAT(status, testing::Not(IsEmpty()));
  const ui::Font font = status.front().font;
  EXPECT_TRUE(font.bold);
  EXPECT_EQ(font.size, 80);

  const UserDialog window = Add(orders);
  for (const ui::ControlId button : {kSaveButtonFld, kCancelButtonFld, kRecurringBoxId}) {
    EXPECT_EQ(User::HostFont(window.Control(button)), User::HostFont(font)) << button;
  }
  const int line = ui::ScreenMetrics(font).lineHeight;
  // Multiplies before dividing to lose no more than the last fraction: a line of 13 pixels gives
  // 143 / 4 = 35, and a status bar of 20.
  EXPECT_EQ(window.Control(kSaveButtonFld).Parent().ClientRect().Height(), line * 11 / 4);
  EXPECT_EQ(PimMainWnd.StatusBar().ClientRect().Height(), line + 7);
}

// The button pane ends in a rule two pixels high in the text colour. A radio group is a plain
// frame, on the form's background, whose top line runs through the field's name.
TEST_F(ItemTest, TheButtonPaneEndsInARuleAndARadioGroupIsCaptionedByItsFrame) {
  const ClassNum orders = BuildClass("Orders", {RadioGroup("Ship", {"Air", "Sea", "Road"})});
  const UserDialog window = Add(orders);
  const ui::Window buttons = window.Control(kSaveButtonFld).Parent();
  // The bottom of a rectangle is the first row below it, so foot - 1 is the pane's last row, foot
  // - 2 the rule's other row, and foot - 3 must already be something else.
  const int foot = buttons.ClientRect().bottom;
  const ui::Color text = ui::SystemColor(ui::Role::kText);
  for (const int x : {1, buttons.ClientRect().right / 2}) {
    EXPECT_EQ(user.ColorAt(buttons, {x, foot - 1}), text);
    EXPECT_EQ(user.ColorAt(buttons, {x, foot - 2}), text);
    EXPECT_NE(user.ColorAt(buttons, {x, foot - 3}), text);
  }

  const ui::Window group = window.Control(Fld(orders, "Ship"));
  const ui::Window sheet = group.Parent();
  const ui::Rect box = group.Bounds();
  const auto at = [&](int x, int y) { return user.ColorAt(sheet, {box.left + x, box.top + y}); };
  const ui::Color frame = ui::SystemColor(ui::Role::kShadow);
  // Sampled just left of the group, where the form itself shows. The same colour inside the frame,
  // near its foot, shows that the group has no fill of its own.
  const ui::Color background = user.ColorAt(sheet, {box.left - 2, box.Center().y});
  EXPECT_EQ(at(box.Width() / 2, box.Height() - 3), background);
  // Looks down the left edge for the frame's top line. It must not be row 0, since the caption
  // reaches above it.
  int line = 0;
  while (line < box.Height() && at(0, line) != frame) ++line;
  ASSERT_GT(line, 0);
  EXPECT_EQ(at(1, line), frame);
  EXPECT_EQ(at(0, box.Height() - 1), frame);
  bool above = false;
  bool below = false;
  // A pixel that is neither background nor frame counts as part of the caption. With the line at
  // row 6, rows 0 to 5 can set above and rows 7 to 12 can set below; the caption runs through the
  // line only if both are found.
  for (int x = 4; x < 24; ++x) {
    for (int y = 0; y <= 2 * line; ++y) {
      const ui::Color shown = at(x, y);
      if (y != line && shown != background && shown != frame) (y < line ? above : below) = true;
    }
  }
  EXPECT_TRUE(above);
  EXPECT_TRUE(below);
}

// Fields that show no caret have their label framed while they have the focus: grey bars a
// sixth of a character wide at the sides and a quarter of a character high above and below,
// merged onto the form's background, under a black outline whose corners those two round.
TEST_F(ItemTest, FramesTheLabelOfAFocusedFieldThatShowsNoCaret) {
  const ClassNum orders = BuildClass(
      "Orders", {{"Count", kNumber}, Calculation("Total", "[Count]*2"), {"Photo", kImage}});
  BuildLink(orders, "Placed by", BuildClass("People"), "Placed");
  const UserDialog window = Add(orders);
  const ui::Window sheet = window.Control(Fld(orders, "Photo")).Parent();
  const ui::FontMetrics font = ui::ScreenMetrics();
  // Whole pixels: an average width of 7 and a height of 16 give 1 and 4. The height must exceed 1
  // because row frame.top + 1 is sampled below as a bar, and with a height of 1 it would already
  // be the label's first row.
  const ui::Size widening{font.averageWidth / 6, font.height / 4};
  ASSERT_GT(widening.height, 1);
  const char* const fields[] = {"Total", "Photo", "Placed by People"};
  // Finds a label by its exact text. A missing one fails the test but gives an empty box, so that
  // the remaining checks can still run.
  const auto labelBox = [&](const std::string& label) {
    for (const PaintedText& text : user.Painted(sheet)) {
      if (text.text == label) return text.box;
    }
    ADD_FAILURE() << label;
    return ui::Rect{};
  };
  // The outlines around any of those labels.
  const auto outlines = [&] {
    std::vector<ui::DrawnShape> found;
    for (const ui::DrawnShape& shape : user.PaintedShapes(sheet)) {
      const bool framing = std::ranges::any_of(
          fields, [&](const char* field) { return shape.box.Meets(labelBox(field)); });
      if (shape.kind == ui::DrawnShape::kOutline && framing) found.push_back(shape);
    }
    return found;
  };
  EXPECT_THAT(outlines(), IsEmpty());

  // The fields are listed in tab order, so one trip through the form meets them all. The inner
  // loop also stops at Save, so a field that is never reached fails the check instead of looping
  // for ever.
  for (const char* field : fields) {
    while (Focused() != Fld(orders, field) && Focused() != kSaveButtonFld) Tab();
    ASSERT_EQ(Focused(), Fld(orders, field));
    const ui::Rect label = labelBox(field);
    // A negative inset makes the box larger. A label from row 20 to 36 with a widening of 4 gets a
    // frame from 16 to 40: rows 17, 19, 36 and 38 must be bars, and rows 16 and 39 the black
    // outline.
    const ui::Rect frame = label.Inset(-widening.width, -widening.height);
    EXPECT_THAT(outlines(),
                ElementsAre(AllOf(
                    Field(&ui::DrawnShape::box, frame), Field(&ui::DrawnShape::color, ui::kBlack),
                    Field(&ui::DrawnShape::width, 1), Field(&ui::DrawnShape::corner, widening))))
        << field;
    const ui::Color background = user.ColorAt(sheet, {frame.left - 1, frame.top - 1});
    const ui::Color bars = ui::Mix(background, {128, 128, 128}, 50);
    for (const int y : {frame.top + 1, label.top - 1, label.bottom, frame.bottom - 2}) {
      EXPECT_EQ(user.ColorAt(sheet, {label.Center().x, y}), bars) << field << " " << y;
    }
    for (const int y : {frame.top, frame.bottom - 1}) {
      EXPECT_EQ(user.ColorAt(sheet, {label.Center().x, y}), ui::kBlack) << field << " " << y;
    }
    EXPECT_EQ(user.ColorAt(sheet, {frame.left, label.Center().y}), ui::kBlack) << field;
  }
  Tab();
  EXPECT_EQ(Focused(), kSaveButtonFld);
  EXPECT_THAT(outlines(), IsEmpty());
}

// Whatever a field holds, saving the item again without touching the field keeps its bytes.
TEST_F(ItemTest, SavingAnItemUnchangedKeepsEveryFieldAsStored) {
  const ScopedValue hooks(detailHooks, detailHooks);
  detailHooks.ddeOpenWorkbook = [](const CellValue&, CellReplyProc) { return false; };
  const ClassNum orders = BuildClass("Orders", {{"Due", kDate, kFldRecurring},
                                                {"Month", kDate, kFldMonthDayOnly},
                                                {"At", kTime},
                                                {"Count", kNumber},
                                                {"Price", kCurrency},
                                                Calculation("Total", "[Count]*[Price]"),
                                                {"Phone", kTelephone},
                                                {"Paid", kCheckBox},
                                                RadioGroup("Ship", {"Air", "Sea", "Road"}),
                                                {"No.", kSequence},
                                                {"Note", kText},
                                                LongText("Notes"),
                                                {"Letter", kDataFile},
                                                {"Budget", kExcelCell},
                                                {"Book", kExcelCell},
                                                {"Sheet", kExcelCell},
                                                {"Photo", kImage}});
  const ClassNum people = BuildClass("People");
  BuildLink(orders, "Placed by", people, "Placed");
  BuildObj(people, "Ann");
  // The values are ones that could change on the way through a control: a phone number with
  // surplus digits, leading spaces, a line break, a "!" in a file name, and cells with both parts,
  // a file alone or a cell alone.
  const ObjNum rush = BuildObj(orders, "Rush",
                               {{"Due", "3/11/1926"},
                                {"Month", "7/4"},
                                {"At", "3pm"},
                                {"Count", "21"},
                                {"Price", "2.5"},
                                {"Phone", "2125551212999"},
                                {"Paid", "Yes"},
                                {"Ship", "Sea"},
                                {"Note", "  Leave at the door"},
                                {"Notes", "One\r\nTwo"},
                                {"Letter", "a b!.txt"},
                                {"Budget", "b.xls!Total"},
                                {"Book", "c.xls!"},
                                {"Sheet", "!B3"},
                                {"Placed by People", "Ann"}});
  // Copies the record, since the view points at data that the save below may replace.
  const ByteView record = ObjFile::Use(orders)->Record(rush);
  const Bytes before(record.begin(), record.end());
  const std::string notes = TextOf(orders, rush, "Notes");
  Open(orders, "Rush");
  // Makes the window count as changed while leaving the name as it was; the caret stands after the
  // name, so Backspace takes off just the x.
  user.Type("x");
  user.Press(Key::kBackspace);
  Save();
  ASSERT_EQ(user.StatusText(), "Item 'Rush' saved.");
  const ObjFile& file = *ObjFile::Use(orders);
  for (const FldNum field : ListFlds(GetClassFlds(orders))) {
    const ByteView value = file.layout().Value(ByteView(before), field);
    EXPECT_TRUE(std::ranges::equal(file.Value(rush, field), value))
        << GetFldDesc(orders, field).name;
  }
  EXPECT_EQ(TextOf(orders, rush, "Notes"), notes);
  EXPECT_EQ(TextOf(orders, rush, "Placed by People"), "Ann");
}

TEST_F(ItemWindowTest, ARefusedItemStaysAsTyped) {
  ClassEntry uniqueNames = GetClassEntry(books);
  uniqueNames.flags = 0;
  ASSERT_TRUE(WriteClassEntry(books, uniqueNames));
  const UserDialog window = Add(books);
  Save(InfoBox(333));
  user.Type("emma");
  Save(InfoBox(346));
  window.Type(kNameFld, "Ulysses");
  // An unfinished expression. The refusal puts the focus on Pages, and the next typing replaces
  // what is there: 12*3 gives 36, where 7/12*3 would not.
  window.Type(kPages, "7/");
  Save(Box("The field 'Pages' has an error."));
  EXPECT_EQ(Focused(), kPages);
  user.Type("12*3");
  {
    // Makes writing to the matching files fail until the block ends; the click on Save after it
    // stores the same text with nothing typed again.
    const FullDisk full("*.DTL");
    Save(InfoBox(600));
  }
  EXPECT_EQ(window.Text(kNameFld), "Ulysses");
  window.Click("Save");
  EXPECT_EQ(Stored(books, "Ulysses", "Pages"), "36");
}

TEST_F(ItemWindowTest, AsksBeforeClosingOnlyAfterAChange) {
  // The button tells the state: OK while nothing is changed, Save afterwards. Moving through the
  // fields is no change, so the window closes without a question.
  EXPECT_EQ(Open(books, "Emma").Text(kSaveButtonFld), "OK");
  Tab(3);
  Close();
  EXPECT_THAT(WindowTitles(), IsEmpty());

  const UserDialog window = Open(books, "Emma");
  ui::SetClipboardText("500");
  Tab();
  user.Menu("Edit", "Paste");
  EXPECT_EQ(window.Text(kSaveButtonFld), "&Save");
  // Cancel keeps the window and the change, so the next Close asks again.
  Close(Box("Save current changes: Emma?", "Cancel"));
  Close(Box("Save current changes", "Yes"));
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(Stored(books, "Emma", "Pages"), "500");

  Open(books, "Emma").Type(kPages, "1");
  user.Press(Key::kEscape);
  EXPECT_EQ(Stored(books, "Emma", "Pages"), "500");
}

TEST_F(ItemWindowTest, DecliningAConflictKeepsAClosingWindowOpen) {
  const ClassNum dates = BuildClass("Dates", {{"Day", kDate}, {"Start", kTime}, {"End", kTime}});
  // The calendar fields are given by number: 3, 4 and 5 are Day, Start and End, in the order they
  // are built above.
  ASSERT_TRUE(SaveCalLyt(
      dates,
      {.inForce = true, .dateField = 3, .startField = 4, .endField = 5, .checksConflicts = true}));
  BuildObj(dates, "Lunch", {{"Day", "today"}, {"Start", "noon"}, {"End", "1pm"}});
  BuildObj(dates, "Call", {{"Day", "today"}, {"Start", "9am"}, {"End", "10am"}});
  const UserDialog window = Open(dates, "Call");
  // An end at 8am lies before the start at 9am and is refused, whatever the other items are.
  window.Type(5, "8am");
  Save(InfoBox(504));
  // Now 9am to 12:30pm runs into Lunch, which is from noon to 1pm. Yes to saving and then No to
  // the conflict must not close the window, or the change would be lost.
  user.Type("12:30 pm");
  Close(Box("Save current changes", "Yes"), Box("another item (Lunch)", "No"));
  EXPECT_TRUE(window.IsOpen());
  Save(Box("another item (Lunch)", "Yes"));
  EXPECT_EQ(Stored(dates, "Call", "End"), "12:30PM");
}

TEST_F(ItemWindowTest, ContinuousEntryStartsAfreshButACopyCloses) {
  Prefs.continuousEntry = true;
  const FldNum phone = BuildFld(books, {"Shop", kTelephone});
  const FldNum number = Fld(books, "Copy");
  const UserDialog window = Add(books);
  const int first = std::stoi(window.Text(number));
  // Name, Pages, a space that ticks Read, then the area code in Shop, as Copy is passed over.
  // Enter saves, and the same window is ready for the next item, with its fields emptied and the
  // sequence number one higher.
  user.Type("Ulysses\t730\t \t212\n");
  EXPECT_EQ(Focused(), kNameFld);
  EXPECT_EQ(window.Text(kNameFld) + window.Text(kPages), "");
  EXPECT_FALSE(window.Checked(Fld(books, "Read")));
  EXPECT_EQ(window.Text(phone), " (   )   -    ");
  EXPECT_EQ(std::stoi(window.Text(number)), first + 1);
  EXPECT_TRUE(user.MenuEnabled("Tools", "Dial Phone..."));
  Close();

  Open(books, "Ulysses");
  user.Menu("Edit", "Copy Item...");
  // The typing gives the copy a name of its own, and the other fields come along, as the 730
  // shows. Once saved, the copy's window closes even with continuous entry on, leaving the one of
  // Ulysses.
  user.Type("Dubliners\n");
  EXPECT_THAT(WindowTitles(), ElementsAre("Item Detail (Books)"));
  EXPECT_EQ(Stored(books, "Dubliners", "Pages"), "730");
}

TEST_F(ItemWindowTest, DeletionsCloseTheWindowsOfTheirItems) {
  Open(books, "Emma").Type(kPages, "1");
  // Two questions have to be answered with Yes, one for the item and one about its open window. No
  // to the second leaves both, which is why the whole can be repeated.
  user.Press(ui::CharKey('D'), ui::kCtrl, Box("delete the item 'Emma'", "Yes"),
             Box("open item detail", "No"));
  user.Press(ui::CharKey('D'), ui::kCtrl, Box("delete the item", "Yes"),
             Box("open item detail", "Yes"));
  EXPECT_THAT(WindowTitles(), IsEmpty());

  // Ulysses is a Books item opened through the merged category. Deleting the items of All removes
  // it from Books as well and closes its window, while the Add window stays, since it shows no
  // stored item.
  const ClassNum all = BuildMergedClass("All", {BuildClass("Films"), books});
  BuildObj(books, "Ulysses");
  Open(all, "Ulysses");
  Add(books);
  Expecting({Box("all the items in 'All'", "Yes")},
            [&] { DeleteViewObjs(all, *GetClassObjSet(all)); });
  EXPECT_THAT(NamesOf(books), IsEmpty());
  EXPECT_THAT(WindowTitles(), ElementsAre("Add Item (Books)"));
}

TEST_F(ItemWindowTest, EnterCanActAsTab) {
  Prefs.enterActsAsTab = true;
  Add(books);
  // The first Enter goes from the name to Pages, the second to Read and the third past Copy to
  // Save. On the button, Enter presses it.
  user.Type("Ulysses\n730\n\n");
  EXPECT_EQ(Focused(), kSaveButtonFld);
  user.Press(Key::kEnter);
  EXPECT_EQ(Stored(books, "Ulysses", "Pages"), "730");
}

TEST_F(ItemWindowTest, TheRecurringBoxFollowsItsDate) {
  const FldNum due = BuildFld(books, {"Due", kDate, kFldRecurring});
  const UserDialog window = Add(books);
  // Text that describes a recurrence ticks the box. After a plain date, Alt+R ticks it and puts *
  // in the date field.
  window.Type(due, "every");
  EXPECT_TRUE(window.Checked(kRecurringBoxId));
  window.Type(due, "today");
  user.Press(ui::CharKey('R'), ui::kAlt);
  EXPECT_EQ(window.Text(due), "*");
  EXPECT_FALSE(Open(books, "Emma").Enabled(kRecurringBoxId));
}

// A command chosen from a menu by keys gives them back to the field that had them, with or without
// a dialog, as does Esc twice; also when Esc has first closed another menu and left the keys with
// the menu bar.
TEST_F(ItemWindowTest, TypingReachesTheFieldAgainAfterATripToTheMenusByKeys) {
  const Script escape = [&](UserDialog) { user.Press(Key::kEscape); };
  const struct {
    bool escapedFirst;
    char menu;
    char item;  // 0: Esc closes the menu, and Esc again leaves the menu bar.
    Script dialog;
  } cases[] = {
      {false, 'C', 'A', escape},   // Category > Add Category opens a dialog
      {true, 'C', 'A', escape},    // the same once Esc has closed File
      {false, 'W', 'T', nullptr},  // Window > Tile opens none
      {true, 'W', 'T', nullptr},   // the same once Esc has closed File
      {true, 'C', 0, nullptr},     // Category, closed and left by Esc
  };
  // One window serves all the cases, so the name grows by one Eva each time. Typing must go on at
  // the old caret: if the name were selected when the focus came back, the second case would give
  // Eva in place of EvaEva.
  const UserDialog window = Add(books);
  for (const auto& [escapedFirst, menu, item, dialog] : cases) {
    SCOPED_TRACE(testing::Message()
                 << menu << (item ? item : '-') << (escapedFirst ? " after Esc" : ""));
    const std::string before = window.Text(kNameFld);
    if (escapedFirst) {
      user.Press(ui::CharKey('F'), ui::kAlt);
      user.Press(Key::kEscape);
    }
    user.Press(ui::CharKey(menu), ui::kAlt);
    if (!item) {
      user.Press(Key::kEscape);
      user.Press(Key::kEscape);
    } else if (dialog) {
      user.Press(ui::CharKey(item), 0, dialog);
    } else {
      user.Press(ui::CharKey(item));
    }
    user.Type("Eva");
    EXPECT_EQ(window.Text(kNameFld), before + "Eva");
  }
}

// While the menu bar holds the keys, a letter that names none of its menus goes to the item
// window as with Alt: its own letters work, any other beeps, and the keys are back in the field.
TEST_F(ItemWindowTest, ALetterThatNamesNoMenuGoesFromTheMenuBarToTheItemWindow) {
  const FldNum due = BuildFld(books, {"Due", kDate, kFldRecurring});
  const UserDialog window = Add(books);
  user.Type("Ann");
  // Opens File and closes it with Esc, so that the bare letter arrives while the menu bar still
  // has the keys.
  const auto throughTheMenuBar = [&](char letter) {
    user.Press(ui::CharKey('F'), ui::kAlt);
    user.Press(Key::kEscape);
    user.Press(ui::CharKey(letter));
  };
  const int beeps = user.Beeps();
  throughTheMenuBar('X');
  EXPECT_EQ(user.Beeps(), beeps + 1);
  user.Type("Eva");
  EXPECT_EQ(window.Text(kNameFld), "AnnEva");
  // R works the recurring box as Alt+R does, once to put * in the date and once to take it out.
  // The focus does not stay on the box, as the ! shows.
  throughTheMenuBar('R');
  EXPECT_EQ(window.Text(due), "*");
  throughTheMenuBar('R');
  EXPECT_EQ(window.Text(due), "");
  user.Type("!");
  EXPECT_EQ(window.Text(kNameFld), "AnnEva!");
  throughTheMenuBar('S');
  EXPECT_NE(FindObjByName(books, "AnnEva!"), kNone);
  EXPECT_EQ(user.Beeps(), beeps + 1);
}

TEST_F(ItemWindowTest, ANewLayoutKeepsWhatWasTyped) {
  const UserDialog window = Open(books, "Emma");
  // Not saved, so the 12 exists in the window alone and has to be carried over when the layout
  // changes.
  window.Type(kPages, "12");
  const ui::Rect before = window.Control(kPages).Bounds();
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    // Takes hold of the field two pixels inside its corner. The point is taken from the item
    // window, so the arranging surface has to show the form at the same coordinates.
    const ui::Point inside = before.TopLeft() + ui::Point{2, 2};
    user.Drag(dlg.Control(kArrangeSurfaceId), inside, inside + ui::Point{120, 0});
    dlg.Click("Save Arrangement");
  });
  EXPECT_EQ(window.Text(kPages), "12");
  EXPECT_EQ(Focused(), kPages);
  const int left = window.Control(kPages).Bounds().left;
  // Allows for rounding of the dragged position by up to one character's width. The window must
  // then agree exactly with the rectangle worked out from the stored form.
  EXPECT_NEAR(left, before.left + 120, screenFormMetrics.fixedCharWidth);
  const DetailForm stored = *ReadForm(books, 0);
  EXPECT_EQ(left,
            ToUiRect(CalcFldRect(GetClassFlds(books), stored.body, kPages, screenFormMetrics).value)
                .left);
}

}  // namespace
}  // namespace vantrell
