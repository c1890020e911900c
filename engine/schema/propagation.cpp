/*
 * Passes each deletion in the schema on to whatever refers to the deleted thing, mostly through
 * engineHooks, while calendar settings are handled by direct calls. It also sets up the views of a
 * new category. The functions keep no state and report no result to the caller.
 */
#include "engine/schema/propagation.h"

#include "engine/hooks.h"
#include "engine/schema/calendar_map.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "resources/messages/engine.h"

namespace vantrell {

void OnClassDeleted(ClassNum category) {
  ClearCalLyt(category);
  engineHooks.delColorTplsOfClass(category);
  engineHooks.delViewsOfClass(category);
  engineHooks.purgeFormQualClass(category);
  engineHooks.delLtrTplsOfClass(category);
  engineHooks.purgeRuleRefsOfClass(category);
  // Import templates are found by the category's name, so its entry must still be readable here.
  engineHooks.delImpTplsOfClass(GetClassEntry(category).name);
}

void OnLinkDeleted(LinkNum forwardEnd) {
  engineHooks.delImpTplLink(forwardEnd);
  engineHooks.delViewsOfLink(forwardEnd);
  // Views are removed for both ends of the connection; the other calls are given the forward end
  // alone.
  engineHooks.delViewsOfLink(OtherEnd(forwardEnd));
  engineHooks.delColorTplsOfLink(forwardEnd);
  engineHooks.purgeFormQualLink(forwardEnd);
  engineHooks.purgeRuleRefsOfLink(forwardEnd);
}

void OnFldDeleted(ClassNum category, FldNum field) {
  engineHooks.delViewsOfFld(category, field);
  engineHooks.dropFldFromReports(category, field);
  DropCalLytFld(category, field);
  engineHooks.delColorTplsOfFld(category, field);
  engineHooks.purgeFormQualFld(category, field);
  engineHooks.purgeRuleRefsOfFld(category, field);
}

bool CondNamesFld(const QualCond& cond, ClassNum tested, ClassNum owner, FldNum field) {
  if (tested != owner || !IsFldNum(cond.field)) return false;
  if (cond.field == field) return true;
  // The first byte of the value is the button's slot, read unsigned so that slots above 127
  // compare correctly. An empty value names no button.
  return GetFldDesc(owner, cond.field).Is(FldType::kRadioGroup) && !cond.value.empty() &&
         static_cast<uint8_t>(cond.value.front()) == field;
}

void OnObjsDeleted(ClassNum category, const ObjSet& items) {
  engineHooks.dropObjSetFromColorTpls(category, items);
  engineHooks.delViewsOfObjSet(category, items);
  engineHooks.purgeFormQualObjSet(category, items);
  engineHooks.purgeRuleRefsOfObjSet(category, items);
}

void InitNewClassViews(ClassNum category) {
  const DefaultViewResult result = engineHooks.addDefaultView(category);
  // A missing default view is only reported; the calendar settings are still made.
  if (result != DefaultViewResult::kAdded) {
    const bool noReport = result == DefaultViewResult::kNoReport;
    engineHooks.showMessage(noReport ? kMsgNoDefaultReport : kMsgNoDefaultView,
                            GetClassEntry(category).name);
  }
  InitCalLyt(category);
}

}  // namespace vantrell
