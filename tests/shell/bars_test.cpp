// The three bars of the main window, measured by what they paint.
#include "engine/settings/font_table.h"
#include "engine/settings/prefs.h"
#include "platform/os/code_page.h"
#include "resources/commands.h"
#include "resources/dialogs/shell.h"
#include "shell/command_bar.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"
#include "tests/driver/app_test.h"
#include "tests/support/shortened_texts.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

using BarsTest = AppTest;

// A button's outline has no corner pixels; inside it, a lit top and left, and a shadow two pixels
// wide along the bottom and the right.
void ExpectButtonFace(User& user, const ui::Window& bar, const ui::Rect& button) {
  const auto [left, top, right, bottom] = button;
  const ui::Color face = SystemColor(Role::kFace);
  const ui::Color shadow = SystemColor(Role::kShadow);
  const ui::Color light = SystemColor(Role::kLight);
  const std::vector<std::pair<ui::Point, ui::Color>> pixels{
      {{left, top}, face},
      {{right, bottom}, face},
      {{left + 1, top}, ui::kBlack},
      {{left, top + 1}, ui::kBlack},
      {{right, bottom - 1}, ui::kBlack},
      {{right - 1, bottom}, ui::kBlack},
      {{left + 1, top + 1}, light},
      {{left + 1, bottom - 2}, light},
      {{left + 2, bottom - 2}, shadow},
      {{left + 2, bottom - 1}, shadow},
      {{right - 1, top + 2}, shadow},
      {{right - 2, top + 2}, shadow},
      {{right - 3, top + 2}, face},
  };
  for (const auto& [at, color] : pixels) {
    EXPECT_EQ(user.ColorAt(bar, at), color)
        << "at " << at.x << ", " << at.y << " of the button at " << left << ", " << top;
  }
}

// Nine buttons at half pitches, a pitch being a button and one pixel; a small bar and small
// buttons on a screen narrower than 850 pixels, however much of it a desktop panel keeps.
TEST_F(BarsTest, CommandBarButtonsStandAtHalfPitchesInTheLayoutOfTheScreen) {
  struct Layout {
    int screenWidth, barHeight, top, height, width;
    int panel = 0;
  };
  const std::pair<int, int> buttons[] = {
      {1, kCmdPrint},           {4, kCmdLayout},      {6, kCmdSortOrder},
      {8, kCmdMultipleFilters}, {11, kCmdAddAnyItem}, {13, kCmdAddItem},
      {15, kCmdDeleteItem},     {18, kCmdDialPhone},  {20, kCmdCreateLetter}};
  for (const Layout layout :
       {Layout{1024, 33, 3, 25, 33}, Layout{849, 23, 2, 17, 21}, Layout{850, 33, 3, 25, 33, 64}}) {
    SCOPED_TRACE(layout.screenWidth);
    user.UseScreen({layout.screenWidth, 768}, layout.panel);
    Restart();
    const ui::Pane bar = PimMainWnd.CommandBar();
    ASSERT_EQ(bar.ClientRect().Height(), layout.barHeight);
    const int beside = bar.ClientRect().right - 4;
    EXPECT_EQ(user.ColorAt(bar, {beside, 0}), SystemColor(Role::kLight));
    EXPECT_EQ(user.ColorAt(bar, {beside, layout.barHeight - 2}), SystemColor(Role::kShadow));
    EXPECT_EQ(user.ColorAt(bar, {beside, layout.barHeight - 1}), SystemColor(Role::kWindowFrame));
    EXPECT_TRUE(std::ranges::none_of(user.PaintedShapes(bar), [](const ui::DrawnShape& shape) {
      return shape.kind == ui::DrawnShape::kGradient || shape.kind == ui::DrawnShape::kRounded;
    }));

    for (const auto& [position, command] : buttons) {
      const int left = (layout.width + 1) * position / 2;
      const ui::Rect button{left, layout.top, left + layout.width, layout.top + layout.height};
      ExpectButtonFace(user, bar, button);
      // Let go beside it, a button gives nothing: no box says that a window is wanted.
      user.Drag(bar, button.Center(), {beside, button.Center().y});
    }
  }
}

