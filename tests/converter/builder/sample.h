// A small, sound Marlown 1.1 directory that has every kind of file and every type of field.
#pragma once

#include "tests/converter/builder/pred_builder.h"

namespace vantrell::converter::sample {

enum Category : ClassNum { kPeople, kMeetings, kGone, kFirms, kEveryone };
enum PeopleFld : FldNum {
  kCity = kFirstUserFld,
  kPhone,
  kLetter,
  kBorn,
  kNotes,
  kChildren,
  kSalary,
  kStatus,
  kFriend,
  kClient,
  kContract,
  kPortrait,
  kBudget,
  kDouble,
  kSerial,
  kWorksAt,
};
enum MeetingFld : FldNum { kDay = kFirstUserFld, kStart, kEnd, kRemind, kUntil };
enum Person : ObjNum { kDeletedPerson, kZoe, kEmile, kAda };
enum Firm : ObjNum { kAcme, kBolt };
enum End : LinkNum { kWorksAtEnd, kEmploysEnd };
enum View : ViewNum { kList, kBook, kDiagram, kReport, kCalendar, kGantt, kUnusedReport };

PredDirBuilder Directory();

}  // namespace vantrell::converter::sample
