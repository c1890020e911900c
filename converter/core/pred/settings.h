// The predecessor's preferences, calendar and Gantt settings, rules and letter templates.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "converter/core/pred/files.h"
#include "engine/records/qual_rec.h"

namespace vantrell::converter {

// The category in which calls, or letters, are logged, and a field of it.
struct PredLogChoice {
  ClassNum category = kNone;
  FldNum field = kNone;

  bool operator==(const PredLogChoice&) const = default;
};

// Vantrell's preferences begin with the same 157 bytes. The defaults are those of a database
// that had no preferences.
struct PredBootRec {
  static constexpr size_t kStoredSize = 157;
  static constexpr size_t kOldestSize = 151;  // Later releases added a word at a time.

  uint16_t options = 0x0F21;
  int yearWindow = 0;  // Unused before Vantrell.
  std::array<PredLogChoice, 2> logs{};
  int calendarInterval = 30;
  int idleMinutes = 10;
  std::string phoneMask;  // "#" stands for a digit.
  int baud = 2400;
  int dialMethod = 0;
  int dataBits = 8;
  int stopBits = 0;
  int parity = 0;
  int port = 0;  // From 1; 0 is none.
  int dialTimeout = 60;
  std::string accessCode;
  int speaker = 0;
  int modemOption = 1;
  std::string modemText;
  int firstWeekday = 0;
  int confirmDeletes = 1;
  MinOfDay calendarStart = 540;

  bool operator==(const PredBootRec&) const = default;
};

void Layout(auto& io, PredBootRec& boot) {
  io.Word(boot.options);
  io.Word(boot.yearWindow);
  for (PredLogChoice& log : boot.logs) {
    io.Word(log.category);
    io.Word(log.field);
  }
  io.Word(boot.calendarInterval);
  io.Word(boot.idleMinutes);
  io.Text(boot.phoneMask, 80);
  io.UnsignedWord(boot.baud);
  for (int* byte : {&boot.dialMethod, &boot.dataBits, &boot.stopBits, &boot.parity, &boot.port}) {
    io.Byte(*byte);
  }
  io.Word(boot.dialTimeout);
  io.Text(boot.accessCode, 13);
  io.Byte(boot.speaker);
  io.Byte(boot.modemOption);
  io.Text(boot.modemText, 31);
  for (int* word : {&boot.firstWeekday, &boot.confirmDeletes, &boot.calendarStart}) io.Word(*word);
}

// Takes the whole file. Nothing when its length is that of no release.
std::optional<PredBootRec> DecodeBootFile(ByteView file);

// A colour template, and the category for which it was chosen.
struct PredColorChoice {
  int colorTemplate = kNone;
  ClassNum category = kNone;

  bool operator==(const PredColorChoice&) const = default;
};

struct PredCalRec {
  static constexpr size_t kStoredSize = 26;

  bool inForce = false;
  FldNum dateFld = kNone;
  FldNum startFld = kNone;
  FldNum endFld = kNone;
  PredColorChoice colors;
  FldNum alarmFld = kNone;  // A check box that an item needs for its alarm.
  bool alarmsOn = false;
  int alarmLeadMinutes = 5;

  bool operator==(const PredCalRec&) const = default;
};

void Layout(auto& io, PredCalRec& calendar) {
  io.Word(calendar.inForce);
  for (FldNum* field : {&calendar.dateFld, &calendar.startFld, &calendar.endFld}) io.Word(*field);
  io.Word(calendar.colors.colorTemplate);
  io.Word(calendar.colors.category);
  io.Reserved(4);
  io.Word(calendar.alarmFld);
  io.Reserved(4);
  io.Word(calendar.alarmsOn);
  io.Word(calendar.alarmLeadMinutes);
}

struct PredGanttRec {
  static constexpr size_t kStoredSize = 12;

  bool inForce = false;
  FldNum startFld = kNone;
  FldNum endFld = kNone;
  PredColorChoice colors;

  bool operator==(const PredGanttRec&) const = default;
};

void Layout(auto& io, PredGanttRec& gantt) {
  io.Word(gantt.inForce);
  io.Word(gantt.startFld);
  io.Word(gantt.endFld);
  io.Word(gantt.colors.colorTemplate);
  io.Word(gantt.colors.category);
  io.Reserved(2);
}

// Connects every new item that passes the filter to one item.
struct PredAutoRule {
  static constexpr size_t kStoredSize = 217;

  std::string name;
  QualRec filter;
  LinkNum link = kNone;
  ObjNum item = kNone;

  bool operator==(const PredAutoRule&) const = default;
};

void Layout(auto& io, PredAutoRule& rule) {
  io.Text(rule.name, 31);
  Layout(io, rule.filter);
  io.Word(rule.link);
  io.Word(rule.item);
  io.Reserved(2);
}

struct PredLtrRec {
  static constexpr size_t kStoredSize = 29;

  std::string name;
  ClassNum category = kNone;

  bool operator==(const PredLtrRec&) const = default;
};

void Layout(auto& io, PredLtrRec& letter) {
  io.Text(letter.name, 25);
  io.Word(letter.category);
  io.Reserved(2);
}

// The filter without what the predecessor left lying in words that a condition does not use;
// Vantrell would take those for part of the condition.
QualRec WithoutLeftovers(QualRec filter);

}  // namespace vantrell::converter
