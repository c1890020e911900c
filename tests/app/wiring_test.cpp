// Every hook that a folder leaves to the program is filled once the program has started: an empty
// hook does nothing and says nothing.
#include "detail/hooks.h"
#include "engine/hooks.h"
#include "engine/query/sort.h"
#include "exchange/dde/topics/hooks.h"
#include "schema/forms/form_file.h"
#include "schema/hooks.h"
#include "shell/hooks.h"
#include "tests/driver/app_test.h"
#include "views/hooks.h"
#include "views/store/view_store_hooks.h"

namespace vantrell {
namespace {

using WiringTest = AppTest;

#define HOOK(hook) std::pair<std::string_view, bool>(#hook, static_cast<bool>(hook))

TEST_F(WiringTest, EveryHookIsFilled) {
  const std::pair<std::string_view, bool> hooks[] = {
      HOOK(engineHooks.broadcast),
      HOOK(engineHooks.showMessage),
      HOOK(engineHooks.showStatus),
      HOOK(engineHooks.showHourglass),
      HOOK(engineHooks.addDefaultView),
      HOOK(engineHooks.delViewsOfClass),
      HOOK(engineHooks.delViewsOfFld),
      HOOK(engineHooks.dropFldFromReports),
      HOOK(engineHooks.delViewsOfLink),
      HOOK(engineHooks.delViewsOfObjSet),
      HOOK(engineHooks.delColorTplsOfClass),
      HOOK(engineHooks.delColorTplsOfFld),
      HOOK(engineHooks.delColorTplsOfLink),
      HOOK(engineHooks.dropObjSetFromColorTpls),
      HOOK(engineHooks.updateClassForms),
      HOOK(engineHooks.purgeFormQualClass),
      HOOK(engineHooks.purgeFormQualFld),
      HOOK(engineHooks.purgeFormQualLink),
      HOOK(engineHooks.purgeFormQualObjSet),
      HOOK(engineHooks.delImpTplsOfClass),
      HOOK(engineHooks.renImpTplClass),
      HOOK(engineHooks.delImpTplField),
      HOOK(engineHooks.insImpTplField),
      HOOK(engineHooks.renImpTplField),
      HOOK(engineHooks.delImpTplLink),
      HOOK(engineHooks.renImpTplLink),
      HOOK(engineHooks.delLtrTplsOfClass),
      HOOK(engineHooks.loadRules),
      HOOK(engineHooks.purgeRuleRefsOfClass),
      HOOK(engineHooks.purgeRuleRefsOfFld),
      HOOK(engineHooks.purgeRuleRefsOfLink),
      HOOK(engineHooks.purgeRuleRefsOfObjSet),
      HOOK(shellHooks.loadViewRec),
      HOOK(shellHooks.viewName),
      HOOK(shellHooks.openObjDetailWnd),
      HOOK(shellHooks.ruleBarButton),
      HOOK(shellHooks.ruleMenuHelp),
      HOOK(shellHooks.enableRuleMenuItems),
      HOOK(shellHooks.switchDatabase),
      HOOK(schemaHooks.itemWindowsStayOpen),
      HOOK(schemaHooks.makePhoneBox),
      HOOK(viewHooks.printBookView),
      HOOK(viewHooks.printReportView),
      HOOK(viewHooks.printGanttView),
      HOOK(viewHooks.printCalView),
      HOOK(viewHooks.itemHasRuleAlarm),
      HOOK(viewHooks.createLtr),
      HOOK(viewHooks.printLtrsToAll),
      HOOK(viewHooks.dialFromView),
      HOOK(viewStoreHooks.listsChanged),
      HOOK(viewStoreHooks.purgeAgents),
      HOOK(viewStoreHooks.untagView),
      HOOK(viewStoreHooks.detachWindows),
      HOOK(viewStoreHooks.forgetLetters),
      HOOK(detailHooks.ddeOpenWorkbook),
      HOOK(detailHooks.openInWordProcessor),
      HOOK(detailHooks.editQualifier),
      HOOK(detailHooks.printObjDetail),
      HOOK(detailHooks.createLtr),
      HOOK(ddeHooks.activeSource),
      HOOK(ddeHooks.letterSource),
      HOOK(ddeHooks.agentsSuspended),
      HOOK(ddeHooks.fireDdeRules),
      HOOK(ddeHooks.listDdeRuleNames),
      HOOK(formHooks.formDeleted),
      HOOK(sortHooks.runWithProgress),
  };
  for (const auto& [name, filled] : hooks) EXPECT_TRUE(filled) << name;
}

#undef HOOK

}  // namespace
}  // namespace vantrell
