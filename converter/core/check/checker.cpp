/*
 * Runs the checks of the copied files in a fixed order and stops at the first that gives false.
 * They share one Checker, which carries the schema, the live items and the user's consent to
 * repairs from one check to the next.
 */
#include "converter/core/check/checker.h"

namespace vantrell::converter {

bool Checker::MayRepair(std::string_view name) {
  conv.Log(Format(kStrLogErrorsFound, name));
  if (repairMode_) return true;
  // Consent holds for all later files, so the user is asked no more once it is given.
  repairMode_ = conv.host().AskRepairPredData();
  if (repairMode_) conv.host().ShowStatus(kStrRepairing);
  return repairMode_;
}

bool Checker::Require(std::string_view name) {
  if (conv.Has(name)) return true;
  conv.Log(Format(kStrLogErrorsFound, name));
  return false;
}

bool Checker::Repair(std::string_view name, ByteView afterHeader) {
  // Nothing is written without consent.
  return MayRepair(name) && conv.Rewrite(name, afterHeader);
}

bool Checker::IsLiveItem(ClassNum category, ObjNum item) const {
  const auto found = liveItems.find(category);
  // A category without an entry has no live items.
  return found != liveItems.end() && found->second.Has(item);
}

bool CheckPredData(Conversion& conv) {
  conv.Log(kStrLogCheckStart);
  conv.host().ShowStatus(kStrChecking);
  Checker check(conv);
  for (const auto checkFile : {CheckClassFile, CheckBootFile, CheckLetterFile, CheckCalendarFile,
                               CheckGanttFile, CheckReportsFile, CheckItemFiles, CheckRuleFile,
                               CheckViewsFile, CheckLinkFiles, CheckLongTextFiles}) {
    // Pump() comes first, so a cancelled conversion starts no further check.
    if (conv.Pump() && checkFile(check)) continue;
    conv.Log(kStrDataDamaged);
    if (!conv.cancelled()) conv.host().ShowStatus(kStrDataDamaged);
    return false;
  }
  conv.Log(kStrLogCheckEnd);
  return true;
}

}  // namespace vantrell::converter