// Five panes in sunken frames, spaced in characters of the bold 8-point interface font, below the
// bar's top edge; in help mode one text alone.
TEST_F(BarsTest, StatusPanesStandInCharactersOfTheBarFont) {
  const ui::Font font = MakeLogFont(kBoldUiFont);
  const int c = ui::ScreenMetrics(font).averageWidth;
  const int line = ui::ScreenMetrics(font).lineHeight;
  const ui::Pane bar = PimMainWnd.StatusBar();
  ASSERT_EQ(bar.ClientRect().Height(), line + 7);
  constexpr int kEdge = 1;  // The bar's top edge, above its own pixels.
  EXPECT_EQ(user.ColorAt(bar, {c / 2, 0}), SystemColor(Role::kWindowFrame));
  EXPECT_EQ(user.ColorAt(bar, {c / 2, kEdge}), SystemColor(Role::kLight));

  SetStatusMsg("Saved.");
  ShowAgentBusy();
  SetStatusViewText("3 items");
  struct Pane {
    int start, width;
    std::string text;
    bool centred;
  };
  const Pane panes[] = {{1, 46, "Saved.", false},
                        {48, 12, "3/11/26", true},
                        {61, 12, "10:30AM", true},
                        {74, 7, "Agent", true},
                        {82, 22, "3 items", false}};
  const std::vector<PaintedText> painted = user.Painted(bar);
  ASSERT_EQ(painted.size(), std::size(panes));
  for (size_t n = 0; n < std::size(panes); ++n) {
    const Pane& pane = panes[n];
    SCOPED_TRACE(pane.text);
    const int left = pane.start * c;
    const int right = left + pane.width * c;
    const int top = kEdge + 2;
    const int bottom = kEdge + line + 4;
    EXPECT_EQ(painted[n].text, pane.text);
    EXPECT_EQ(painted[n].font, font);
    EXPECT_EQ(painted[n].box.top, kEdge + 3);
    if (pane.centred) {
      EXPECT_NEAR(painted[n].box.Center().x, (left + 1 + right - 1) / 2, 1);
    } else {
      EXPECT_EQ(painted[n].box.left, left + c);
    }
    for (const ui::Point at : {ui::Point{left, top}, {left, bottom}, {right - 1, top}}) {
      EXPECT_EQ(user.ColorAt(bar, at), SystemColor(Role::kShadow)) << at.x << ", " << at.y;
    }
    for (const ui::Point at : {ui::Point{right, top}, {right, bottom}, {left + 1, bottom}}) {
      EXPECT_EQ(user.ColorAt(bar, at), SystemColor(Role::kLight)) << at.x << ", " << at.y;
    }
    EXPECT_EQ(user.ColorAt(bar, {left + 1, top + 1}), SystemColor(Role::kFace));
  }
  EXPECT_EQ(user.StatusText(4), "3 items");

  user.Press(ui::Key::kF1, ui::kShift);
  const std::vector<PaintedText> help = user.Painted(bar);
  ASSERT_EQ(help.size(), 1);
  EXPECT_EQ(help[0].box.left, c);
  EXPECT_EQ(help[0].box.top, kEdge + 3);
  EXPECT_EQ(user.ColorAt(bar, {48 * c, kEdge + 2}), SystemColor(Role::kFace));
}

// A message that names a file in any script is cut to 80 characters, each character of a name
// that our set cannot spell counting as one and its run never cut into; the history keeps it so,
// and so does the view's pane.
TEST_F(BarsTest, StatusTextsAreCutToEightyCharactersOfAnyScript) {
  const std::vector<ShortenedText> texts = ShortenedTexts();
  for (const ShortenedText& text : texts) {
    SCOPED_TRACE(text.script + ": " + text.whole);
    SetStatusMsg(os::CarryHostText(text.whole));
    EXPECT_EQ(os::AnsiToUtf8(user.StatusText()), text.in80Characters);
    SetStatusViewText(os::CarryHostText(text.whole));
    EXPECT_EQ(os::AnsiToUtf8(user.StatusText(4)), text.in80Characters);
  }
  user.Menu("Tools", "Status History...", [&](UserDialog dlg) {
    const std::vector<std::string> entries = dlg.Entries(res::status_log::kHistory);
    ASSERT_EQ(entries.size(), texts.size());
    for (size_t n = 0; n < texts.size(); ++n) {
      // The list reads back in our set, where a character beyond it stands as "?".
      EXPECT_EQ(entries[n], "3/11/26\t10:30AM\t" + os::Utf8ToAnsi(texts[n].in80Characters).text)
          << texts[n].whole;
    }
    dlg.Click("OK");
  });
}

