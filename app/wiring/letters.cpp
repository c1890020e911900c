/*
 * Connects letters to item windows, views, the engine and DDE. LtrContext holds what the current
 * letter is about, an item or a view, and DescribeLtrContext turns it into a source for DDE.
 */
#include "app/wiring/wiring.h"
#include "detail/hooks.h"
#include "engine/hooks.h"
#include "exchange/dde/topics/hooks.h"
#include "print/letters/letter_commands.h"
#include "print/letters/letter_print.h"
#include "print/letters/template_window.h"
#include "shell/child_windows.h"
#include "views/hooks.h"
#include "views/store/view_store.h"
#include "views/store/view_store_hooks.h"

namespace vantrell {
namespace {

std::optional<DdeSource> DescribeLtrContext() {
  if (const auto* letter = std::get_if<LtrItem>(&LtrContext)) {
    const ObjNum item = letter->Number();
    // An item letter whose item has no number any more has no source at all.
    if (item == kNone) return std::nullopt;
    return DdeSource{.category = letter->category, .item = item};
  }
  const auto* view = std::get_if<LtrView>(&LtrContext);
  if (!view) return std::nullopt;
  const std::optional<ViewRec> saved = ReadSavedView(view->slot);
  // A view that cannot be read still gives a source, but one with nothing filled in, unlike the
  // empty result for no context.
  if (!saved) return DdeSource();
  return DdeSource{.viewName = saved->name,
                   .kindName = std::string(ChildKindName(view->kind)),
                   .category = saved->filter.category};
}

}  // namespace

void WireLetters() {
  // Sets the font back to the first one whenever the program is wired.
  LtrFont = kFirstLtrFont;
  RegisterChildKind(ChildKind::kLetterTemplate, ADDTEXTLETTERTMPLTDLG);
  engineHooks.delLtrTplsOfClass = DelLtrTplsOfClass;
  detailHooks.createLtr = CreateLtr;
  viewHooks.createLtr = CreateLtr;
  viewHooks.printLtrsToAll = PrintLtrsToAll;
  ddeHooks.letterSource = DescribeLtrContext;
  viewStoreHooks.forgetLetters = ForgetLtrView;
}

}  // namespace vantrell
