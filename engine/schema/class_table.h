// The categories of the open database: objects.pim and objspec.pim, and their copy in memory.
//
// The accessors take any number: one that is no category gives a free entry, unused fields and no
// flags. Their references stay valid for good and show every later change.
#pragma once

#include <string_view>
#include <vector>

#include "engine/records/class_rec.h"

namespace vantrell {

const ClassEntry& GetClassEntry(ClassNum category);
const FldTable& GetClassFlds(ClassNum category);
const FldDesc& GetFldDesc(ClassNum category, FldNum field);
const ClassSpec& GetClassSpec(ClassNum category);

bool ClassExists(ClassNum category);
bool IsMergedClass(ClassNum category);
std::vector<ClassNum> ListClasses();              // In order of their numbers.
ClassNum FindClassByName(std::string_view name);  // The exact name.

// The writers change the memory only when the disk took the change. None of them touches items:
// a change of the record layout belongs to ChangeClassDef().
[[nodiscard]] bool WriteClassDef(ClassNum category, const ClassRec& record);
[[nodiscard]] bool WriteClassEntry(ClassNum category, const ClassEntry& entry);
[[nodiscard]] bool WriteClassFlds(ClassNum category, const FldTable& fields);
[[nodiscard]] bool WriteClassSpec(ClassNum category, const ClassSpec& spec);
[[nodiscard]] bool SetClassSpecFlag(ClassNum category, ClassSpecFlag flag, bool on);

}  // namespace vantrell
