#include "app/wiring/wiring.h"
#include "engine/files/data_file.h"

#include "agents/engine/rule_engine.h"
#include "agents/store/rule_store.h"
#include "engine/hooks.h"
#include "engine/values/date.h"
#include "exchange/dde/conversations/server.h"
#include "exchange/impexp/template_upkeep.h"
#include "platform/ui/application.h"
#include "print/letters/letter_commands.h"
#include "resources/messages/common.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/status_bar.h"
#include "shell/tags.h"
#include "views/store/view_directory.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

// In this order: the child windows, the DDE cursors, the letter's context, the status bar, the
// tags and last the agents.
void DeliverBroadcast(const PimMsg& message) {
  SendToChildren(message);
  DdeSyncViewCursors(message);
  FollowLtrContext(message);
  PIMSTATUSAREAWNDPROC(message);
  UpdateTags(message);
  DispatchRuleEvent(message);
}

}  // namespace

void WireProgram() {
  engineHooks.broadcast = DeliverBroadcast;
  WireShell();
  WireSchema();
  HookImpTplUpkeep();
  WireViews();
  WireDde();
  WireDetail();
  WirePrint();
  WireLetters();
  WireAgents();
}

void StartServices() {
  ui::Post(PimMainWnd, StartDdeServer);  // The first window does not wait for the bus.
}

void StopServices() {
  DdeEndAllConvs();
}

void AfterDatabaseOpened() {
  if (!LoadViewDirectory()) ShowPimMsg(kMsgCannotReadFile, os::PathText(DataFilePath(kViewFile)));
  ui::Post(PimMainWnd, OpenAutoStartViews);
}

void BeforeDatabaseCloses() {
  DdeInvalidateViewCursors();
  LtrContext = {};
  UnloadRules();
}

void OnClockCheck() {
  CheckRuleTimes(Today);
}

}  // namespace vantrell
