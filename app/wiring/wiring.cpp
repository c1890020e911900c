#include "app/wiring/wiring.h"

#include "engine/hooks.h"
#include "exchange/impexp/template_upkeep.h"
#include "shell/child_windows.h"
#include "shell/status_bar.h"
#include "shell/tags.h"

namespace vantrell {
namespace {

// In this order: the child windows, the DDE cursors, the bars, the tags and last the agents.
void DeliverBroadcast(const PimMsg& message) {
  SendToChildren(message);
  PIMSTATUSAREAWNDPROC(message);
  UpdateTags(message);
}

}  // namespace

void WireProgram() {
  engineHooks.broadcast = DeliverBroadcast;
  WireShell();
  WireSchema();
  HookImpTplUpkeep();
}

void StartServices() {}

void StopServices() {}

void BeforeSchemaLoads() {}

void AfterDatabaseOpened() {}

void BeforeDatabaseCloses() {}

void OnClockCheck() {}

}  // namespace vantrell
