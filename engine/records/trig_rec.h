// An agent's trigger, or one of its conditions.
#pragma once

#include <array>
#include <string>
#include <tuple>

#include "engine/records/qual_rec.h"
#include "engine/records/typed_data.h"

namespace vantrell {

// These numbers are the stored type words, so they must not be renumbered. Each one but kEmpty is
// the kType of one struct below; a number without a struct, such as 2 or 9, fails the reading of
// the record.
enum class TrigType : uint16_t {
  kEmpty = 0,
  kTimer = 1,
  kItemAlarm = 3,
  kItemCount = 4,
  kConnectionCount = 5,  // Never offered, and never true.
  kMenuPick = 6,
  kSaveItem = 7,
  kFieldSummary = 8,
  kTimeInterval = 11,
  kCommandBarPick = 12,
  kReceiveDde = 13,
};

enum class TrigCompare : uint16_t { kLessThan = 1, kMoreThan = 2, kExactly = 3 };

struct TimerTrig {
  static constexpr TrigType kType = TrigType::kTimer;
  enum class Frequency : uint16_t {
    kOneTime = 1,
    kEveryMinutes = 2,
    kHourly = 3,
    kDaily = 4,
    kWeekdays = 5,
    kWeekly = 6,
    kMonthly = 7,
  };

  Frequency frequency = Frequency::kOneTime;
  bool ifMissed = false;
  DayNum dueDay = kNoDate;  // These two mean something only in the armed copy.
  MinOfDay dueMinute = 0;
  // Of the following, only those that the frequency uses are stored.
  DayNum date = kNoDate;  // One time.
  MinOfDay time = 0;      // One time, daily, weekdays, weekly, monthly.
  int period = 1;         // Every so many minutes: 1 to 60.
  int minutePastHour = 0;
  int weekday = 0;  // 0 is Sunday.
  int dayOfMonth = 1;

  bool operator==(const TimerTrig&) const = default;
};

// Four words are common to all frequencies, and what follows depends on the first of them, so the
// same bytes can hold a period, a minute or a date. Weekly on Monday at 9:00 ends with the words
// 540 and 1. Members that the frequency does not use are not stored and keep their defaults in a
// newly decoded record.
void Layout(auto& io, TimerTrig& timer) {
  using enum TimerTrig::Frequency;
  const auto number = [&](int& value, int lowest, int highest) {
    io.Word(value);
    io.Check(value >= lowest && value <= highest);
  };
  io.Word(timer.frequency);
  io.Word(timer.ifMissed);
  io.Word(timer.dueDay);
  io.Word(timer.dueMinute);
  io.Check(timer.frequency >= kOneTime && timer.frequency <= kMonthly);
  // These two frequencies store their one number in place of a time of day, hence the early
  // returns.
  if (timer.frequency == kEveryMinutes) return number(timer.period, 1, 60);
  if (timer.frequency == kHourly) return number(timer.minutePastHour, 0, 59);
  if (timer.frequency == kOneTime) io.Word(timer.date);
  // The bounds are inclusive, so 1440, the midnight that ends the day, is accepted.
  number(timer.time, 0, 24 * 60);
  if (timer.frequency == kWeekly) number(timer.weekday, 0, 6);
  if (timer.frequency == kMonthly) number(timer.dayOfMonth, 1, 31);
}

struct ItemAlarmTrig {
  static constexpr TrigType kType = TrigType::kItemAlarm;

  bool ifMissed = false;
  FldNum dateField = kNone;
  FldNum timeField = kNone;
  int leadMinutes = 0;
  DayNum armedDay = kNoDate;  // The alarm that is due next; stored whenever its item changes.
  MinOfDay armedMinute = 0;
  ObjNum armedItem = kNone;

