// How a view begins.
#pragma once

#include <variant>

#include "engine/records/view_rec.h"
#include "resources/text.h"

namespace vantrell {

enum class ReportStyle { kNameOnly, kAllFields };

// The definition of a new, unsaved view of the filter's category; or why there can be none: a
// Calendar or a Gantt chart needs a date field, a Calendar a time field too.
std::variant<ViewRec, Message> MakeDefaultViewRec(ViewType type, const QualRec& filter,
                                                  ReportStyle style = ReportStyle::kNameOnly);

// Saves the Report that a new category starts with. kNone when its name is taken or it cannot
// be stored.
ViewNum AddDefaultView(ClassNum category, const RptLyt& layout);

}  // namespace vantrell
