// Filling lists and combo boxes with fields, categories and connections. Each filler empties the
// control first and selects nothing. An entry's number is its field slot, category or connection
// end, so SelectedData() tells the choice.
#pragma once

#include <initializer_list>

#include "engine/records/fld_desc.h"
#include "platform/ui/controls.h"

namespace vantrell {

enum class LinkFlds { kLeaveOut, kInclude };

// The fields whose type has one of the properties, by their display names.
void FillFldList(const ui::Choices& list, const FldTable& fields, uint16_t properties,
                 LinkFlds links = LinkFlds::kLeaveOut);
void FillFldList(const ui::Choices& list, const FldTable& fields, bool (*takes)(FldType));
void FillFldListByType(const ui::Choices& list, const FldTable& fields,
                       std::initializer_list<FldType> types);
void FillRadioBtnList(const ui::Choices& list, const FldTable& fields, FldNum group);

enum class ClassKinds { kPlain, kAll };

void FillClassList(const ui::Choices& list, ClassKinds kinds);
void FillMemberClassList(const ui::Choices& list, ClassNum merged);

// The connections that start at a category, as name and target in two columns.
void FillLinkList(const ui::List& list, ClassNum category, bool withMergedTargets);
// Source, name and target in three columns; the arguments are those of ListLinkDefs().
void FillLinkDefList(const ui::List& list, unsigned flags, ClassNum category);

}  // namespace vantrell
