// Every dialog template of the programs, listed by the build from the resource headers.
#pragma once

#include <span>
#include <string_view>

#include "platform/ui/dialog_template.h"

namespace vantrell {

struct TemplateEntry {
  std::string_view name;  // As the code names it, e.g. "res::define_agents::kDialog".
  const res::DialogTemplate* layout;
};

std::span<const TemplateEntry> EveryDialogTemplate();

}  // namespace vantrell