// The highlighted item of a menu opened from the keyboard tells what it does.
TEST_F(BarsTest, AMenuItemReachedByKeysShowsItsHelp) {
  user.Press(ui::CharKey('F'), ui::kAlt);
  user.Press(ui::Key::kDown);
  user.Press(ui::Key::kDown);
  EXPECT_EQ(user.StatusText(), kCmdImport.help);
  user.Press(ui::Key::kDown);
  user.Press(ui::Key::kRight);
  EXPECT_EQ(user.StatusText(), kCmdExportByCategory.help);  // By View needs a view.
  user.Press(ui::Key::kLeft);
  EXPECT_EQ(user.StatusText(), kMenuExport.help);  // Its submenu closed, the item stays lit.
  user.Press(ui::Key::kEscape);
  user.Press(ui::Key::kEscape);
  EXPECT_EQ(user.StatusText(), "");
}

// While the menu bar holds the keys, its current title is lit as while its menu is open, also
// once Esc has closed the menu. A second Esc gives the keys back, and the light goes out.
TEST_F(BarsTest, TheMenuBarShowsThatItHoldsTheKeys) {
  EXPECT_EQ(user.LitMenuTitle(), "");
  user.Press(ui::CharKey('F'), ui::kAlt);
  EXPECT_EQ(user.LitMenuTitle(), "File");
  user.Press(ui::Key::kEscape);
  EXPECT_EQ(user.LitMenuTitle(), "File");
  user.Press(ui::Key::kRight);
  EXPECT_EQ(user.LitMenuTitle(), "Edit");
  user.Press(ui::Key::kEscape);
  EXPECT_EQ(user.LitMenuTitle(), "");
}

// Without an item window to take it, a letter that names no menu beeps, and the bar keeps the keys.
TEST_F(BarsTest, TheMenuBarKeepsTheKeysForALetterThatNamesNoMenu) {
  user.Press(ui::CharKey('F'), ui::kAlt);
  user.Press(ui::Key::kEscape);
  const int beeps = user.Beeps();
  user.Press(ui::CharKey('X'));
  EXPECT_EQ(user.Beeps(), beeps + 1);
  EXPECT_EQ(user.LitMenuTitle(), "File");
  user.Press(ui::Key::kEscape);
  EXPECT_EQ(user.LitMenuTitle(), "");
}

// In an open menu, or a submenu of it, a letter that names none of its items beeps and leaves it
// open, though it may name another menu of the bar; a letter of one of its items still chooses it.
TEST_F(BarsTest, AnOpenMenuBeepsForALetterThatNamesNoneOfItsItems) {
  const struct {
    bool inExport;  // In File's submenu, which its letter opens.
    char typed;
  } cases[]{
      {false, 'V'},  // Views
      {false, 'Q'},  // no menu
      {false, '-'},
      {true, 'A'},  // Agents
  };
  for (const auto& [inExport, typed] : cases) {
    SCOPED_TRACE(testing::Message() << (inExport ? "Export " : "File ") << typed);
    user.Press(ui::CharKey('F'), ui::kAlt);
    if (inExport) user.Press(ui::CharKey('E'));
    const std::string lit = user.StatusText();
    EXPECT_EQ(lit, inExport ? kCmdExportByCategory.help : kCmdOpenDatabase.help);
    const int beeps = user.Beeps();
    user.Press(ui::CharKey(typed));
    EXPECT_EQ(user.Beeps(), beeps + 1);
    EXPECT_TRUE(ui::MenuIsOpen());
    EXPECT_EQ(user.LitMenuTitle(), "File");
    EXPECT_EQ(user.StatusText(), lit);
    if (inExport) user.Press(ui::Key::kEscape);
    user.Press(ui::CharKey('O'), 0, [](UserDialog dlg) { dlg.Click("Cancel"); });
    EXPECT_FALSE(ui::MenuIsOpen());
    EXPECT_EQ(user.Beeps(), beeps + 1);
  }
}

// With the mouse resting on a button, a menu opened over it takes the mouse; the bar leaves the
// status bar to the menu's help, and takes it up again once the mouse moves on it.
TEST_F(BarsTest, AMenuOpenedOverTheCommandBarKeepsItsOwnHelp) {
  const ui::Pane bar = PimMainWnd.CommandBar();
  const ui::Point letter = FindCmdBarButton(kCmdCreateLetter).Center();
  user.Hover(bar, letter);
  EXPECT_EQ(user.StatusText(), kCmdCreateLetter.help);
  user.Press(ui::CharKey('F'), ui::kAlt);
  user.MouseTakenByMenu(bar, letter);
  EXPECT_EQ(user.StatusText(), kCmdOpenDatabase.help);
  user.Press(ui::Key::kEscape);
  user.Press(ui::Key::kEscape);
  EXPECT_EQ(user.StatusText(), "");
  user.Hover(bar, letter + ui::Point{1, 0});
  EXPECT_EQ(user.StatusText(), kCmdCreateLetter.help);
}

}  // namespace
}  // namespace vantrell
