#include "engine/files/data_file.h"
#include "engine/schema/class_table.h"
#include "engine/settings/ini_files.h"
#include "resources/commands.h"
#include "resources/pictures/views.h"
#include "shell/main_window.h"
#include "tests/support/file_faults.h"
#include "tests/views/windows/view_test.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using namespace testing;
using namespace res::name_view;
using ui::Role;
using ui::SystemColor;

class SavedViewsTest : public ViewTest {
 protected:
  ViewNum AddView(const std::string& name, uint16_t flags) {
    ViewRec view = ReadSavedView(FindViewByName("People Default")).value();
    view.name = view.iconLabel = name;
    view.flags = flags;
    return AddViewRec(view);
  }

  static ui::Pane Bar() { return PimMainWnd.SideBar(); }
};

TEST_F(SavedViewsTest, AViewOnTheMenuTheBarAndAtStartSurvivesARestart) {
  ASSERT_TRUE(os::ReplaceFile(DataDir / "Star.ICO", {}));
  Open(ViewType::kBook, people);
  user.Menu("Options", "Auto Start");
  user.Menu("Options", "Print Title...", [](UserDialog dlg) {
    dlg.Type(res::print_title::kTitle, "Everyone  ");
    dlg.Click("OK");
  });
  user.Menu("Options", "Name/Location...", [&](UserDialog dlg) {
    dlg.Click("Save", InfoBox(337));
    dlg.Type(kIconLabel, "Friends");
    dlg.Pick(kIcons, "Star");
    dlg.Check(kOnBar);
    dlg.Check(kOnMenu);
    SavesAs("R&D")(dlg);
  });
  EXPECT_EQ(user.StatusText(), "View 'R&D' saved.");

  Restart();
  EXPECT_THAT(WindowTitles(), ElementsAre("Book (R&D)"));
  EXPECT_EQ(ActiveChild()->view.printTitle, "Everyone");
  EXPECT_EQ(ActiveChild()->view.iconFile, "Star");
  user.Menu("Views", user.MenuItems("Views").back());
  user.Click(Bar(), user.Find(Bar(), "Friends"));
  EXPECT_THAT(WindowTitles(), SizeIs(3));
}

TEST_F(SavedViewsTest, SaveAsCopiesOrReplacesAndNameLocationStoresNoLayout) {
  user.Menu("Views", "Open View...",
            [](UserDialog dlg) { dlg.DoubleClick(res::view_list::kViews, "People Default"); });
  user.Menu("Views", "Save View As...", SavesAs("Copy"));
  EXPECT_EQ(CountViews(), 3);
  user.Menu("Views", "Save View As...", SavesAs("People Default", Box("Replace", "Yes")));
  EXPECT_EQ(CountViews(), 3);

  user.Click(Pane(), At("City"));
  user.Menu("Options", "Name/Location...", SavesAs("By city"));
  EXPECT_EQ(ReadSavedView(FindViewByName("By city"))->sortKeys[0].field, kNameFld);
  EXPECT_EQ(ActiveChild()->changed, kChangedSortOrder);
  user.Menu("Views", "Save View...");
  EXPECT_EQ(ReadSavedView(FindViewByName("By city"))->sortKeys[0].field, 3);
}

TEST_F(SavedViewsTest, ARefusedSaveDoesNotCostTheViewItWouldReplace) {
  for (int n = 0; n < kMaxMenuViews; ++n) AddView("V" + std::to_string(n), kViewOnMenu);
  Open(ViewType::kReport, people);
  user.Menu("Options", "Name/Location...", [&](UserDialog dlg) {
    dlg.Check(kOnMenu);
    SavesAs("Firms Default", Box("Replace", "Yes"), InfoBox(326))(dlg);
    SavesAs("V3", Box("Replace", "Yes"))(dlg);
  });
  EXPECT_NE(FindViewByName("Firms Default"), kNone);
  EXPECT_THAT(ViewMenuList(), Contains(ActiveChild()->viewSlot));
}

