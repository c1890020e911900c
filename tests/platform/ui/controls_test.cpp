/*
 * Drives real Qt dialogs, built from the small templates below, the way a user would, and checks
 * what their controls hold, report and show. A test sets up its controls, then Expecting runs the
 * dialog while a script presses keys, pastes and closes it; a dialog that no script closes would
 * keep its Run from returning. Contents are read through the ui handles, while the tests of whole
 * rows reach the Qt widget behind a handle to measure it. Control texts are in the program's 8-bit
 * set, whereas paths and the host's clipboard carry UTF-8.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>
#include <set>

#include "platform/ui/canvas.h"
#include "platform/ui/qt/peer.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace res::sample {

// The ids of each dialog start again at kFirstControl, so kLine, kTiles, kPlain and kTick are the
// same number and mean something only together with their own dialog.
enum { kLine = kFirstControl, kNotes, kCount, kFruit, kColor, kFirst, kSecond, kMore };
// The color combo stands before the fruit list here, though its id is the higher one; the test of
// the Tab key relies on that difference.
const DialogTemplate kDialog{
    1, "Sample",
    Column{Form{{"&Line:", Edit{kLine}},
                {"&Notes:", Edit{kNotes}.Lines(3)},
                {"&Count:", Spin{kCount}},
                {"C&olor:", Combo{kColor}}},
           Row{List{kFruit}.Sorted().Lines(4),
               Group{"Which", Column{Radio{kFirst, "&First"}, Radio{kSecond, "&Second"}}}},
           Group{"More", Label{"Rarely wanted."}}.Id(kMore).Hidden(),
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};

enum { kTiles = kFirstControl };
// The two lines asked for here are the two rows that the grid test counts.
const DialogTemplate kTilesDialog{
    3, "Tiles", Column{List{kTiles}.Tiles().Lines(2), Buttons{Default{kOk, "OK"}}}};

enum { kPlain = kFirstControl, kHeaded };
const DialogTemplate kRowsDialog{
    4, "Rows",
    Column{Row{List{kPlain}.Lines(3), List{kHeaded}.Headings("Name\tSize").Lines(3)},
           Buttons{Default{kOk, "OK"}}}};

enum { kTick = kFirstControl, kEarly, kLate, kFill, kFilled };
// Early and Late exclude each other, and Fill does nothing until a test gives it a handler.
const DialogTemplate kStoresOnOk{
    5, "Stores on OK",
    Column{Check{kTick, "&Tick"}, Radio{kEarly, "&Early"}, Radio{kLate, "&Late"},
           Row{Button{kFill, "&Fill"}, Edit{kFilled}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};

}  // namespace res::sample

namespace {

using namespace res::sample;
using testing::ElementsAre;

class ControlsTest : public ToolkitTest {
 protected:
  // Runs the dialog under a script, after which Escape closes it.
  void Run(const Script& script) {
    // The script must leave the dialog open, as the Escape that follows is what makes Run return
    // 0.
    const Script andClose = [&](UserDialog shown) {
      script(shown);
      user.Press(ui::Key::kEscape);
    };
    Expecting({andClose}, [&] { EXPECT_EQ(dlg.Run(), 0); });
  }

  // The test framework makes a new fixture for each test, so limits, handlers and entries set on
  // this dialog do not reach the next one.
  const ui::Dialog dlg = ui::Dialog::Create(kDialog);
};

TEST_F(ControlsTest, ALimitBindsTypingAndPastingButNotTheProgram) {
  // The text has 16 characters against a limit of 5 and still stays whole. After the Backspace
  // below it has 15, which is over the limit, so the typed x is not taken.
  dlg.Edit(kLine).Set("longer than five", 5);
  dlg.Edit(kNotes).SetLimit(6);
  Run([&](UserDialog shown) {
    EXPECT_EQ(shown.Text(kLine), "longer than five");
    user.Press(ui::Key::kEnd);
    user.Press(ui::Key::kBackspace);
    user.Type("x");
    EXPECT_EQ(shown.Text(kLine), "longer than fiv");

    shown.Type(kLine, "abcdefg");
    EXPECT_EQ(shown.Text(kLine), "abcde");
    ui::SetClipboardText("1\r\n23456");
    // Replacing the three characters between a and e leaves room for three. The pasted line break
    // becomes one space in an edit of one line, so "1 2" goes in and the rest is dropped.
    dlg.Edit(kLine).Select({1, 4});
    dlg.Edit(kLine).Paste();
    EXPECT_EQ(shown.Text(kLine), "a1 2e");

    shown.Type(kNotes, "ab\ncdef");
    // A line break counts as two characters towards the limit: 2 + 2 + 2 makes 6, which is also
    // where the caret stands.
    EXPECT_EQ(shown.Text(kNotes), "ab\r\ncd");
    EXPECT_EQ(dlg.Edit(kNotes).Caret(), 6);
  });
}

// A mistyped Alt key is a missed mnemonic, not a letter for the edit that has the focus.
TEST_F(ControlsTest, AnAltKeyThatNamesNoControlTypesNothing) {
  Run([&](UserDialog shown) {
    for (const ui::ControlId edit : {kLine, kNotes}) {
      shown.Type(edit, "ab");
      // No label in the dialog marks a Q as its mnemonic.
      user.Press(ui::CharKey('Q'), ui::kAlt);
      EXPECT_EQ(shown.Text(edit), "ab");
    }
    user.Press(ui::CharKey('L'), ui::kAlt);
    // End puts the caret behind the text, so that the c is added to it whatever the mnemonic left
    // selected.
    user.Press(ui::Key::kEnd);
    user.Type("c");
    EXPECT_EQ(shown.Text(kLine), "abc");
  });
}

// What a mnemonic does is done when its key is pressed, so that a Return typed at once, before a
// tenth of a second has passed, stores it.
TEST_F(ControlsTest, AMnemonicActsBeforeTheReturnThatFollowsIt) {
  const ui::Dialog stores = ui::Dialog::Create(kStoresOnOk);
  // Starting from Early makes the change to Late visible.
  stores.Check(kEarly, true);
  stores.On(kFill, [&] { stores.Control(kFilled).SetText("filled"); });
  bool ticked = false;
  bool late = false;
  std::string filled;
  // The values are copied out while the dialog is open, because a handle reads as empty once its
  // dialog has closed.
  stores.On(kOk, [&] {
    ticked = stores.Checked(kTick);
    late = stores.Checked(kLate);
    filled = stores.Edit(kFilled).Text();
    stores.End(ui::kDialogAccepted);
  });
  const Script quickly = [&](UserDialog) {
    // T ticks the box, L moves the choice to Late and F pushes the button whose handler fills the
    // edit. Nothing waits between these keys and the Return.
    for (const char letter : {'T', 'L', 'F'}) user.Press(ui::CharKey(letter), ui::kAlt);
    EXPECT_TRUE(stores.Checked(kTick));
    user.Press(ui::Key::kEnter);
  };
  Expecting({quickly}, [&] { EXPECT_EQ(stores.Run(), ui::kDialogAccepted); });
  EXPECT_TRUE(ticked);
  EXPECT_TRUE(late);
  EXPECT_EQ(filled, "filled");
}

TEST_F(ControlsTest, OnlyAPathTakesCharactersOutsideOurSet) {
  Run([&](UserDialog shown) {
    // SetPath makes this an edit of a path, which can hold the Greek letter. The cut then puts
    // that letter on the clipboard for the pastes that follow.
    dlg.Edit(kLine).SetPath("/tmp/\xCE\xA9");
    dlg.Edit(kLine).SelectAll();
    dlg.Edit(kLine).Cut();
    shown.Type(kNotes, "caf\xE9");
    dlg.Edit(kNotes).Paste();
    // The paste is refused as a whole: not even the plain "/tmp/" before the letter goes in.
    EXPECT_EQ(shown.Text(kNotes), "caf\xE9");
    dlg.Edit(kCount).Paste();
    EXPECT_EQ(shown.Text(kCount), "");
    dlg.Edit(kLine).Paste();
    EXPECT_EQ(dlg.Edit(kLine).PathValue(), "/tmp/\xCE\xA9");
  });
}

// Other programs write a narrow no-break space between the groups of digits. Our set has the
// no-break space alone, which stands for it; a path keeps what it has.
TEST_F(ControlsTest, ANarrowNoBreakSpaceIsPastedAsANoBreakSpace) {
  const QString amount = QString::fromUtf8("1\u202F234,56");
  Run([&](UserDialog shown) {
    QApplication::clipboard()->setText(amount);
    for (const ui::ControlId edit : {kLine, kNotes}) {
      dlg.Edit(edit).Paste();
      // The literal is in two parts because a hex escape would otherwise take in the digits 234 as
      // well.
      EXPECT_EQ(shown.Text(edit),
                "1\xA0"
                "234,56");
    }
    // From here on the edit holds a path, so the same paste keeps the narrow space in its UTF-8
    // form.
    dlg.Edit(kLine).SetPath("/");
    dlg.Edit(kLine).SelectAll();
    dlg.Edit(kLine).Paste();
    EXPECT_EQ(dlg.Edit(kLine).PathValue(), amount.toStdString());
  });
}

// Cut, or spelled otherwise, a path would name another file. So an edit of a path takes a paste
// whole or not at all; one of a path kept in our set says what it refused. A typed letter beeps.
TEST_F(ControlsTest, APathIsPastedWholeOrRefused) {
  const std::string cyrillic = "\u0414\u043E/x";
  const std::string narrowSpace = "1\u202F2";
  std::vector<std::string> refused;
  // The limit of 12 leaves room for seven characters after "/opt/": "bin" fits, while
  // "too/long/a/name" with its 15 does not.
  dlg.Edit(kLine).Set("/opt/", 12);
  // The handler is given the path that the paste would have made, not just the pasted part, and
  // the edit keeps its old text.
  dlg.Edit(kLine).OnUnfitPath([&](const Path& path) { refused.push_back(path.native()); });
  Run([&](UserDialog shown) {
    const int beeps = user.Beeps();
    dlg.Focus(kLine);
    user.Press(ui::Key::kEnd);
    user.TypeHost("\u0414");
    EXPECT_EQ(user.Beeps(), beeps + 1);
    user.CopyHost(cyrillic);
    user.Press(ui::CharKey('V'), ui::kCtrl);
    for (const std::string& pasted : {narrowSpace, std::string("too/long/a/name")}) {
      user.CopyHost(pasted);
      dlg.Edit(kLine).Paste();
      Settle();
    }
    EXPECT_EQ(shown.Text(kLine), "/opt/");
    EXPECT_THAT(refused,
                ElementsAre("/opt/" + cyrillic, "/opt/" + narrowSpace, "/opt/too/long/a/name"));
    user.CopyHost("bin");
    dlg.Edit(kLine).Paste();
    EXPECT_EQ(shown.Text(kLine), "/opt/bin");
    // A refusal that the handler is told of makes no beep, so the count still stands at the one
    // typed letter.
    EXPECT_EQ(user.Beeps(), beeps + 1);

    user.CopyHost(cyrillic);
    // These two have no handler, so each refused paste beeps instead.
    for (const ui::ControlId plain : {kNotes, kCount}) {
      dlg.Edit(plain).Paste();
      EXPECT_EQ(shown.Text(plain), "") << plain;
    }
    Settle();
    EXPECT_EQ(user.Beeps(), beeps + 3);

    // One that holds any script is not cut either.
    dlg.Edit(kLine).OnUnfitPath(nullptr);
    // SetPath lets the edit take any script, but the limit of 12 still holds. Without a handler
    // the long name costs one beep, while the Cyrillic one goes in, as it makes nine characters in
    // all.
    dlg.Edit(kLine).SetPath("/opt/");
    user.CopyHost("too/long/a/name");
    dlg.Edit(kLine).Paste();
    user.CopyHost(cyrillic);
    dlg.Edit(kLine).Paste();
    EXPECT_EQ(dlg.Edit(kLine).PathValue(), "/opt/" + cyrillic);
    EXPECT_EQ(user.Beeps(), beeps + 4);
    EXPECT_EQ(refused.size(), 3);
  });
}

TEST_F(ControlsTest, OnlyWhatTheUserDoesIsToldOf) {
  int told = 0;
  // One counter serves all seven controls, so a report from any of them during the setup shows up
  // in the check for zero.
  dlg.On({kLine, kNotes, kCount, kFruit, kColor, kFirst, kSecond}, [&] { ++told; });
  for (const char* fruit : {"pear", "Apple", "\xC9lder"}) dlg.List(kFruit).Add(fruit);
  dlg.Combo(kColor).Add("Red");
  dlg.Edit(kLine).SetText("a");
  dlg.Edit(kNotes).SetText("b");
  dlg.Spin(kCount).SetRange(1, 12, true);
  dlg.Spin(kCount).SetValue(12);
  dlg.List(kFruit).Select(0);
  dlg.Check(kFirst);
  Run([&](UserDialog shown) {
    EXPECT_THAT(shown.Entries(kFruit), ElementsAre("Apple", "\xC9lder", "pear"));
    // Adding an entry to a combo does not select it.
    EXPECT_EQ(dlg.Combo(kColor).Selected(), -1);
    dlg.Focus(kCount);
    dlg.Focus(kNotes);
    dlg.Control(kMore).Show();
    EXPECT_EQ(told, 0);

    shown.Pick(kFruit, "pear");
    shown.Click("Second");
    dlg.Focus(kCount);
    user.Press(ui::Key::kUp);
    // The pick, the click and the Up key make one report each; moving the focus in between makes
    // none.
    EXPECT_EQ(told, 3);
    // The result is a position in the list passed in, not a control id.
    EXPECT_EQ(dlg.CheckedIndex({kFirst, kSecond}), 1);
    // The range was set to wrap, so one step up from 12 arrives at 1.
    EXPECT_EQ(dlg.Spin(kCount).Value(), 1);
    Screenshot(dlg, "Sample grown");
  });
}

// The tabs that line up broken lines are the edit's own: the text stays as set, whatever the width.
// A held arrow steps at once and then ten times a second, by the arrow under the mouse.
TEST_F(ControlsTest, AHeldSpinArrowStepsTenTimesASecond) {
  dlg.Spin(kCount).SetRange(0, 99);
  dlg.Spin(kCount).SetValue(50);
  Run([&](UserDialog) {
    const ui::Window spin = dlg.Control(kCount);
    const ui::Rect box = spin.ClientRect();
    // The arrows are at the right edge of the box, Up in its upper half and Down in its lower
    // half.
    const ui::Point up{box.right - 4, box.Height() / 4};
    const ui::Point down{box.right - 4, box.Height() * 3 / 4};
    // The press steps once and the 1000 ms that follow bring ten more steps: 50 + 11 = 61. In the
    // same way 250 ms down gives 1 + 2, from 61 to 58.
    user.Drag(spin, up, up, 1000);
    EXPECT_EQ(dlg.Spin(kCount).Value(), 61);
    user.Drag(spin, down, down, 250);
    EXPECT_EQ(dlg.Spin(kCount).Value(), 58);
    user.Drag(spin, down, {box.left + 2, box.Height() / 2}, 500);
    EXPECT_EQ(dlg.Spin(kCount).Value(), 57) << "only the press steps off the arrows";
    // The press on the lower arrow takes 57 to 56, then 300 ms over the upper one add three.
    user.Drag(spin, down, up, 300);
    EXPECT_EQ(dlg.Spin(kCount).Value(), 59);
  });
}

TEST_F(ControlsTest, AHangingEditKeepsItsTextAsSet) {
  int told = 0;
  dlg.On(kNotes, [&] { ++told; });
  const std::string text =
      "Heading:\tmany words that cannot all stand on one line of so narrow an edit \r\n"
      "\tand a second line";
  dlg.Edit(kNotes).HangAtTab("Heading:");
  dlg.Edit(kNotes).SetText(text);
  Run([&](UserDialog shown) {
    EXPECT_EQ(shown.Text(kNotes), text);
    Screenshot(dlg, "Sample hanging");
    // Replacing a long text by a short one must leave none of the earlier line-up tabs in what is
    // read back.
    dlg.Edit(kNotes).SetText("Heading:\tshort");
    EXPECT_EQ(shown.Text(kNotes), "Heading:\tshort");
  });
  // Neither setting the text nor lining it up counts as a change made by the user.
  EXPECT_EQ(told, 0);
}

TEST_F(ControlsTest, TabFollowsTheTemplateAndADeadHandleIsEmpty) {
  // The handle is taken before the dialog runs, so that it outlives the window it refers to.
  const ui::Edit line = dlg.Edit(kLine);
  Run([&](UserDialog) {
    std::vector<int> visited;
    for (int step = 0; step < 5; ++step) {
      visited.push_back(ui::FocusedWindow().Id());
      user.Press(ui::Key::kTab);
    }
    EXPECT_THAT(visited, ElementsAre(kLine, kNotes, kCount, kColor, kFruit));
  });
  // A call on a handle whose window is gone does nothing, and reading from it gives an empty text.
  line.SetText("nobody sees this");
  EXPECT_FALSE(line);
  EXPECT_EQ(line.Text(), "");
}

TEST_F(ControlsTest, ADialogIsWideEnoughForItsCaption) {
  const auto widthWith = [&](std::string_view caption) {
    const res::DialogTemplate layout{2, caption, res::Buttons{res::Default{kOk, "OK"}}};
    const ui::Dialog shown = ui::Dialog::Create(layout);
    int width = 0;
    // The width is taken inside the script, while the dialog is on the screen. Its single small
    // button leaves the caption as the only thing that differs between the two calls.
    Expecting({[&](UserDialog) {
                width = shown.ClientRect().Width();
                user.Press(ui::Key::kEscape);
              }},
              [&] { shown.Run(); });
    return width;
  };
  const int plain = widthWith("A");
  EXPECT_GT(widthWith("A caption that is far wider than the one button below it"), plain + 200);
}

// However it is scrolled, a grid of tiles shows its rows whole, and as many as it was made for.
TEST_F(ControlsTest, AGridOfTilesShowsWholeRows) {
  constexpr int kIconSize = 24;
  const ui::Dialog grid = ui::Dialog::Create(kTilesDialog);
  const ui::List tiles = grid.List(kTiles);
  tiles.SetIconSize(kIconSize);
  // Most tiles have no name and the last two do, so the rows must stay even although some tiles
  // carry text.
  for (int n = 0; n < 75; ++n) tiles.SetEntryIcon(tiles.Add("", n), {"document-new"});
  for (const char* named : {"Star", "Moon"}) tiles.SetEntryIcon(tiles.Add(named), {"document-new"});
  Expecting({[&](UserDialog) {
              auto* view = ui::WidgetOf<QListView>(tiles);
              QScrollBar* bar = view->verticalScrollBar();
              const auto expectWholeRows = [&](const char* after) {
                const QRect shown = view->viewport()->rect();
                // Tiles of one row share their top edge, so the number of different tops is the
                // number of rows in view.
                std::set<int> rows;
                for (int n = 0; n < tiles.Count(); ++n) {
                  const QRect tile = view->visualRect(view->model()->index(n, 0));
                  if (!tile.intersects(shown)) continue;
                  // A tile that is in view at all must be in view entirely; one cut by an edge
                  // fails here.
                  EXPECT_TRUE(shown.contains(tile)) << after << ": tile " << n;
                  rows.insert(tile.top());
                }
                EXPECT_EQ(rows.size(), 2u) << after;
              };
              expectWholeRows("opening");
              tiles.Select(40);
              expectWholeRows("selecting a tile further down");
              // Lining the view up with whole rows must not push the selected tile out of sight.
              EXPECT_TRUE(
                  view->viewport()->rect().contains(view->visualRect(view->model()->index(40, 0))));
              bar->triggerAction(QAbstractSlider::SliderPageStepSub);
              expectWholeRows("a page up");
              // This asks for a position a little past half a step, which would leave the bar
              // between two rows if it were kept: with a step of 40 it is 21.
              bar->setValue(bar->singleStep() / 2 + 1);
              expectWholeRows("dragging the bar");
              bar->triggerAction(QAbstractSlider::SliderToMaximum);
              expectWholeRows("the end");
              user.Press(ui::Key::kEscape);
            }},
            [&] { grid.Run(); });
}

// However tall the dialog is made, a list of text rows, with a header or without, shows as many
// whole rows as its room holds and no part of another, at the top and scrolled to the end.
TEST_F(ControlsTest, AListInAStretchingDialogShowsWholeRows) {
  const ui::Dialog shown = ui::Dialog::Create(kRowsDialog);
  const std::vector<ui::List> lists{shown.List(kPlain), shown.List(kHeaded)};
  for (const ui::List& list : lists) {
    for (int n = 0; n < 40; ++n) list.Add("Entry " + std::to_string(n));
  }
  Expecting({[&](UserDialog) {
              auto* dialog = ui::WidgetOf<QWidget>(shown);
              // One row height serves for both lists, so the one with a header must have rows as
              // high as the plain one.
              const int pitch = lists.front().LineHeight();
              // Each height below is added to this first size, so the rounds do not build on one
              // another.
              const QSize least = dialog->size();
              const auto rowsShown = [&](const ui::List& list, const std::string& when) {
                auto* view = ui::WidgetOf<QTreeView>(list);
                const QRect seen = view->viewport()->rect();
                int rows = 0;
                for (int n = 0; n < list.Count(); ++n) {
                  const QRect row = view->visualRect(view->model()->index(n, 0));
                  if (!row.intersects(seen)) continue;
                  // The first row in view must start at the very top and each further one exactly
                  // one row height below.
                  EXPECT_EQ(row.top(), seen.top() + rows * pitch) << when << ": row " << n;
                  EXPECT_LE(row.bottom(), seen.bottom()) << when << ": row " << n;
                  ++rows;
                }
                // The view ends where its last row ends, so no empty strip is left below it
                // either.
                EXPECT_EQ(seen.height(), rows * pitch) << when;
                return rows;
              };
              // Heights on both sides of a full row are tried. With rows of 20, an extra 0, 1, 10
              // or 19 must show at least 3 rows, 20 at least 4 and 65 at least 6.
              for (const int taller : {0, 1, pitch / 2, pitch - 1, pitch, 3 * pitch + 5}) {
                dialog->resize(least + QSize(0, taller));
                // The new size reaches the lists only when the pending layout events have been
                // handled.
                QCoreApplication::processEvents();
                for (const ui::List& list : lists) {
                  const std::string when = "taller by " + std::to_string(taller);
                  list.Select(0);
                  const int rows = rowsShown(list, when);
                  EXPECT_GE(rows, 3 + taller / pitch) << when;
                  list.Select(list.Count() - 1);
                  EXPECT_EQ(rowsShown(list, when + ", at the end"), rows);
                }
              }
              user.Press(ui::Key::kEscape);
            }},
            [&] { shown.Run(); });
}

// A drop-down list too long for the screen is cut short at a whole row.
TEST_F(ControlsTest, ADropDownListCutShortByTheScreenShowsWholeRows) {
  const ui::Combo color = dlg.Combo(kColor);
  for (int n = 0; n < 60; ++n) color.Add("Colour " + std::to_string(n));
  Run([&](UserDialog) {
    auto* combo = ui::WidgetOf<QComboBox>(color);
    combo->showPopup();
    QCoreApplication::processEvents();
    const QAbstractItemView* view = combo->view();
    const QRect seen = view->viewport()->rect();
    int rows = 0;
    for (int n = 0; n < color.Count(); ++n) {
      const QRect row = view->visualRect(view->model()->index(n, 0));
      // A QRect's bottom is its last line of pixels, so these comparisons skip just the rows that
      // lie wholly outside the view.
      if (row.bottom() < seen.top() || row.top() > seen.bottom()) continue;
      EXPECT_GE(row.top(), seen.top()) << "row " << n;
      EXPECT_LE(row.bottom(), seen.bottom()) << "row " << n;
      ++rows;
    }
    EXPECT_GT(rows, 1);
    // Fewer rows than entries proves that the list really was cut short.
    EXPECT_LT(rows, color.Count());
    // The list is closed first, so that the Escape sent after the script is left for the dialog.
    combo->hidePopup();
  });
}

TEST_F(ControlsTest, AnImageSurvivesItsDib) {
  // A header of 40 bytes is followed by two rows of 8: two pixels of three bytes make 6, and each
  // row of a DIB is padded to a multiple of four.
  Bytes dib(40 + 2 * 8);
  // The header fields are its own size, a width and height of 2, one plane and 24 bits for a
  // pixel.
  PutLong(dib, 0, 40);
  PutLong(dib, 4, 2);
  PutLong(dib, 8, 2);
  PutWord(dib, 12, 1);
  PutWord(dib, 14, 24);
  // One byte that differs from the rest shows whether pixels or rows change places on the way.
  dib[40] = 0xFF;
  const Bytes again = ui::Image::FromDib(dib).ToDib();
  ASSERT_EQ(again.size(), dib.size());
  // The comparison starts behind the header, whose other fields may come back different.
  EXPECT_TRUE(std::equal(dib.begin() + 40, dib.end(), again.begin() + 40));
  // Bytes that are no DIB give an empty image.
  EXPECT_FALSE(ui::Image::FromDib(AsBytes("no picture")));
}

}  // namespace
}  // namespace vantrell
