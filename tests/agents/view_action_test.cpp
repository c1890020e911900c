/*
 * Fires agents that mark, open and create views or write to the status bar, then checks the view
 * directory, the open windows and the status text.
 */
#include "shell/child_windows.h"
#include "tests/agents/action_test.h"
#include "views/store/default_view.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

class ViewActionTest : public ActionTest {
 protected:
  ViewNum SaveView(const std::string& name) {
    ViewRec view = std::get<ViewRec>(MakeDefaultViewRec(ViewType::kReport, {.category = people}));
    view.name = name;
    view.flags |= kViewOnBar;
    return AddViewRec(view);
  }
};

TEST_F(ViewActionTest, OpensViewsAndMarksTheirIcons) {
  const ViewNum everyone = SaveView("Everyone");
  ActRec alert = Action(IconModificationAct{.alert = true}, ActSource::kNoSource);
  alert.view = everyone;
  ActRec open = Action(OpenViewAct{}, ActSource::kNoSource);
  open.view = everyone;
  Rule rule = NewRule(
      {alert, open, Action(NewViewAct{.kind = NewViewAct::Kind::kBook}, ActSource::kCondition1)});
  // Condition 1 finds the items of firms. The new book takes them as its source, hence its
  // category below.
  FindAll(rule, firms);
  const int agent = Add(rule);

  Fire(agent);
  EXPECT_TRUE(FindViewDirEntry(everyone)->highlighted);
  const std::vector<ChildSlot*> windows = OpenChildren();
  // The windows are indexed next, so a wrong count has to end the test here.
  ASSERT_EQ(windows.size(), 2);
  EXPECT_EQ(windows[0]->viewSlot, everyone);
  EXPECT_EQ(windows[1]->kind, ChildKind::kBook);
  EXPECT_EQ(windows[1]->Category(), firms);

  std::get<IconModificationAct>(rule.record.actions[0].data).alert = false;
  // The two actions that open windows are blanked, so the second firing only takes the mark off.
  rule.record.actions[1] = rule.record.actions[2] = {};
  ASSERT_TRUE(UpdateRule(agent, rule).ok());
  Fire(agent);
  EXPECT_FALSE(FindViewDirEntry(everyone)->highlighted);
}

TEST_F(ViewActionTest, ShowsAStatusMessageCutToItsRoom) {
  Rule rule = NewRule({});
  const std::string message = "Call (%Name%) about " + std::string(70, 'x');
  rule.record.actions[0] = Action(StatusBarMessageAct{.message = Str(rule, message)});
  Fire(Add(rule), {people, baker});
  // The name is filled in before the cut: "Call Baker, Ann about " takes 22 of the 80 characters,
  // which leaves 58 of the 70 x's.
  EXPECT_EQ(user.StatusText(), "Call Baker, Ann about " + std::string(80 - 22, 'x'));
}

}  // namespace
}  // namespace vantrell