  bool operator==(const ItemAlarmTrig&) const = default;
};

void Layout(auto& io, ItemAlarmTrig& alarm) {
  io.Word(alarm.ifMissed);
  io.ByteOrNone(alarm.dateField);
  io.ByteOrNone(alarm.timeField);
  // Unsigned, so that a lead of 40000 minutes does not come back as -25536.
  io.UnsignedWord(alarm.leadMinutes);
  io.Word(alarm.armedDay);
  io.Word(alarm.armedMinute);
  io.Word(alarm.armedItem);
  // The two fields get no allowance for kNone, as the armed item does below: an alarm needs both,
  // but it may have nothing armed.
  io.Check(IsFldNum(alarm.dateField) && IsFldNum(alarm.timeField));
  io.Check(alarm.armedItem == kNone || IsObjNum(alarm.armedItem));
}

struct ItemCountTrig {
  static constexpr TrigType kType = TrigType::kItemCount;

  TrigCompare compare = TrigCompare::kLessThan;
  int count = 0;

  bool operator==(const ItemCountTrig&) const = default;
};

void Layout(auto& io, ItemCountTrig& trig) {
  io.Word(trig.compare);
  io.Word(trig.count);
}

struct ConnectionCountTrig {
  static constexpr TrigType kType = TrigType::kConnectionCount;

  LinkNum link = kNone;
  TrigCompare compare = TrigCompare::kLessThan;
  int count = 0;

  bool operator==(const ConnectionCountTrig&) const = default;
};

void Layout(auto& io, ConnectionCountTrig& trig) {
  io.Word(trig.link);
  io.Word(trig.compare);
  io.Word(trig.count);
  io.Check(IsLinkNum(trig.link));
}

// Shared by the menu and command-bar picks; the stored field has one more byte for the terminating
// zero.
inline constexpr int kMaxAgentHelpText = 80;

struct MenuPickTrig {
  static constexpr TrigType kType = TrigType::kMenuPick;
  static constexpr int kMaxText = 20;

  std::string text;
  std::string help;  // For the status bar.

  bool operator==(const MenuPickTrig&) const = default;
};

// With 4 reserved bytes and texts of 21 and 81, this fills all 106 bytes of the data area, so
// nothing can be added here without changing the size of TrigRec.
void Layout(auto& io, MenuPickTrig& pick) {
  io.Reserved(4);
  io.Text(pick.text, MenuPickTrig::kMaxText + 1);
  io.Text(pick.help, kMaxAgentHelpText + 1);
}

struct SaveItemTrig {
  static constexpr TrigType kType = TrigType::kSaveItem;

  bool onAdd = false;
  bool onEdit = false;

  bool operator==(const SaveItemTrig&) const = default;
};

// Bit 0 is onAdd and bit 1 onEdit, so an agent that fires on both stores 3.
void Layout(auto& io, SaveItemTrig& trig) {
  LayoutFlagByte(io, trig.onAdd, trig.onEdit);
}

struct FieldSummaryTrig {
  static constexpr TrigType kType = TrigType::kFieldSummary;
  static constexpr int kMaxValue = 100;
  enum class Summary : uint16_t { kTotal = 1, kAverage = 2 };

  FldNum field = kNone;
  Summary summary = Summary::kTotal;
  TrigCompare compare = TrigCompare::kLessThan;
  std::string value;

  bool operator==(const FieldSummaryTrig&) const = default;
};

// The threshold is stored as text. With 1 + 2 + 2 + 101 bytes this layout also takes up the whole
// data area.
void Layout(auto& io, FieldSummaryTrig& trig) {
  io.ByteOrNone(trig.field);
  io.Word(trig.summary);
  io.Word(trig.compare);
  io.Text(trig.value, FieldSummaryTrig::kMaxValue + 1);
  io.Check(IsFldNum(trig.field));
}

struct TimeIntervalTrig {
  static constexpr TrigType kType = TrigType::kTimeInterval;

  bool isDateRange = false;  // Otherwise the days of the week count.
  DayNum firstDay = kNoDate;
  DayNum lastDay = kNoDate;
  bool allDays = false;        // Then each of `days` is set too.
  std::array<bool, 7> days{};  // From Sunday.
  bool allTimes = false;
  MinOfDay startTime = 0;
  MinOfDay endTime = 0;

