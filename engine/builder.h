// Builds categories, connections and items in the open database from plain texts, for sample
// data, benchmarks and tests. Every function gives kNone when it fails.
//
//   const ClassNum books = BuildClass("Books", {{"Pages", FldType::kNumber}, LongText("Notes")});
//   const ObjNum emma = BuildObj(books, "Emma", {{"Pages", "474"}});
#pragma once

#include <string>
#include <vector>

#include "engine/records/fld_desc.h"

namespace vantrell {

struct FldPlan {
  std::string name;
  FldType type = FldType::kText;
  uint16_t flags = 0;
  std::string attrText = {};  // The default value; of a calculation, the formula as it is typed.
  int maxLength = 0;          // 0 for the type's own.
  std::vector<std::string> buttons = {};  // Of a radio group; the first is the default.
};

FldPlan LongText(std::string name, int maxLength = kMaxLongText);
FldPlan RadioGroup(std::string name, std::vector<std::string> buttons);
FldPlan Calculation(std::string name, std::string formula);

// The fields take the slots from kFirstUserFld on, each radio button one of its own.
ClassNum BuildClass(const std::string& name, const std::vector<FldPlan>& fields = {});
// Adds a field to a category that may have items already.
FldNum BuildFld(ClassNum category, const FldPlan& field);
// With all the fields of its members.
ClassNum BuildMergedClass(const std::string& name, const std::vector<ClassNum>& members);
// Gives the forward end. Without a reverse name it is a one-name connection.
LinkNum BuildLink(ClassNum source, const std::string& name, ClassNum target,
                  const std::string& reverseName = {});

// A field by its display name ("Wrote Books" for a connection) and its text as a user types it.
struct NamedText {
  std::string field;
  std::string text;
};

// Neither broadcasts the item. A connection may be named several times, once for each item.
ObjNum BuildObj(ClassNum category, const std::string& name,
                const std::vector<NamedText>& texts = {});
ObjNum EditObj(ClassNum category, ObjNum item, const std::vector<NamedText>& texts);

}  // namespace vantrell
