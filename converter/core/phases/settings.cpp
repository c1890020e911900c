// The calendar and Gantt settings, which become the layouts of views, and the import templates.
#include "converter/core/phases/phases.h"

namespace vantrell::converter {
namespace {

// Reads the Gantt and calendar settings into layouts that ConvViews later picks by category, and
// rewrites the rule word in each import template. The layouts therefore keep the order of the
// records, and no record is left out. The import file is optional, while the other two are
// required.
constexpr size_t kImportTmplSize = 5448;
constexpr size_t kImportRuleOffset = 58;

uint16_t NewImportRule(uint16_t old) {
  constexpr std::array<uint16_t, 7> kByOldRule{0x90, 0x30, 0x50, 0x90, 0xF0, 0x70, 0xB0};
  // Old rule 4 becomes 0xF0. A value of 7 or more is treated like rule 0 and becomes 0x90.
  return kByOldRule[old < kByOldRule.size() ? old : 0];
}

}  // namespace

bool ConvGanttTimeScale(Conversion& conv, ConvData& data) {
  const auto gantts =
      conv.Require(kGanttFile) ? conv.ReadTable<PredGanttRec>(kGanttFile) : std::nullopt;
  if (!gantts) return false;
  for (const PredGanttRec& old : *gantts) {
    data.ganttLyts.push_back(
        {old.startFld, old.endFld, old.colors.colorTemplate, GanttScale::kAuto});
  }
  return true;
}

bool ConvCalGanttLegend(Conversion& conv, ConvData& data) {
  auto calendars =
      conv.Require(kCalendarFile) ? conv.ReadTable<PredCalRec>(kCalendarFile) : std::nullopt;
  if (!calendars) return false;
  data.calendars = std::move(*calendars);
  for (const PredCalRec& old : data.calendars) {
    // The start time and the time scale are left out here; FillCalViewArea takes them from the
    // preferences.
    data.calendarLyts.push_back({.dateFld = old.dateFld,
                                 .startTimeFld = old.startFld,
                                 .endTimeFld = old.endFld,
                                 .colorTemplate = old.colors.colorTemplate,
                                 .showLegend = false});
  }
  return true;
}

bool ConvImportRules(Conversion& conv, ConvData&) {
  if (!conv.Has(kImportFile)) return true;
  std::optional<Bytes> file = conv.CheckMarked(kImportFile) ? conv.Read(kImportFile) : std::nullopt;
  if (!file) return false;
  // A template that the file ends inside is not converted, and so not kept.
  const size_t whole = (file->size() - kDataHeaderSize) / kImportTmplSize * kImportTmplSize;
  // The span points into the bytes just read, so the rules change in place. With 12000 bytes after
  // the header it covers two templates, 10896 bytes.
  const ByteSpan templates = ByteSpan(*file).subspan(kDataHeaderSize, whole);
  for (size_t at = 0; at < templates.size(); at += kImportTmplSize) {
    const size_t rule = at + kImportRuleOffset;
    PutWord(templates, rule, NewImportRule(GetWord(templates, rule)));
  }
  return conv.Rewrite(kImportFile, templates);
}

}  // namespace vantrell::converter
