// Opening saved and new views in child windows.
#pragma once

#include <optional>

#include "shell/child_window.h"
#include "views/store/default_view.h"

namespace vantrell {

ChildKind ViewKind(ViewType type);

// Both give null when no window opened; the user has then been told why.
ChildSlot* OpenView(ViewNum slot);
ChildSlot* OpenNewView(ViewType type, const QualRec& filter,
                       ReportStyle style = ReportStyle::kNameOnly);

void OpenAutoStartViews();

// The definition that a request's window starts with; nothing, after a message, without one.
std::optional<ViewRec> LoadRequestedView(const ChildReq& request);

}  // namespace vantrell
