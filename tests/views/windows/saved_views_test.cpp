#include "engine/files/data_file.h"
#include "engine/schema/class_table.h"
#include "engine/settings/ini_files.h"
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

}  // namespace
}  // namespace vantrell
