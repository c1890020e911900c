// Every dialog template of the programs, listed by the build from the resource headers.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/dialog_template.h"

namespace vantrell {

struct TemplateEntry {
  std::string_view name;  // As the code names it, e.g. "res::define_agents::kDialog".
  const res::DialogTemplate* layout;
};

std::span<const TemplateEntry> EveryDialogTemplate();

// The id of the Panel that a template has room in, or 0.
inline int PanelIn(const res::Node& node) {
  if (node.kind == res::Node::kPanel) return node.id;
  for (const res::Node& child : node.children) {
    if (const int id = PanelIn(child)) return id;
  }
  return 0;
}

// The program fills a Panel with the templates without a caption beside its dialog.
inline std::vector<const TemplateEntry*> PanelsFor(const TemplateEntry& host) {
  const auto spaceOf = [](std::string_view name) { return name.substr(0, name.rfind("::")); };
  std::vector<const TemplateEntry*> panels;
  for (const TemplateEntry& entry : EveryDialogTemplate()) {
    if (entry.layout->caption.empty() && spaceOf(entry.name) == spaceOf(host.name)) {
      panels.push_back(&entry);
    }
  }
  return panels;
}

// Each dialog with each panel that it shows, or alone; the panel is null then.
struct ShownTemplate {
  const TemplateEntry* dialog;
  const TemplateEntry* panel;
};

inline std::vector<ShownTemplate> EveryShownTemplate() {
  std::vector<ShownTemplate> shown;
  for (const TemplateEntry& entry : EveryDialogTemplate()) {
    std::vector<const TemplateEntry*> panels;
    if (PanelIn(entry.layout->content)) panels = PanelsFor(entry);
    if (panels.empty()) panels.push_back(nullptr);
    for (const TemplateEntry* panel : panels) shown.push_back({&entry, panel});
  }
  return shown;
}

}  // namespace vantrell
