// The options of one print of a view. An agent's Print Items action stores them.
#pragma once

#include <array>
#include <string>

#include "engine/records/view_rec.h"
#include "engine/settings/font_table.h"
#include "platform/ui/font.h"

namespace vantrell {

inline constexpr int kMaxCopies = 100;

enum class PrintAs : int16_t { kViewOnly = 1, kDetailOnly = 2, kViewAndDetails = 3 };
enum class CalStyle : int16_t { kLine = 1, kDayPlanner, kWeekPlanner, kMonthPlanner };

inline constexpr int kShortPlanHours = 9;
inline constexpr int kLongPlanHours = 12;

// The font of a Book or a Gantt chart.
struct PrtFont {
  int pitchAndFamily = 32;  // Only kept.
  std::string face{kInterfaceFace};
  int size = 100;           // In tenths of a point.
  uint16_t style = 0x8000;  // FontStyle bits; the high byte is only kept.

  bool operator==(const PrtFont&) const = default;
};

ui::Font MakePrtFont(const PrtFont& font);

// Which members are stored, and where, depends on the type.
struct PrintOpts {
  static constexpr size_t kStoredSize = 222;

  ViewType type = ViewType::kReport;
  ClassNum category = kNone;
  std::string title;
  int copies = 1;
  bool draft = false;
  PrintAs printAs = PrintAs::kViewOnly;
  FormNum detailForm = kNone;  // kNone prints each item with its own.
  bool printLinked = false;
  PrtFont font;

  bool drawGrid = true;  // Book.
  bool pagePerLetter = false;

  int labelStyle = kNone;  // Report.
  int startLabel = 1;

  DayNum fromDay = kNoDate;  // Calendar and Gantt chart.
  DayNum toDay = kNoDate;

  DayNum refDay = kNoDate;  // Calendar: the day around which the dialog proposes a range.
  CalStyle calStyle = CalStyle::kLine;
  int planHours = kLongPlanHours;
  MinOfDay planStart = 0;

  bool legend = false;  // Gantt chart.

  std::array<uint8_t, kStoredSize> unnamed{};  // The stored bytes that the type has no use for.

  bool operator==(const PrintOpts&) const = default;
};

// Reading never fails on a value: it is brought into its range. An unknown type is a Report.
void Layout(RecordReader& io, PrintOpts& opts);
void Layout(RecordWriter& io, PrintOpts& opts);

// The view's print title, or else the description of its filter.
std::string GetViewPrtTitle(const ViewRec& view);

// What the options dialog of a saved view starts from.
PrintOpts DefaultPrtOptions(const ViewRec& view);

}  // namespace vantrell