// The question on closing names the category; the title only says that the view is new.
TEST_F(SavedViewsTest, AnUnsavedViewIsANewViewUntilItIsSaved) {
  Open(ViewType::kReport, people);
  Open(ViewType::kReport, firms);
  Open(ViewType::kReport, people);
  EXPECT_THAT(WindowTitles(),
              ElementsAre("Report (New View):1", "Report (New View):2", "Report (New View):3"));
  Expecting({Box("Save new view 'New Report (People)'?", "No")},
            [] { RequestCloseChild(*ActiveChild()); });
  EXPECT_THAT(WindowTitles(), ElementsAre("Report (New View):1", "Report (New View):2"));
  Expecting({Box("Save new view 'New Report (Firms)'?", "No")},
            [] { RequestCloseChild(*ActiveChild()); });
  EXPECT_THAT(WindowTitles(), ElementsAre("Report (New View)"));

  Open(ViewType::kBook, people);
  user.Press(ui::Key::kF10, ui::kCtrl);
  EXPECT_EQ(PimMainWnd.Text(), "Vantrell - Book (New View)");
  user.Menu("Views", "Save View As...", SavesAs("Everyone"));
  EXPECT_EQ(PimMainWnd.Text(), "Vantrell - Book (Everyone)");
  EXPECT_THAT(WindowTitles(), ElementsAre("Report (New View)", "Book (Everyone)"));
}

