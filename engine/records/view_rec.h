// A view definition, as it is kept in views.pim and by every open view window.
#pragma once

#include <array>
#include <string>

#include "engine/records/qual_rec.h"
#include "engine/records/record_io.h"
#include "engine/records/rpt_lyt.h"

namespace vantrell {

enum class ViewType : int16_t { kBook = 1, kReport = 3, kCalendar = 4, kGantt = 5 };

enum ViewFlag : uint16_t {
  kViewOnBar = 0x0001,
  kViewOnMenu = 0x0002,
  kViewAutoStart = 0x0004,
};

inline constexpr int kMaxViewName = 30;
inline constexpr int kMaxIconLabel = 10;
inline constexpr int kMaxPrintTitle = 80;
inline constexpr int kMaxIconFileName = 8;

inline constexpr int kDefaultViewIcon = 0;    // That of the view's type.
inline constexpr int kBuiltInViewIcons = 34;  // Numbered from 1.
inline constexpr int kViewIconFromFile = -2;

struct ViewSortKey {
  FldNum field = kNone;
  bool ascending = true;
  uint8_t spareBits = 0;  // Carried unchanged.

  bool operator==(const ViewSortKey&) const = default;
};
using ViewSortKeys = std::array<ViewSortKey, 4>;

inline constexpr int kBookFlds = 4;

// The fields shown below an entry's name.
struct BookLyt {
  std::array<FldNum, kBookFlds> fields{kNone, kNone, kNone, kNone};
  std::array<int, kBookFlds> lines{kNone, kNone, kNone, kNone};  // At least 1 beside a field.

  bool operator==(const BookLyt&) const = default;
};

enum class CalMode : int16_t { kDay = 1, kWeek = 2, kMonth = 3 };
inline constexpr std::array kCalTimeScales{5, 6, 10, 15, 20, 30, 60};

struct CalViewLyt {
  MinOfDay startTime = 9 * 60;
  FldNum dateFld = kNone;
  FldNum startTimeFld = kNone;
  FldNum endTimeFld = kNone;
  int colorTemplate = kNone;
  int timeScale = 30;  // One of kCalTimeScales, in minutes.
  CalMode mode = CalMode::kDay;
  bool showLegend = false;

  bool operator==(const CalViewLyt&) const = default;
};

enum class GanttScale : int16_t { kDay = 1, kWeek, kMonth, kQuarter, kYear, kAuto };

struct GanttLyt {
  FldNum startFld = kNone;
  FldNum endFld = kNone;
  int colorTemplate = kNone;
  GanttScale scale = GanttScale::kAuto;
  bool showLegend = false;

  bool operator==(const GanttLyt&) const = default;
};

struct ViewRec {
  static constexpr size_t kStoredSize = 1199;

  std::string name;  // Empty in a view that was never saved.
  std::string iconLabel;
  std::string printTitle;
  uint16_t flags = 0;
  ViewType type = ViewType::kReport;  // An unknown stored type is read as kReport.
  int icon = kDefaultViewIcon;
  std::string iconFile;  // A base name without ".ico" and without any separator.
  ViewSortKeys sortKeys{};
  std::array<uint8_t, RptLyt::kStoredSize> layoutArea{};
  QualRec filter;

  ClassNum category() const { return filter.category; }
  bool Has(ViewFlag flag) const { return (flags & flag) != 0; }
  void Set(ViewFlag flag, bool on) { flags = on ? flags | flag : flags & ~flag; }

  // The layout area as each type reads it. A field outside the field table comes back as kNone
  // and any other value within its range. SetLayout() leaves the rest of the area as it is.
  RptLyt Report() const;
  BookLyt Book() const;
  CalViewLyt Calendar() const;
  GanttLyt Gantt() const;
  void SetLayout(const RptLyt& layout);
  void SetLayout(const BookLyt& layout);
  void SetLayout(const CalViewLyt& layout);
  void SetLayout(const GanttLyt& layout);

  // Of a Calendar or Gantt view. Other types have kNone, and keep it.
  int ColorTemplate() const;
  void SetColorTemplate(int colorTemplate);

  bool operator==(const ViewRec&) const = default;
};

// Reading fails only for a filter that cannot be used.
void Layout(RecordReader& io, ViewRec& view);
void Layout(RecordWriter& io, ViewRec& view);

}  // namespace vantrell
