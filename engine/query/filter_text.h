// Filters in words, for view lists, menus and dialogs.
#pragma once

#include <string>

#include "engine/records/qual_rec.h"

namespace vantrell {

enum class QualKind {
  kEmpty,
  kSimple,  // One condition, without a second connection.
  kMultiple,
};

QualKind GetQualKind(const QualRec& qual);

// "Less Than" and so on; empty for a code that is no operator.
std::string_view GetQualOpName(QualOp op);
// "City - Contains - ham". With a connection, the field is one of its target category.
std::string DescribeQualCond(ClassNum category, const QualCond& cond);
// "Calls (Not - Caller - Ann Lee)"; kNone stands for an item that is not saved yet.
std::string MakeLinkCondText(ClassNum category, LinkNum end, ObjNum item, bool negated);
// The category's name with "(All Items)", its one condition or "(Multiple Filters)".
std::string MakeQualDesc(const QualRec& qual);

}  // namespace vantrell