TEST_F(SavedViewsTest, ClosingAsksAndStaysOpenUnlessTheViewWasSaved) {
  const auto close = [] { RequestCloseChild(*ActiveChild()); };
  Open(ViewType::kReport, people);
  Expecting({Box("Save new view 'New Report (People)'?", "Cancel")}, close);
  {
    const FullDisk full;
    Expecting({Box("Save new view", "Yes"), SavesAs("All"), InfoBox(600)}, close);
  }
  ASSERT_THAT(WindowTitles(), SizeIs(1));
  Expecting({Box("Save new view", "Yes"), SavesAs("All")}, close);
  EXPECT_THAT(WindowTitles(), IsEmpty());
  OpenView(FindViewByName("All"));
  Expecting({}, close);

  ASSERT_TRUE(DataIni("ViewOpts").SetInt("ViewAction", 1));
  Open(ViewType::kReport, people);
  {
    const FullDisk full;
    Expecting({SavesAs("Saved"), InfoBox(600)}, close);
  }
  ASSERT_THAT(WindowTitles(), SizeIs(1));
  Expecting({SavesAs("Saved")}, close);
  EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(SavedViewsTest, DeletingTheLastViewOffersTheCategoryButNeedsItsPassword) {
  ClassEntry locked = GetClassEntry(people);
  locked.flags |= kClassLocked;
  ASSERT_TRUE(WriteClassEntry(people, locked));
  OpenView(FindViewByName("People Default"));
  user.Menu("Views", "Delete View...", [&](UserDialog dlg) {
    dlg.Pick(res::view_list::kViews, "People Default");
    dlg.Click("Delete", Box("the View 'People Default'", "Yes"), Box("last view", "Yes"),
              Clicks("Cancel"));
    dlg.Click("Delete", Box("the View 'Firms Default'", "Yes"), Box("last view", "Yes"));
    dlg.Click("Delete", InfoBox(500));
    dlg.Click("Cancel");
  });
  EXPECT_THAT(WindowTitles(), IsEmpty());
  EXPECT_THAT(ListClasses(), ElementsAre(people));
}

// The first click opens the view; the second of a double click only beeps, so that no second
// window opens behind the first.
TEST_F(SavedViewsTest, ADoubleClickOnTheBarOpensTheViewOnce) {
  AddView("Friends", kViewOnBar);
  user.DoubleClick(Bar(), user.Find(Bar(), "Friends"));
  EXPECT_THAT(WindowTitles(), ElementsAre(HasSubstr("(Friends)")));
}

// With the mouse resting on a cell, a menu opened over the bar takes the mouse; the bar leaves the
// status bar to the menu's help, and takes it up again once the mouse moves on it.
TEST_F(SavedViewsTest, AMenuOpenedOverTheBarKeepsItsOwnHelp) {
  AddView("Friends", kViewOnBar);
  const ui::Point cell = user.Find(Bar(), "Friends");
  user.Hover(Bar(), cell);
  EXPECT_EQ(user.StatusText(), "Opens the Friends view.");
  user.Press(ui::CharKey('F'), ui::kAlt);
  user.MouseTakenByMenu(Bar(), cell);
  EXPECT_EQ(user.StatusText(), kCmdOpenDatabase.help);
  user.Press(ui::Key::kEscape);
  user.Press(ui::Key::kEscape);
  user.Hover(Bar(), cell + ui::Point{1, 0});
  EXPECT_EQ(user.StatusText(), "Opens the Friends view.");
}

// A cell is drawn sunken while the button is down on it and raised again as it comes up, though
// nothing else on the bar changes: its left edge is lit only while it is up.
TEST_F(SavedViewsTest, ACellComesBackUpAfterAClick) {
  AddView("Friends", kViewOnBar);
  const ui::Point label = user.Find(Bar(), "Friends");
  const ui::Point leftEdge{1, label.y};
  EXPECT_EQ(user.ShownColorAt(Bar(), leftEdge), SystemColor(Role::kLight));
  const int held = 50;  // Long enough for the pressed cell to be shown.
  user.Drag(Bar(), label, label, held);
  EXPECT_THAT(WindowTitles(), SizeIs(1));
  EXPECT_EQ(user.ShownColorAt(Bar(), leftEdge), SystemColor(Role::kLight));
}

// A menu opened from the keyboard while the button is down on a cell takes the mouse, and the
// button comes up over the menu: the bar never hears it, and draws the cell raised again once the
// mouse comes back with no button held, opening nothing.
TEST_F(SavedViewsTest, ACellComesBackUpWhenAMenuTookTheMouse) {
  AddView("Friends", kViewOnBar);
  const ui::Point label = user.Find(Bar(), "Friends");
  const ui::Point leftEdge{1, label.y};
  user.HoldButton(Bar(), label);
  EXPECT_NE(user.ShownColorAt(Bar(), leftEdge), SystemColor(Role::kLight));
  user.Press(ui::CharKey('F'), ui::kAlt);
  user.ReleaseOverMenu();
  user.Press(ui::Key::kEscape);
  user.Press(ui::Key::kEscape);
  user.Hover(Bar(), label + ui::Point{1, 0});
  EXPECT_EQ(user.ShownColorAt(Bar(), leftEdge), SystemColor(Role::kLight));
  EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(SavedViewsTest, TheBarScrollsHighlightsAndFollowsItsPreferences) {
  for (int n = 10; n < 10 + kMaxBarViews; ++n) AddView("View " + std::to_string(n), kViewOnBar);
  const ViewNum second = ViewBarList()[1];
  SetViewHighlight(second, true);
  Screenshot(PimMainWnd, "view-bar");
  user.Click(Bar(), {Bar().ClientRect().right - 8, 8});
  EXPECT_EQ(user.PaintedTexts(Bar()).front(), "View 11");
  user.Drag(Bar(), user.Find(Bar(), "View 11"), user.Find(Bar(), "View 12"));
  EXPECT_FALSE(FindViewDirEntry(second)->highlighted);
  EXPECT_THAT(WindowTitles(), IsEmpty());

  user.Menu("Tools", "Preferences > View Bar...", [](UserDialog dlg) {
    using namespace res::view_bar_prefs;
    dlg.Click(kHidden);
    dlg.Type(kIconDir, "/no/such/place");
    dlg.Click("OK", InfoBox(512));
    dlg.Type(kIconDir, "/");
    dlg.Click("OK");
  });
  Restart();
  EXPECT_FALSE(Bar().IsShown());
  for (const ui::Icon icon : kViewIcons) EXPECT_TRUE(ui::HasIcon(icon)) << icon.name;
}

// A cell is as wide as the widest label or the icon, and as high as the icon and the labels'
// 8-point font; each is framed as a button: a black outline without its corner pixels, a lit top
// and left, a shadow two pixels wide along the bottom and the right. A highlighted cell is filled
// red first, over its rectangle without its right column and bottom row.
TEST_F(SavedViewsTest, BarCellsAreSizedByTheirIconAndLabelsAndFramedAsButtons) {
  AddView("Friends", kViewOnBar);
  AddView("Colleagues", kViewOnBar);
  SetViewHighlight(ViewBarList()[1], true);
  const ui::Color red{255, 0, 0};
  const ui::Font font{.size = 80};
  const int em = (font.size * ui::kScreenDpi + 360) / 720;  // Points to pixels, rounded.
  const int icon = 32;
  const int widest = std::max(
      {icon, ui::ScreenTextWidth("Friends", font), ui::ScreenTextWidth("Colleagues", font)});
  struct Cells {
    bool labels;
    int width, height;
  };
  for (const Cells cells :
       {Cells{true, widest + 8, icon + em + 8}, Cells{false, icon + 9, icon + 6}}) {
    SCOPED_TRACE(cells.labels);
    if (!cells.labels) {
      user.Menu("Tools", "Preferences > View Bar...", [](UserDialog dlg) {
        dlg.Click(res::view_bar_prefs::kIconsOnly);
        dlg.Click("OK");
      });
    }
    const int w = cells.width;
    const int h = cells.height;
    ASSERT_EQ(Bar().ClientRect().Width(), w);
    const std::vector<PaintedText> labels = user.Painted(Bar());
    std::vector<ui::Rect> icons;
    for (const ui::DrawnShape& shape : user.PaintedShapes(Bar())) {
      if (shape.kind == ui::DrawnShape::kIcon) icons.push_back(shape.box);
    }
    ASSERT_EQ(icons.size(), 2);
    ASSERT_EQ(labels.size(), cells.labels ? 2 : 0);
    for (const int cell : {0, 1}) {
      const int top = cell * h;
      const int bottom = top + h - 1;
      EXPECT_EQ(icons[cell], ui::Rect::At((w - icon) / 2, top + 3, icon, icon));
      if (cells.labels) {
        const std::string& label = labels[cell].text;
        EXPECT_EQ(label, cell == 0 ? "Colleagues" : "Friends");
        EXPECT_EQ(labels[cell].font, font);
        EXPECT_EQ(labels[cell].box.left,
                  std::max((w - ui::ScreenTextWidth(label, font) - 2) / 2, 0));
        EXPECT_EQ(labels[cell].box.top, top + icon + 3);
      }
      const ui::Color fill = cell == 1 ? red : SystemColor(Role::kFace);
      const std::vector<std::pair<ui::Point, ui::Color>> pixels{
          {{0, top}, fill},
          {{2, top + 2}, fill},
          {{w - 5, bottom - 3}, fill},
          {{w - 2, top}, SystemColor(Role::kFace)},
          {{0, bottom}, SystemColor(Role::kFace)},
          {{w - 2, bottom}, SystemColor(Role::kFace)},
          {{1, top}, ui::kBlack},
          {{0, top + 1}, ui::kBlack},
          {{w - 2, bottom - 1}, ui::kBlack},
          {{w - 3, bottom}, ui::kBlack},
          {{1, top + 1}, SystemColor(Role::kLight)},
          {{1, top + h / 2}, SystemColor(Role::kLight)},
          {{w / 2, bottom - 1}, SystemColor(Role::kShadow)},
          {{w / 2, bottom - 2}, SystemColor(Role::kShadow)},
          {{w - 3, top + 2}, SystemColor(Role::kShadow)},
          {{w - 4, top + 2}, SystemColor(Role::kShadow)},
          {{w - 1, top + 2}, SystemColor(Role::kWindowFrame)},
      };
      for (const auto& [at, color] : pixels) {
        EXPECT_EQ(user.ColorAt(Bar(), at), color) << "at " << at.x << ", " << at.y;
      }
    }
  }
}

}  // namespace
}  // namespace vantrell
