// The checks of the preferences, the letter templates and the calendar and Gantt settings.
#include "converter/core/check/checker.h"
#include "converter/core/pred/settings.h"
#include "engine/records/color_tmpl.h"
#include "engine/records/view_rec.h"

namespace vantrell::converter {
namespace {

constexpr uint16_t kValidOptions = 0x03DF;

void MendLogChoice(PredLogChoice& log, const PredSchema& schema) {
  const PredClassRec& record = schema.Class(log.category);
  if (log.category != kNone && !record.IsLive()) log = {};
  KeepWithin(log.field, kNone, kFldSlots - 1, kNone);
  if (log.category != kNone && !IsLive(record.Field(log.field).name)) log.field = kNone;
}

void MendBootRec(PredBootRec& boot, const PredSchema& schema) {
  const PredBootRec usual;
  boot.options &= kValidOptions;
  for (PredLogChoice& log : boot.logs) MendLogChoice(log, schema);
  if (!std::ranges::count(kCalTimeScales, boot.calendarInterval)) {
    boot.calendarInterval = usual.calendarInterval;
  }
  KeepWithin(boot.idleMinutes, 1, 99, usual.idleMinutes);
  KeepWithin(boot.dataBits, 4, 8, usual.dataBits);
  KeepWithin(boot.stopBits, 0, 2, usual.stopBits);
  KeepWithin(boot.parity, 0, 2, usual.parity);
  KeepWithin(boot.port, 0, 2, usual.port);
  KeepWithin(boot.dialTimeout, 5, 60, usual.dialTimeout);
  KeepWithin(boot.speaker, 0, 2, usual.speaker);
  KeepWithin(boot.modemOption, 0, 2, usual.modemOption);
  KeepWithin(boot.firstWeekday, 0, 6, usual.firstWeekday);
}

void MendColorChoice(PredColorChoice& choice, ClassNum category,
                     const std::vector<ColorTmpl>& templates) {
  KeepWithin(choice.colorTemplate, 0, std::ssize(templates) - 1, kNone);
  if (choice.colorTemplate == kNone) return;
  if (!IsLive(templates[choice.colorTemplate].name)) choice.colorTemplate = kNone;
  if (choice.category != kNone) choice.category = category;
}

// Checks the records that are in force with mend(record, its category's record).
template <typename Record>
bool CheckClassSettings(Checker& check, std::string_view name, auto mend) {
  const auto templates = check.conv.ReadTable<ColorTmpl>(kColorFile);
  return templates && check.CheckTable<Record>(name, [&](Record& record, ClassNum category) {
    if (!record.inForce || !check.schema.Class(category).IsLive()) return;
    mend(record, check.schema.Class(category));
    MendColorChoice(record.colors, category, *templates);
  });
}

void MendCalRec(PredCalRec& calendar, const PredClassRec& owner) {
  calendar.inForce = owner.Field(calendar.dateFld).Is(FldType::kDate) &&
                     owner.Field(calendar.startFld).Is(FldType::kTime) &&
                     owner.Field(calendar.endFld).Is(FldType::kTime);
  if (!owner.Field(calendar.alarmFld).Is(FldType::kCheckBox)) calendar.alarmFld = kNone;
  KeepWithin(calendar.alarmLeadMinutes, 1, 99, PredCalRec().alarmLeadMinutes);
}

void MendGanttRec(PredGanttRec& gantt, const PredClassRec& owner) {
  gantt.inForce = owner.Field(gantt.startFld).Is(FldType::kDate) &&
                  owner.Field(gantt.endFld).Is(FldType::kDate);
}

}  // namespace

bool CheckBootFile(Checker& check) {
  const std::optional<Bytes> file = check.conv.Read(kPrefsFile);
  if (!file) return false;
  const std::optional<PredBootRec> found = DecodeBootFile(*file);
  if (!found) return check.conv.Remove(kPrefsFile);
  PredBootRec mended = *found;
  MendBootRec(mended, check.schema);
  return mended == *found || check.Repair(kPrefsFile, EncodeRecord(mended));
}

bool CheckLetterFile(Checker& check) {
  return check.CheckTable<PredLtrRec>(kLetterFile, [&](PredLtrRec& letter, int) {
    if (IsDeleted(letter.name) || check.schema.Class(letter.category).IsLive()) return;
    letter.name = kDeletedName;
  });
}

// A missing calendar file is damage that the repair cannot undo: the user is asked all the same,
// and the phase that needs the file stops the conversion.
bool CheckCalendarFile(Checker& check) {
  if (!check.conv.Has(kCalendarFile)) return check.MayRepair(kCalendarFile);
  return CheckClassSettings<PredCalRec>(check, kCalendarFile, MendCalRec);
}

bool CheckGanttFile(Checker& check) {
  return check.Require(kGanttFile) &&
         CheckClassSettings<PredGanttRec>(check, kGanttFile, MendGanttRec);
}

}  // namespace vantrell::converter
