/*
 * Each filler gets a vector of numbers from the schema, removes those that are not wanted and
 * passes the rest to Fill. Fill is the one place that writes to the control, with a text function
 * chosen by the caller. The fillers keep no state, so they can be called again whenever the schema
 * or the choice changes.
 */
#include "shell/schema_lists.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"

namespace vantrell {
namespace {

// The number is stored beside the text because row and number differ once slots are filtered out:
// slots 2 and 5 may stand in rows 0 and 1, yet the second row still yields 5. Clearing first keeps
// a refill from doubling the entries.
void Fill(const ui::Choices& list, const std::vector<int>& numbers, auto textOf) {
  list.Clear();
  for (const int number : numbers) list.Add(textOf(number), number);
}

void FillFlds(const ui::Choices& list, const FldTable& fields, const std::vector<FldNum>& slots) {
  Fill(list, slots, [&](FldNum field) { return GetFldDispName(fields[field]); });
}

void FillClasses(const ui::Choices& list, const std::vector<ClassNum>& categories) {
  Fill(list, categories, [](ClassNum category) { return GetClassEntry(category).name; });
}

}  // namespace

void FillFldList(const ui::Choices& list, const FldTable& fields, uint16_t properties,
                 LinkFlds links) {
  std::vector<FldNum> slots = ListFlds(fields, properties);
  // Connection fields are removed here even if they have one of the wanted properties, unless the
  // caller asks for kInclude.
  if (links == LinkFlds::kLeaveOut) {
    std::erase_if(slots, [&](FldNum field) { return fields[field].Is(FldType::kConnection); });
  }
  FillFlds(list, fields, slots);
}

void FillFldList(const ui::Choices& list, const FldTable& fields, bool (*takes)(FldType)) {
  std::vector<FldNum> slots = ListFlds(fields);
  std::erase_if(slots, [&](FldNum field) { return !takes(fields[field].type); });
  FillFlds(list, fields, slots);
}

void FillFldListByType(const ui::Choices& list, const FldTable& fields,
                       std::initializer_list<FldType> types) {
  std::vector<FldNum> slots = ListFlds(fields);
  // A field stays when its type is among those given; an empty list of types leaves no field.
  std::erase_if(slots,
                [&](FldNum field) { return !std::ranges::count(types, fields[field].type); });
  FillFlds(list, fields, slots);
}

void FillRadioBtnList(const ui::Choices& list, const FldTable& fields, FldNum group) {
  FillFlds(list, fields, ListRadioBtns(fields, group));
}

void FillClassList(const ui::Choices& list, ClassKinds kinds) {
  std::vector<ClassNum> categories = ListClasses();
  // Merged classes are removed only for kPlain; kAll shows them beside the plain ones.
  if (kinds == ClassKinds::kPlain) std::erase_if(categories, IsMergedClass);
  FillClasses(list, categories);
}

void FillMemberClassList(const ui::Choices& list, ClassNum merged) {
  FillClasses(list, MergedMembers(merged));
}

void FillLinkList(const ui::List& list, ClassNum category, bool withMergedTargets) {
  // Turns the caller's bool into the enum that ListClassLinks takes.
  const auto merged = withMergedTargets ? MergedTargets::kInclude : MergedTargets::kLeaveOut;
  Fill(list, ListClassLinks(category, merged), FormatLinkListText);
}

void FillLinkDefList(const ui::List& list, unsigned flags, ClassNum category) {
  Fill(list, ListLinkDefs(flags, category), GetLinkPairTabText);
}

}  // namespace vantrell