  bool operator==(const TimeIntervalTrig&) const = default;
};

void Layout(auto& io, TimeIntervalTrig& trig) {
  LayoutFlagByte(io, trig.isDateRange);
  io.Reserved(1);
  io.Word(trig.firstDay);
  io.Word(trig.lastDay);
  // Spreads the array into seven separate flags after allDays, which fills the byte: allDays is
  // bit 0, Sunday bit 1 and Saturday bit 7. Monday to Friday is 0x7C, and every day with allDays
  // is 0xFF.
  std::apply([&](auto&... days) { LayoutFlagByte(io, trig.allDays, days...); }, trig.days);
  LayoutFlagByte(io, trig.allTimes);
  io.Word(trig.startTime);
  io.Word(trig.endTime);
}

struct CommandBarPickTrig {
  static constexpr TrigType kType = TrigType::kCommandBarPick;
  static constexpr int kPictures = 75;
  static constexpr int kPositions = 25;

  int picture = 1;  // From 1; with 0 the button shows its caption.
  int position = 0;
  std::string caption;
  std::string help;  // For the status bar.

  bool operator==(const CommandBarPickTrig&) const = default;
};

void Layout(auto& io, CommandBarPickTrig& pick) {
  io.Reserved(2);
  io.UnsignedWord(pick.picture);
  io.UnsignedWord(pick.position);
  // Twelve characters and the terminating zero.
  io.Text(pick.caption, 13);
  io.Text(pick.help, kMaxAgentHelpText + 1);
  // Both numbers are read unsigned, so upper bounds are enough: a stored 0xFFFF is 65535 and
  // fails, where a signed -1 would pass. Picture 0 passes, as it selects the caption.
  io.Check(pick.picture <= CommandBarPickTrig::kPictures &&
           pick.position < CommandBarPickTrig::kPositions);
}

struct ReceiveDdeTrig {
  static constexpr TrigType kType = TrigType::kReceiveDde;
  static constexpr int kMaxMessage = 25;

  std::string message;

  bool operator==(const ReceiveDdeTrig&) const = default;
};

void Layout(auto& io, ReceiveDdeTrig& trig) {
  // A message longer than kMaxMessage bytes is cut when it is written.
  io.Text(trig.message, ReceiveDdeTrig::kMaxMessage + 1);
}

// An entry that looks at items names either a view, or a category with a filter. For a menu or
// command-bar pick, no category means all of them.
struct TrigRec {
  // Three words for type, view and category, 180 bytes of filter and 106 of data: 6 + 180 + 106 =
  // 292.
  static constexpr size_t kStoredSize = 292;

  ViewNum view = kNone;
  ClassNum category = kNone;
  QualRec filter;
  TypedData<TimerTrig, ItemAlarmTrig, ItemCountTrig, ConnectionCountTrig, MenuPickTrig,
            SaveItemTrig, FieldSummaryTrig, TimeIntervalTrig, CommandBarPickTrig, ReceiveDdeTrig>
      data;

  // Derived from the alternative that `data` holds, so the type and its data cannot disagree. To
  // change the type, give `data` another struct.
  TrigType Type() const { return TypeOfData<TrigType>(data); }
  bool InUse() const { return Type() != TrigType::kEmpty; }
  bool operator==(const TrigRec&) const = default;
};

// The type word must come first: reading it puts the right alternative into `data`, which InUse()
// and LayoutData() then go by.
void Layout(auto& io, TrigRec& trig) {
  LayoutDataType<TrigType>(io, trig.data);
  // An empty entry is its type word and 290 zero bytes. Its view, category and filter are not
  // written, and on reading those bytes are skipped unchecked, so leftovers there cannot fail the
  // record.
  if (!trig.InUse()) return io.Reserved(TrigRec::kStoredSize - 2);
  io.Word(trig.view);
  io.Word(trig.category);
  Layout(io, trig.filter);
  // The size must hold the longest of the data layouts; shorter ones are padded with zeros to keep
  // the record's length fixed.
  LayoutData(io, trig.data, 106);
  io.Check(trig.view == kNone || IsViewNum(trig.view));
  io.Check(trig.category == kNone || IsClassNum(trig.category));
}

}  // namespace vantrell
