/*
 * Reads and writes the view records and checks whether a view may be saved. The file is opened for
 * each call, and the directory is changed only after the write, so a failed add or rewrite leaves
 * it as it was. Free slots, names and limits are judged by the directory, which must therefore
 * have been loaded first.
 */
#include "views/store/view_store.h"

#include "engine/files/record_file.h"
#include "resources/messages/views.h"
#include "views/store/view_directory.h"
#include "views/store/view_store_hooks.h"

namespace vantrell {
namespace {

using ViewFile = RecordFile<ViewRec>;

ViewNum FindFreeSlot() {
  for (ViewNum slot = 0; slot < kMaxViews; ++slot) {
    if (!FindViewDirEntry(slot)) return slot;
  }
  return kNone;
}

bool SlotHas(ViewNum slot, ViewFlag flag) {
  // False for a free slot and for kNone, so a new view counts as having no flag yet.
  const ViewDirEntry* entry = FindViewDirEntry(slot);
  return entry && entry->Has(flag);
}

int CountViewsWith(ViewFlag flag, ViewNum except) {
  return static_cast<int>(std::ranges::count_if(
      ListViews(), [&](ViewNum slot) { return slot != except && SlotHas(slot, flag); }));
}

}  // namespace

std::optional<ViewRec> ReadSavedView(ViewNum slot) {
  if (!IsViewNum(slot)) return std::nullopt;
  const std::optional<ViewFile> file = ViewFile::Open(kViewFile, DataMode::kRead);
  return file ? file->ReadLive(slot) : std::nullopt;
}

std::optional<QualRec> ReadViewFilter(ViewNum slot) {
  const ViewDirEntry* entry = FindViewDirEntry(slot);
  return entry ? std::optional(entry->filter) : std::nullopt;
}

ViewNum AddViewRec(ViewRec view) {
  const ViewNum slot = FindFreeSlot();
  if (slot == kNone) return kNone;
  // The flags are cleared before writing, so that the file and the directory agree.
  if (std::ssize(ViewMenuList()) >= kMaxMenuViews) view.Set(kViewOnMenu, false);
  if (std::ssize(ViewBarList()) >= kMaxBarViews) view.Set(kViewOnBar, false);

  std::optional<ViewFile> file = ViewFile::Open(kViewFile, DataMode::kCreate);
  if (!file || !file->Write(slot, view)) return kNone;
  EnterInViewDirectory(slot, view);
  return slot;
}

bool RewriteViewRec(ViewNum slot, const ViewRec& view) {
  if (!IsViewNum(slot)) return false;
  std::optional<ViewFile> file = ViewFile::Open(kViewFile, DataMode::kUpdate);
  if (!file || !file->Write(slot, view)) return false;
  EnterInViewDirectory(slot, view);
  return true;
}

bool DeleteViewRec(ViewNum slot) {
  if (!FindViewDirEntry(slot)) return false;
  std::optional<ViewFile> file = ViewFile::Open(kViewFile, DataMode::kUpdate);
  if (!file) return false;
  // Runs while the view still stands in the directory; the other hooks run when it has left it.
  viewStoreHooks.purgeAgents(slot);
  // The result is only kept for the caller: even if marking fails, the view leaves the directory
  // and the hooks are called.
  const bool marked = file->MarkDeleted(slot);
  RemoveFromViewDirectory(slot);
  viewStoreHooks.untagView(slot);
  viewStoreHooks.detachWindows(slot);
  viewStoreHooks.forgetLetters(slot);
  return marked;
}

Objection CheckViewName(const ViewRec& view, ViewNum slot) {
  if (view.name.empty()) return Refusal{kMsgNameTheView};
  const ViewNum bearer = FindViewByName(view.name);
  // A view may keep its own name. For a new view `slot` is kNone, so whoever bears the name stands
  // in the way.
  if (bearer != kNone && bearer != slot) return Refusal{kMsgViewNameTaken};
  return std::nullopt;
}

Objection CheckViewLimits(const ViewRec& view, ViewNum slot, ViewNum replaced) {
  const auto exceeds = [&](ViewFlag flag, int limit) {
    // A view that already has the flag keeps its place even when the limit is reached. With 16
    // views on the menu, a new one is refused, but if it replaces one of them only 15 count and it
    // fits.
    return view.Has(flag) && !SlotHas(slot, flag) && CountViewsWith(flag, replaced) >= limit;
  };
  if (exceeds(kViewOnMenu, kMaxMenuViews)) return Refusal{kMsgViewMenuFull};
  if (exceeds(kViewAutoStart, kMaxAutoStartViews)) return Refusal{kMsgTooManyAutoStartViews};
  if (exceeds(kViewOnBar, kMaxBarViews)) return Refusal{kMsgViewBarFull};
  return std::nullopt;
}

}  // namespace vantrell
