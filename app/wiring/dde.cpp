/*
 * Gives DDE a description of the window the user is in, and gives item windows their way to word
 * processors and workbooks. Notices from a workbook conversation are translated into cell replies
 * on the way back.
 */
#include "app/wiring/wiring.h"
#include "detail/hooks.h"
#include "exchange/dde/conversations/client.h"
#include "exchange/dde/topics/hooks.h"
#include "platform/os/text.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"

namespace vantrell {
namespace {

// Empty when no child is active or when it is neither a view nor an item window. A view gives its
// name and no field; an item window gives its field and an empty view name.
std::optional<DdeSource> DescribeActiveChild() {
  ChildSlot* const child = ActiveChild();
  if (!child) return std::nullopt;
  const bool isView = IsViewKind(child->kind);
  if (!isView && child->kind != ChildKind::kItemDetail) return std::nullopt;
  const ChildState state = QueryChildState(*child);
  return DdeSource{.viewName = isView ? child->view.name : "",
                   .kindName = std::string(ChildKindName(child->kind)),
                   .category = child->Category(),
                   .item = state.item,
                   .field = isView ? kNone : state.field};
}

CellReply ToCellReply(const PIM_DDENOTIFY& notice) {
  // Spreadsheets end a value with a line break.
  if (notice.what == PIM_DDENOTIFY::kData)
    return {CellReply::kData, TrimTrailingSpace(notice.text)};
  // Only the kind is set, so the text stays empty; what is neither data nor kNotText counts as
  // failed.
  return {notice.what == PIM_DDENOTIFY::kNotText ? CellReply::kNotText : CellReply::kFailed};
}

}  // namespace

void WireDde() {
  ddeHooks.activeSource = DescribeActiveChild;
  ddeHooks.agentsSuspended = [] { return !AgentsEnabled; };
  detailHooks.openInWordProcessor = OpenInWordProcessor;
  detailHooks.ddeOpenWorkbook = [](const CellValue& cell, CellReplyProc reply) {
    // The reply is captured by value, so it is still there if the notice comes after this call has
    // returned.
    return DdeOpenWorkbook(cell,
                           [reply](const PIM_DDENOTIFY& notice) { reply(ToCellReply(notice)); });
  };
}

}  // namespace vantrell
