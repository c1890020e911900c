/*
 * Carries changes of categories, fields and connections over to the stored templates, which would
 * otherwise hold names that no longer match. Apart from deleting a category's templates, the
 * routines pass a small change to ChangeTemplates(), which applies it to a copy of each template
 * and writes back those that differ. Entries stay in the order of the importable fields, with the
 * unused ones, whose target is empty, at the end. HookImpTplUpkeep() connects it all to the
 * engine.
 */
#include "exchange/impexp/template_upkeep.h"

#include <algorithm>

#include "engine/hooks.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "exchange/impexp/template_file.h"

namespace vantrell {
namespace {

void ChangeTemplates(auto change) {
  for (const auto& [record, stored] : ListImpTpls()) {
    ImpTmpl tmpl = stored;
    change(tmpl);
    // The original is kept for this comparison, so templates that the change does not touch are
    // not written.
    if (tmpl != stored && !SaveImpTpl(record, tmpl)) return;
  }
}

void ChangeTemplatesOf(const std::string& categoryName, auto change) {
  ChangeTemplates([&](ImpTmpl& tmpl) {
    if (tmpl.category == categoryName) change(tmpl);
  });
}

auto FindEntry(ImpTmpl& tmpl, const std::string& target) {
  return std::ranges::find(tmpl.entries, target, &ImpEntry::target);
}

void RemoveEntry(ImpTmpl& tmpl, const std::string& target) {
  const auto entry = FindEntry(tmpl, target);
  // Closes the gap and blanks the last slot, which shift_left() returns: A, B, C, D without B
  // becomes A, C, D and an empty entry.
  if (entry != tmpl.entries.end()) *std::shift_left(entry, tmpl.entries.end(), 1) = {};
}

void RenameEntry(ImpTmpl& tmpl, const std::string& target, const std::string& newTarget) {
  const auto entry = FindEntry(tmpl, target);
  if (entry != tmpl.entries.end()) entry->target = newTarget;
}

// Must spell a connection just as its display name does, or RenameEntry() finds nothing and leaves
// the entry alone.
std::string LinkTarget(const std::string& linkName, const std::string& categoryName) {
  return linkName + ' ' + categoryName;
}

bool IsImportable(const FldDesc& desc) {
  return desc.InUse() && HasProperty(desc.type, kTypeImportable);
}

}  // namespace

void DelImpTplsOfClass(const std::string& categoryName) {
  for (const auto& [record, tmpl] : ListImpTpls()) {
    if (tmpl.category == categoryName && !DeleteImpTpl(record)) return;
  }
}

void RenImpTplClass(ClassNum category, const std::string& oldName, const std::string& newName) {
  ChangeTemplates([&](ImpTmpl& tmpl) {
    const bool isOwn = tmpl.category == oldName;
    // Templates of other categories need a look too, since their connections may lead to the
    // renamed one. Its own templates still carry the old name, so for them the number is used
    // instead of a search by name.
    for (const LinkNum end : ListClassLinks(isOwn ? category : FindClassByName(tmpl.category))) {
      const LinkDef& link = GetLinkDef(end);
      if (link.target != category) continue;
      // With "Company" renamed to "Firm", an entry "works for Company" becomes "works for Firm".
      RenameEntry(tmpl, LinkTarget(link.name, oldName), LinkTarget(link.name, newName));
    }
    if (isOwn) tmpl.category = newName;
  });
}

void DelImpTplField(const ClassEntry& category, const FldDesc& old) {
  if (!IsImportable(old)) return;
  ChangeTemplatesOf(category.name, [&](ImpTmpl& tmpl) { RemoveEntry(tmpl, GetFldDispName(old)); });
}

void InsImpTplField(const ClassEntry& category, const FldTable& fields, FldNum field) {
  if (!IsImportable(fields[field])) return;
  // Counts the importable fields in front of the new one, which is also the index of its entry:
  // after the name and two others it is 3. The field must already be in the table.
  const auto before = std::count_if(&fields[kNameFld], &fields[field], IsImportable);
  ChangeTemplatesOf(category.name, [&](ImpTmpl& tmpl) {
    // FindEntry() with an empty target gives the first unused slot. Going no further than that
    // leaves no hole among the used entries.
    const auto place = std::min(tmpl.entries.begin() + before, FindEntry(tmpl, ""));
    // Makes room by moving the later entries one slot back; the last slot's content drops out.
    std::shift_right(place, tmpl.entries.end(), 1);
    *place = {.target = GetFldDispName(fields[field])};
  });
}

void RenImpTplField(const ClassEntry& category, const FldDesc& old, const FldDesc& renamed) {
  if (!IsImportable(old)) return;
  ChangeTemplatesOf(category.name, [&](ImpTmpl& tmpl) {
    RenameEntry(tmpl, GetFldDispName(old), GetFldDispName(renamed));
  });
}

void DelImpTplLink(LinkNum end) {
  // Either end of a connection is a field to its own category, so the templates of both may have
  // an entry for it.
  for (const LinkNum direction : {end, OtherEnd(end)}) {
    const LinkDef& link = GetLinkDef(direction);
    ChangeTemplatesOf(GetClassEntry(link.source).name,
                      [&](ImpTmpl& tmpl) { RemoveEntry(tmpl, GetLinkDispName(direction)); });
  }
}

void RenImpTplLink(LinkNum, const LinkDef& old, const std::string& newName) {
  const std::string& targetName = GetClassEntry(old.target).name;
  // Handles the one direction that `old` describes. The old name is taken from there and not from
  // the link table, so it does not matter whether the table has been changed yet.
  ChangeTemplatesOf(GetClassEntry(old.source).name, [&](ImpTmpl& tmpl) {
    RenameEntry(tmpl, LinkTarget(old.name, targetName), LinkTarget(newName, targetName));
  });
}

void HookImpTplUpkeep() {
  engineHooks.delImpTplsOfClass = DelImpTplsOfClass;
  engineHooks.renImpTplClass = RenImpTplClass;
  engineHooks.delImpTplField = DelImpTplField;
  engineHooks.insImpTplField = InsImpTplField;
  engineHooks.renImpTplField = RenImpTplField;
  engineHooks.delImpTplLink = DelImpTplLink;
  engineHooks.renImpTplLink = RenImpTplLink;
}

}  // namespace vantrell
