/*
 * Runs a conversion as one chain in which the first step to return false ends the run.
 * RunConversion calls RunSteps, which opens the log, hands it to a Conversion and goes through the
 * copy, the space estimate, the check and then the rows of kChain in table order. The phases share
 * one ConvData, so later rows build on what earlier ones left in it. A converted result leads to
 * the registration of the directory, and the other two results lead to its clearing.
 */
#include "converter/core/driver.h"

#include "converter/core/check/checker.h"
#include "converter/core/copy_step.h"
#include "converter/core/phases/phases.h"
#include "converter/core/space_estimate.h"
#include "engine/files/open_files.h"
#include "engine/settings/database_list.h"
#include "platform/os/scope_exit.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

struct Series {
  String logStart;
  String logEnd;
};

constexpr Series kGamma{kStrLogGammaStart, kStrLogGammaEnd};
constexpr Series kDelta{kStrLogDeltaStart, kStrLogDeltaEnd};

struct Step {
  const Series& series;
  int number;
  Phase* run;
  std::string_view status = {};
};

// The rows cannot change places freely: WidenClassRecs fills data.classes, ConvItemNames adds the
// item names, and ConvItemData and ConvAutoRules read both further down.
constexpr Step kChain[]{
    {kGamma, 3, MarkDataFiles, kStrMarking},
    {kGamma, 1, ConvGanttTimeScale, kStrTimeScales},
    {kGamma, 2, ConvCalGanttLegend, kStrLegends},
    {kGamma, 5, WidenClassRecs, kStrCategories},
    {kGamma, 8, ConvItemNames, kStrItemNames},
    {kGamma, 9, ExtendClassHdrs},
    {kGamma, 11, ConvLinkNames, kStrLinkNames},
    {kGamma, 13, ConvPrefsAndPhones, kStrPhonesAndDates},
    {kGamma, 15, BuildDetailForms, kStrDetailForms},
    {kGamma, 18, CleanClassRecs, kStrCleaning},
    {kGamma, 20, ConvImportRules, kStrImportRules},
    {kDelta, 2, ConvReports, kStrReports},
    {kDelta, 3, ConvViews, kStrViews},
    {kDelta, 6, ConvLongTexts, kStrLongTexts},
    {kDelta, 7, ConvLinkFiles, kStrLinkFiles},
    {kDelta, 9, BuildClassRes, kStrClassRes},
    {kDelta, 10, ConvItemData, kStrIndexes},
    {kDelta, 11, ConvAutoRules, kStrAutoRules},
    {kDelta, 17, ConvLetterTmpls, kStrLetters},
    {kDelta, 18, ConvLetterFields},
    {kDelta, 19, ConvViewRecs, kStrReportFonts},
    {kGamma, 3, MarkDataFilesConverted, kStrMarkingDone},
};

bool RunPhases(Conversion& conv) {
  // The engine's own stores write the fonts, the attribute texts and the agents.
  const ScopedValue dataDir(DataDir, conv.dir());
  // Declared after dataDir and so run before it ends: the files are closed while DataDir still
  // names the new directory.
  const ScopeExit closeFiles(CloseAllFiles);
  ConvData data;
  for (const Step& step : kChain) {
    conv.Log(Format(step.series.logStart, step.number));
    // A row without a status, such as Gamma 9, leaves the status as it was.
    if (!step.status.empty()) conv.host().ShowStatus(step.status);
    // A phase that fails has its start line in the log but no end line.
    if (!conv.Pump() || !step.run(conv, data)) return false;
    conv.Log(Format(step.series.logEnd, step.number));
  }
  return conv.Pump();
}

ConvResult RunSteps(const ConvRequest& request, ConvHost& host) {
  const Path& dir = request.newDir.path;
  std::optional<os::File> log = os::File::Open(dir / kLogFile, os::OpenMode::kCreateNew);
  if (!log) {
    host.ShowStatus(kStrCannotOpenLog);
    host.ShowWarning(kStrCannotOpenLog);
    return ConvResult::kFailed;
  }
  // Destroyed when RunSteps returns, so it is gone before RunConversion removes the log file or
  // clears the directory.
  Conversion conv(dir, std::move(*log), host);
  if (CopyPredFiles(conv, request.source) && EstimateConvSpace(conv) && CheckPredData(conv) &&
      RunPhases(conv)) {
    return ConvResult::kConverted;
  }
  // The steps return the same false for a cancel and for a failure; only this flag tells them
  // apart.
  return conv.cancelled() ? ConvResult::kCancelled : ConvResult::kFailed;
}

void RegisterNewDataDir(const ConvRequest& request, ConvHost& host) {
  std::string name = request.name;
  // Erased before the cut, so that the characters dropped here do not count towards kMaxDbName.
  std::erase(name, kDbNameEnd);
  const DbEntry entry{Left(name, kMaxDbName), request.newDir.path};
  // A failure to register is only a warning: the result stays kConverted and the database stays on
  // disk.
  if (AddDbEntry(entry) == DbListResult::kDone) return host.ShowStatus(kStrCompleted);
  const std::string text = Format(kStrNotRegistered, entry.name, os::PathText(entry.dir));
  host.ShowStatus(text);
  host.ShowWarning(text);
}

}  // namespace

ConvResult RunConversion(const ConvRequest& request, ConvHost& host) {
  const ConvResult result = RunSteps(request, host);
  if (result == ConvResult::kConverted) {
    os::RemoveFile(request.newDir.path / kLogFile);
    RegisterNewDataDir(request, host);
    return result;
  }
  ClearNewDataDir(request.newDir, result == ConvResult::kCancelled);
  if (result == ConvResult::kCancelled) host.ShowStatus(kStrCancelled);
  return result;
}

}  // namespace vantrell::converter
