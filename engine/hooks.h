// What the engine tells the rest of the program. app/ fills these; without it they do nothing.
// Each hook is named after the routine that belongs in it.
#pragma once

#include <string>

#include "engine/broadcast.h"
#include "engine/records/class_rec.h"
#include "engine/records/link_def.h"
#include "platform/os/hook.h"
#include "platform/os/program_state.h"
#include "resources/text.h"

namespace vantrell {

enum class DefaultViewResult { kAdded, kNoReport, kNoView };

struct EngineHooks {
  Hook<void(const PimMsg&)> broadcast;
  // Shows a numbered message; `argument` fills its "%s", if it has one.
  Hook<void(const Message&, const std::string& argument)> showMessage;
  Hook<void(const std::string&)> showStatus;
  Hook<void(bool on)> showHourglass;  // Calls come in pairs and may nest.

  // Views.
  Hook<DefaultViewResult(ClassNum)> addDefaultView;  // With the default report as its layout.
  Hook<void(ClassNum)> delViewsOfClass;
  Hook<void(ClassNum, FldNum)> delViewsOfFld;
  Hook<void(ClassNum, FldNum)> dropFldFromReports;
  Hook<void(LinkNum)> delViewsOfLink;                    // Called for each end.
  Hook<void(ClassNum, const ObjSet&)> delViewsOfObjSet;  // A single item comes as a set of one.

  // Colour templates.
  Hook<void(ClassNum)> delColorTplsOfClass;
  Hook<void(ClassNum, FldNum)> delColorTplsOfFld;
  Hook<void(LinkNum)> delColorTplsOfLink;  // Called for the forward end.
  Hook<void(ClassNum, const ObjSet&)> dropObjSetFromColorTpls;

  // Detail forms.
  Hook<bool(ClassNum, const FldTable&, const FldChanges&)> updateClassForms;
  Hook<void(ClassNum)> purgeFormQualClass;
  Hook<void(ClassNum, FldNum)> purgeFormQualFld;
  Hook<void(LinkNum)> purgeFormQualLink;  // Called for the forward end.
  Hook<void(ClassNum, const ObjSet&)> purgeFormQualObjSet;

  // Import, export and letter templates.
  Hook<void(const std::string& categoryName)> delImpTplsOfClass;
  Hook<void(ClassNum, const std::string& oldName, const std::string& newName)> renImpTplClass;
  Hook<void(const ClassEntry&, const FldDesc& old)> delImpTplField;
  Hook<void(const ClassEntry&, const FldTable&, FldNum)> insImpTplField;
  Hook<void(const ClassEntry&, const FldDesc& old, const FldDesc& renamed)> renImpTplField;
  Hook<void(LinkNum)> delImpTplLink;  // Called for the forward end.
  Hook<void(LinkNum, const LinkDef& old, const std::string& newName)> renImpTplLink;
  Hook<void(ClassNum)> delLtrTplsOfClass;

  // Agents.
  Hook<void()> loadRules;
  Hook<void(ClassNum)> purgeRuleRefsOfClass;
  Hook<void(ClassNum, FldNum)> purgeRuleRefsOfFld;
  Hook<void(LinkNum)> purgeRuleRefsOfLink;  // Called for the forward end.
  Hook<void(ClassNum, const ObjSet&)> purgeRuleRefsOfObjSet;
};

void DescribeHooks(auto& list, EngineHooks& hooks) {
  list("broadcast", hooks.broadcast);
  list("showMessage", hooks.showMessage);
  list("showStatus", hooks.showStatus);
  list("showHourglass", hooks.showHourglass);
  list("addDefaultView", hooks.addDefaultView);
  list("delViewsOfClass", hooks.delViewsOfClass);
  list("delViewsOfFld", hooks.delViewsOfFld);
  list("dropFldFromReports", hooks.dropFldFromReports);
  list("delViewsOfLink", hooks.delViewsOfLink);
  list("delViewsOfObjSet", hooks.delViewsOfObjSet);
  list("delColorTplsOfClass", hooks.delColorTplsOfClass);
  list("delColorTplsOfFld", hooks.delColorTplsOfFld);
  list("delColorTplsOfLink", hooks.delColorTplsOfLink);
  list("dropObjSetFromColorTpls", hooks.dropObjSetFromColorTpls);
  list("updateClassForms", hooks.updateClassForms);
  list("purgeFormQualClass", hooks.purgeFormQualClass);
  list("purgeFormQualFld", hooks.purgeFormQualFld);
  list("purgeFormQualLink", hooks.purgeFormQualLink);
  list("purgeFormQualObjSet", hooks.purgeFormQualObjSet);
  list("delImpTplsOfClass", hooks.delImpTplsOfClass);
  list("renImpTplClass", hooks.renImpTplClass);
  list("delImpTplField", hooks.delImpTplField);
  list("insImpTplField", hooks.insImpTplField);
  list("renImpTplField", hooks.renImpTplField);
  list("delImpTplLink", hooks.delImpTplLink);
  list("renImpTplLink", hooks.renImpTplLink);
  list("delLtrTplsOfClass", hooks.delLtrTplsOfClass);
  list("loadRules", hooks.loadRules);
  list("purgeRuleRefsOfClass", hooks.purgeRuleRefsOfClass);
  list("purgeRuleRefsOfFld", hooks.purgeRuleRefsOfFld);
  list("purgeRuleRefsOfLink", hooks.purgeRuleRefsOfLink);
  list("purgeRuleRefsOfObjSet", hooks.purgeRuleRefsOfObjSet);
}

inline EngineHooks engineHooks;
inline const HookSet engineHooksReset("engineHooks", engineHooks);

}  // namespace vantrell
