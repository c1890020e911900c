// The icons of saved views: their type's, the built-in ones, and .ico files from the database
// directory or the icon directory.
#pragma once

#include <string>
#include <vector>

#include "engine/records/view_rec.h"
#include "platform/ui/controls.h"

namespace vantrell {

inline constexpr int kViewIconSize = 32;

// The type's own icon for a file icon; none for a number that names no icon.
ui::Icon BuiltInViewIcon(ViewType type, int icon);

// By its base name. Empty when neither directory has a readable one.
ui::Image LoadIconFile(std::string_view name);

// The base names of the files whose name a view can store, at most 500.
std::vector<std::string> ListIconFiles();

// Shows every icon with the view's selected, and takes the selection back into the view.
void FillIconList(const ui::Choices& list, const ViewRec& view,
                  const std::vector<std::string>& files);
void TakeIcon(const ui::Choices& list, ViewRec& view, const std::vector<std::string>& files);

}  // namespace vantrell
