/*
 * Routes a command string or a request to its handler, by topic and then by name. DdeExecuteCmds()
 * and DdeRequestItem() parse a group and give it to Dispatch(), which finds the row and checks the
 * argument count before the handler runs. The System topic is answered here from a small table of
 * texts and takes no commands.
 */
#include "exchange/dde/topics/topics.h"

#include <algorithm>

#include "exchange/dde/topics/handlers.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "resources/strings/version.h"

namespace vantrell {
namespace {

// The result has the handler's own type: a DdeCode for commands, a DdeResult for requests, into
// which the codes returned here convert. `state` is passed on as it is; ViewData uses it for its
// cursor.
template <typename Handler, typename... State>
auto Dispatch(std::span<const DdeEntry<Handler>> table, const DdeGroup& group, DdeCode unknown,
              State&... state) -> std::invoke_result_t<Handler, DdeArgs&, State&...> {
  const auto entry = std::ranges::find_if(
      table, [&](const DdeEntry<Handler>& row) { return EqualsNoCase(row.name, group.name); });
  if (entry == table.end()) return unknown;
  DdeArgs args(group);
  if (args.Count() < entry->required) return kDdeTooFewArguments;
  return entry->handler(args, state...);
}

DdeResult RequestSystemItem(std::string_view item) {
  const std::string version = kStrVersionPrefix.str() + kStrVersion.str();
  const std::pair<std::string_view, std::string> items[] = {
      {"Formats", "TEXT"},
      {"SysItems", "Formats\tSysItems\tTopics\tVersion\tVersionExtended"},
      {"Topics", Format("%s\t%s\t%s", DdeTopicName(DdeTopic::kGetData),
                        DdeTopicName(DdeTopic::kViewData), DdeTopicName(DdeTopic::kSystem))},
      {"Version", version},
      {"VersionExtended", version + kStrVersionExtension.str()}};
  for (const auto& [name, answer] : items) {
    if (EqualsNoCase(name, item)) return answer;
  }
  return kDdeUnknownItem;
}

}  // namespace

std::string_view DdeTopicName(DdeTopic topic) {
  // Indexed by the value of DdeTopic, so the order must match.
  static constexpr std::array kNames{"GetData", "ViewData", "System"};
  return kNames[static_cast<size_t>(topic)];
}

// Groups are parsed and run one by one, so when the third fails the first two have already taken
// effect, and the rest are not run.
DdeCode DdeExecuteCmds(DdeTopic topic, std::string_view commands) {
  if (topic == DdeTopic::kSystem) return kDdeUnknownCommand;
  while (!commands.empty()) {
    const std::optional<DdeGroup> group = DdeParseGroup(commands);
    if (!group) return kDdeSyntaxError;
    if (const DdeCode code = Dispatch(DdeCommands(), *group, kDdeUnknownCommand)) return code;
  }
  return kDdeOk;
}

DdeResult DdeRequestItem(DdeTopic topic, std::string_view item, std::optional<DdeViewCur>& cursor) {
  if (topic == DdeTopic::kSystem) return RequestSystemItem(item);
  const std::optional<DdeGroup> group = DdeParseGroup(item);
  // A request is exactly one group; text left after it is a syntax error.
  if (!group || !item.empty()) return kDdeSyntaxError;
  if (topic == DdeTopic::kGetData) return Dispatch(DdeGetItems(), *group, kDdeUnknownItem);
  return Dispatch(DdeViewItems(), *group, kDdeUnknownItem, cursor);
}

}  // namespace vantrell
