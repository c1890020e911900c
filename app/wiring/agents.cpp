/*
 * Connects the agents to the hook tables of the engine, view store, forms, shell, views and DDE. A
 * deletion arrives through a hook and leaves as one PurgeRuleRefs call, whose kind tells what is
 * gone and so which of the other members are filled. The remaining hooks point straight at agent
 * functions.
 */
#include "agents/engine/rule_engine.h"
#include "agents/store/rule_store.h"
#include "app/wiring/wiring.h"
#include "engine/hooks.h"
#include "exchange/dde/topics/hooks.h"
#include "schema/forms/form_file.h"
#include "shell/hooks.h"
#include "views/hooks.h"
#include "views/store/view_directory.h"
#include "views/store/view_store_hooks.h"

namespace vantrell {
namespace {

// The set holds bare item numbers, which mean something only together with their category, so both
// are passed on.
void PurgeRuleRefsOfObjSet(ClassNum category, const ObjSet& items) {
  PurgeRuleRefs({.kind = RulePurge::Kind::kItems, .category = category, .items = items});
}

}  // namespace

void WireAgents() {
  // Agents that watch saved views need the new database's views.
  engineHooks.loadRules = [] {
    // The result is dropped here: AfterDatabaseOpened loads the directory too, and shows the
    // message if that fails.
    LoadViewDirectory();
    LoadRules();
  };
  engineHooks.purgeRuleRefsOfClass = [](ClassNum category) {
    PurgeRuleRefs({.kind = RulePurge::Kind::kCategory, .category = category});
  };
  engineHooks.purgeRuleRefsOfFld = [](ClassNum category, FldNum field) {
    PurgeRuleRefs({.kind = RulePurge::Kind::kField, .category = category, .field = field});
  };
  engineHooks.purgeRuleRefsOfLink = [](LinkNum end) {
    PurgeRuleRefs({.kind = RulePurge::Kind::kConnection, .link = end});
  };
  engineHooks.purgeRuleRefsOfObjSet = PurgeRuleRefsOfObjSet;
  viewStoreHooks.purgeAgents = [](ViewNum view) {
    PurgeRuleRefs({.kind = RulePurge::Kind::kView, .view = view});
  };
  formHooks.formDeleted = [](ClassNum category, FormNum form) {
    PurgeRuleRefs({.kind = RulePurge::Kind::kForm, .category = category, .form = form});
  };
  shellHooks.ruleBarButton = RuleBarButton;
  shellHooks.ruleMenuHelp = RuleMenuHelp;
  shellHooks.enableRuleMenuItems = EnableRuleMenuItems;
  viewHooks.itemHasRuleAlarm = ItemHasRuleAlarm;
  ddeHooks.fireDdeRules = FireDdeRules;
  ddeHooks.listDdeRuleNames = ListDdeRuleNames;
}

}  // namespace vantrell
