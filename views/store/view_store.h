// The saved views in views.pim. Every change keeps the view directory in step. A view keeps its
// slot for life; a new one takes the lowest free slot.
#pragma once

#include <optional>

#include "engine/records/view_rec.h"
#include "engine/refusal.h"

namespace vantrell {

[[nodiscard]] std::optional<ViewRec> ReadSavedView(ViewNum slot);
[[nodiscard]] std::optional<QualRec> ReadViewFilter(ViewNum slot);

// Gives the slot, or kNone. A view for which the menu or the bar has no room is stored without it.
[[nodiscard]] ViewNum AddViewRec(ViewRec view);
[[nodiscard]] bool RewriteViewRec(ViewNum slot, const ViewRec& view);

// Also deletes the view's agents. Nothing changes when the file cannot be opened; when only the
// write fails, the view is gone until the database is next opened.
bool DeleteViewRec(ViewNum slot);

// Why `view` cannot be saved in `slot` (kNone for a new view), if it cannot. The view in slot
// `replaced` is about to be deleted and takes no place on the menu, the bar or at start.
[[nodiscard]] Objection CheckViewName(const ViewRec& view, ViewNum slot);
[[nodiscard]] Objection CheckViewLimits(const ViewRec& view, ViewNum slot,
                                        ViewNum replaced = kNone);

}  // namespace vantrell
