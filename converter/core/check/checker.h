// The check of the copied files. Each check reads its file and mends it in memory; when that
// changed anything, the file is faulty and is written back if the user agrees. Every function
// here gives false when the conversion cannot go on.
#pragma once

#include <map>

#include "converter/core/conversion.h"
#include "engine/records/obj_set.h"
#include "engine/records/qual_rec.h"

namespace vantrell::converter {

// All the checks. Afterwards every number that the phases use as an index is in its range.
[[nodiscard]] bool CheckPredData(Conversion& conv);

class Checker {
 public:
  explicit Checker(Conversion& conversion) : conv(conversion) {}

  // Logs a faulty file, and asks for the repair unless that has been agreed to already.
  [[nodiscard]] bool MayRepair(std::string_view name);
  // False, after the file's line in the log, when a file that the conversion cannot do without is
  // missing: no repair brings it back.
  [[nodiscard]] bool Require(std::string_view name);
  [[nodiscard]] bool Repair(std::string_view name, ByteView afterHeader);

  // Checks a file of records, which may be missing, with mend(record, number).
  template <typename Record>
  [[nodiscard]] bool CheckTable(std::string_view name, auto mend) {
    const std::optional<std::vector<Record>> found = conv.ReadTable<Record>(name);
    if (!found) return false;
    std::vector<Record> mended = *found;
    for (int number = 0; Record & record : mended) mend(record, number++);
    return mended == *found || Repair(name, EncodeTable(mended));
  }

  bool IsLiveItem(ClassNum category, ObjNum item) const;

  Conversion& conv;
  PredSchema schema;                     // From CheckClassFile() on.
  std::map<ClassNum, ObjSet> liveItems;  // From CheckItemFiles() on, for each file of names.

 private:
  bool repairMode_ = false;
};

inline void KeepWithin(int& value, int lowest, int highest, int otherwise) {
  if (value < lowest || value > highest) value = otherwise;
}

// In the order in which they run.
bool CheckClassFile(Checker& check);
bool CheckBootFile(Checker& check);
bool CheckLetterFile(Checker& check);
bool CheckCalendarFile(Checker& check);
bool CheckGanttFile(Checker& check);
bool CheckReportsFile(Checker& check);
bool CheckItemFiles(Checker& check);
bool CheckRuleFile(Checker& check);
bool CheckViewsFile(Checker& check);
bool CheckLinkFiles(Checker& check);
bool CheckLongTextFiles(Checker& check);

// Empties the conditions that cannot be evaluated. False for a filter of no live category.
bool CheckPredFilter(const Checker& check, QualRec& filter);

}  // namespace vantrell::converter
