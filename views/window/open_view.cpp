/*
 * Translates between view types and window kinds, asks the shell for view windows, and supplies
 * the record for such a request. A request with a slot stands for a saved view, one without for a
 * new view with default settings. Where no record can be had, the user gets a message and the
 * caller an empty result.
 */
#include "views/window/open_view.h"

#include "engine/files/data_file.h"
#include "resources/messages/common.h"
#include "shell/child_windows.h"
#include "shell/messages.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

struct TypeAndKind {
  ViewType type;
  ChildKind kind;
};
// Searched in both directions, so each type and each kind may stand here only once. What is not
// found counts as a Report.
constexpr std::array<TypeAndKind, 4> kViewKinds{{
    {ViewType::kBook, ChildKind::kBook},
    {ViewType::kReport, ChildKind::kReport},
    {ViewType::kCalendar, ChildKind::kCalendar},
    {ViewType::kGantt, ChildKind::kGantt},
}};

ViewType ViewTypeOf(ChildKind kind) {
  const auto found = std::ranges::find(kViewKinds, kind, &TypeAndKind::kind);
  return found == kViewKinds.end() ? ViewType::kReport : found->type;
}

std::optional<ViewRec> LoadSavedView(const ChildReq& request) {
  std::optional<ViewRec> view = ReadSavedView(request.viewSlot);
  // The slot may hold a view of another type than the window was asked for; its layout would not
  // fit, so this is treated like a failed read.
  if (!view || view->type != ViewTypeOf(request.kind)) {
    ShowPimMsg(kMsgCannotReadFile, kViewFile);
    return std::nullopt;
  }
  // The request decides what is shown, even where its filter differs from the stored one.
  view->filter = request.filter;
  return view;
}

}  // namespace

ChildKind ViewKind(ViewType type) {
  const auto found = std::ranges::find(kViewKinds, type, &TypeAndKind::type);
  return found == kViewKinds.end() ? ChildKind::kReport : found->kind;
}

ChildSlot* OpenView(ViewNum slot) {
  const ViewDirEntry* entry = FindViewDirEntry(slot);
  if (!entry) return nullptr;
  return DISPLAYCHILDWINDOW(
      {.kind = ViewKind(entry->type), .filter = entry->filter, .viewSlot = slot});
}

ChildSlot* OpenNewView(ViewType type, const QualRec& filter, ReportStyle style) {
  return DISPLAYCHILDWINDOW(
      {.kind = ViewKind(type), .filter = filter, .allFields = style == ReportStyle::kAllFields});
}

void OpenAutoStartViews() {
  for (const ViewNum slot : ListViews()) {
    // The list was made before the first window opened, so each entry is looked up when its turn
    // comes.
    const ViewDirEntry* entry = FindViewDirEntry(slot);
    if (entry && entry->Has(kViewAutoStart)) OpenView(slot);
  }
}

std::optional<ViewRec> LoadRequestedView(const ChildReq& request) {
  if (request.viewSlot != kNone) return LoadSavedView(request);
  const auto made =
      MakeDefaultViewRec(ViewTypeOf(request.kind), request.filter,
                         request.allFields ? ReportStyle::kAllFields : ReportStyle::kNameOnly);
  // The result holds either the record or the message that tells why there is none.
  if (const auto* view = std::get_if<ViewRec>(&made)) return *view;
  ShowPimMsg(std::get<Message>(made));
  return std::nullopt;
}

}  // namespace vantrell
