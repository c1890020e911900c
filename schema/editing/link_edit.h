// The checks on a connection that is being added or renamed.
#pragma once

#include <string_view>

#include "engine/records/link_def.h"
#include "engine/refusal.h"

namespace vantrell {

inline constexpr int kMaxTypedLinkName = 16;

// Both categories need a field slot; a category connected to itself needs two.
Objection CheckLinkRoom(ClassNum source, ClassNum target);

// `edited` is the end that is being renamed, or kNone. A one-name connection has no reverse name.
Objection CheckLinkNames(const LinkDef& def, std::string_view reverseName, LinkNum edited);

// Whether it is the connection that holds a series of recurring items together.
bool IsRelatedDateLink(const LinkDef& def);

}  // namespace vantrell
