// What is known of the saved views without reading views.pim: a summary of each, and which of
// them stand on the Views menu and on the view bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/records/view_rec.h"

namespace vantrell {

inline constexpr int kMaxMenuViews = 16;
inline constexpr int kMaxBarViews = 20;
inline constexpr int kMaxAutoStartViews = 9;

struct ViewDirEntry {
  std::string name;
  std::string iconLabel;
  uint16_t flags = 0;
  ViewType type = ViewType::kReport;
  int icon = kDefaultViewIcon;
  std::string iconFile;
  QualRec filter;
  bool highlighted = false;  // On the view bar; never stored.

  ClassNum category() const { return filter.category; }
  bool Has(ViewFlag flag) const { return (flags & flag) != 0; }
};

ViewDirEntry MakeViewDirEntry(const ViewRec& view);

// Rebuilds everything from the views.pim of the open database; call it whenever one is opened.
// False when the file is damaged: the views that could be read are entered all the same.
bool LoadViewDirectory();

// Null for a free slot and for a number that is no slot. Valid until the view next changes.
const ViewDirEntry* FindViewDirEntry(ViewNum slot);

ViewNum FindViewByName(std::string_view name);  // Case counts.
std::string GetViewName(ViewNum slot);          // Empty for a free slot.
ClassNum GetViewClass(ViewNum slot);            // kNone for a free slot.

// The saved views of a category, or of all for kNone, in slot order.
std::vector<ViewNum> ListViews(ClassNum category = kNone);
int CountViews(ClassNum category = kNone);

const std::vector<ViewNum>& ViewMenuList();  // By name.
const std::vector<ViewNum>& ViewBarList();   // By icon label.

// Draws attention to a view's icon on the view bar, or stops doing so.
void SetViewHighlight(ViewNum slot, bool on);

enum class ViewOrder { kByName, kByType, kByCategory };
std::vector<ViewNum> SortedViews(ViewOrder order);

std::string_view ViewTypeName(ViewType type);
// The view's name, its type and its category, with tabs between them.
std::string FormatViewListEntry(ViewNum slot);

// For the store, once it has changed the file.
void EnterInViewDirectory(ViewNum slot, const ViewRec& view);
void RemoveFromViewDirectory(ViewNum slot);

}  // namespace vantrell
