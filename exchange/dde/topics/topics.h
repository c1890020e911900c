// What the DDE server answers, apart from how it is asked. Nothing here shows anything.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "exchange/dde/topics/dde_result.h"
#include "exchange/dde/topics/view_cursor.h"

namespace vantrell {

enum class DdeTopic { kGetData, kViewData, kSystem };
inline constexpr std::array kDdeTopics{DdeTopic::kGetData, DdeTopic::kViewData, DdeTopic::kSystem};

std::string_view DdeTopicName(DdeTopic topic);

// Runs the groups in order up to the first that fails, whose code it gives.
DdeCode DdeExecuteCmds(DdeTopic topic, std::string_view commands);

// `cursor` is the conversation's own; only ViewData uses it.
DdeResult DdeRequestItem(DdeTopic topic, std::string_view item, std::optional<DdeViewCur>& cursor);

}  // namespace vantrell
