// The phases that turn checked files into Vantrell's. The GAMMA phases reshape what there is, the
// DELTA phases build what is new. Each gives false after a failure, which it has reported, and
// after a cancel. While they run, DataDir is the new directory.
#pragma once

#include <optional>
#include <vector>

#include "converter/core/conversion.h"
#include "converter/core/pred/settings.h"
#include "converter/core/pred/views.h"
#include "engine/records/class_rec.h"
#include "engine/records/link_def.h"
#include "engine/records/view_rec.h"
#include "schema/forms/form_records.h"

namespace vantrell::converter {

// A category on its way.
struct MidClassRec : ClassRec {
  std::vector<std::string> itemNames;  // By item number.
  DetailForm form;
};

// A report whose fonts are not in the font table yet: each FontSpec's index is a place in `fonts`.
struct MidReportRec {
  std::string name;
  ClassNum category = kNone;
  RptLyt layout;
  std::array<PredReportFont, kReportFonts> fonts{};
  ViewSortKeys sortKeys{};
  bool carriedFlag = false;
  uint16_t carriedWord = 0;
};

struct MidViewRec {
  ViewRec view;                        // Without a name in a free record.
  std::optional<MidReportRec> report;  // The layout of a Report view.
};

// What the phases hand on to each other. Item values, long texts and connections, which can be
// large, stay in their files.
struct ConvData {
  PredSchema pred;                   // As it was after the check.
  std::vector<MidClassRec> classes;  // One for each of pred.classes.
  std::vector<LinkDef> links;
  PredBootRec prefs;
  std::vector<GanttLyt> ganttLyts;  // By category, like the next two.
  std::vector<PredCalRec> calendars;
  std::vector<CalViewLyt> calendarLyts;
  std::vector<MidReportRec> reports;
  std::vector<MidViewRec> views;

  std::vector<ClassNum> PlainClasses() const;  // Those that are live and not merged.
};

using Phase = bool(Conversion& conv, ConvData& data);

// marking.cpp
Phase MarkDataFiles;           // GAMMA 3, first pass
Phase MarkDataFilesConverted;  // GAMMA 3, second pass

// settings.cpp
Phase ConvGanttTimeScale;  // GAMMA 1
Phase ConvCalGanttLegend;  // GAMMA 2
Phase ConvImportRules;     // GAMMA 20

// classes.cpp
Phase WidenClassRecs;   // GAMMA 5
Phase ConvItemNames;    // GAMMA 8
Phase ExtendClassHdrs;  // GAMMA 9
Phase ConvLinkNames;    // GAMMA 11
Phase CleanClassRecs;   // GAMMA 18
Phase BuildClassRes;    // DELTA 9
[[nodiscard]] bool WriteClassFile(Conversion& conv, const ConvData& data);

// phones.cpp
Phase ConvPrefsAndPhones;  // GAMMA 13

// forms.cpp
Phase BuildDetailForms;  // GAMMA 15
[[nodiscard]] bool WriteFormFile(Conversion& conv, ClassNum category, const DetailForm& form);

// reports.cpp
Phase ConvReports;   // DELTA 2
Phase ConvViewRecs;  // DELTA 19
RptCol NewReportCol(const FldTable& fields, FldNum field);

// views.cpp
Phase ConvViews;  // DELTA 3

// record_stores.cpp
Phase ConvLongTexts;  // DELTA 6
Phase ConvLinkFiles;  // DELTA 7

// items.cpp
Phase ConvItemData;  // DELTA 10

// agents.cpp
Phase ConvAutoRules;  // DELTA 11

// letters.cpp
Phase ConvLetterTmpls;   // DELTA 17
Phase ConvLetterFields;  // DELTA 18

}  // namespace vantrell::converter
