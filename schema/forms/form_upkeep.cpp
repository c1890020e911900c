/*
 * Rewrites stored forms when the schema beneath them changes. Field edits and category copies read
 * a category's forms whole, adapt them in memory and store them together through StoreAdapted.
 * Deletions touch the filters in the headers alone: EditFormFilters walks the categories, and the
 * purge functions tell it which conditions have gone stale. None of this runs on the engine's
 * account until HookFormUpkeep has filled the hooks.
 */
#include "schema/forms/form_upkeep.h"

#include "engine/hooks.h"
#include "engine/items/obj_delete.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/schema/propagation.h"
#include "schema/forms/auto_layout.h"
#include "schema/forms/form_file.h"

namespace vantrell {
namespace {

bool StoreAdapted(ClassNum category, FormSlots& forms, const FldTable& fields,
                  const FldChanges& changes) {
  const int face = GetDefaultFontIdx();
  for (DetailForm& form : forms) {
    if (form.header.InUse()) AdaptFormToFlds(fields, changes, form, face, screenFormMetrics);
  }
  return ReplaceForms(category, forms);
}

// Overwrites a stale condition with a default one instead of removing it, so the others keep their
// positions in the filter.
void ResetConds(QualRec& filter, auto isStale) {
  std::ranges::replace_if(filter.conds, isStale, QualCond{});
}

// Applies `edit` to the filter of every form that has one, and stores those that it changed.
void EditFormFilters(auto edit) {
  for (const ClassNum category : ListClasses()) {
    if (!GetClassSpec(category).Has(kSpecAutoSelect)) continue;
    const std::optional<FormHeaders> headers = ReadFormHeaders(category);
    for (FormNum form = 0; headers && form < kMaxForms; ++form) {
      // The edit works on a copy, so comparing it with the header as read shows whether a write is
      // needed.
      LytHdr header = (*headers)[form];
      if (!header.HasFilter()) continue;
      edit(category, header.filter);
      // A failed write ends the work on this category; the loop then goes on to the next one.
      if (header != (*headers)[form] && !WriteFormHeader(category, form, header)) break;
    }
  }
}

// Resets the conditions in which either connection is one of those `isStale` names.
void PurgeFormQualLinks(auto isStale) {
  EditFormFilters([&](ClassNum, QualRec& filter) {
    ResetConds(filter, [&](const QualCond& cond) {
      // kNone is ruled out first, because `isStale` looks its argument up as a connection.
      return (cond.link != kNone && isStale(cond.link)) ||
             (cond.secondLink != kNone && isStale(cond.secondLink));
    });
  });
}

void PurgeFormQualClass(ClassNum deleted) {
  // The target comes from the link table, so the definitions must still be there when this runs.
  PurgeFormQualLinks([&](LinkNum end) { return GetLinkDef(end).target == deleted; });
}

void PurgeFormQualLink(LinkNum deleted) {
  // Comparing forward ends catches a condition whichever end of the connection it names.
  PurgeFormQualLinks([&](LinkNum end) { return ForwardEnd(end) == ForwardEnd(deleted); });
}

void PurgeFormQualFld(ClassNum owner, FldNum deleted) {
  EditFormFilters([&](ClassNum category, QualRec& filter) {
    ResetConds(filter, [&](const QualCond& cond) {
      // Without a connection the condition tests a field of the form's own category, otherwise one
      // of the category that the connection leads to.
      const ClassNum tested = cond.link == kNone ? category : GetLinkDef(cond.link).target;
      return CondNamesFld(cond, tested, owner, deleted);
    });
  });
}

void PurgeFormQualObjSet(ClassNum owner, const ObjSet& deleted) {
  EditFormFilters([&](ClassNum, QualRec& filter) { ClearQualObjSetRef(filter, owner, deleted); });
}

}  // namespace

bool RebuildClassForms(ClassNum category, const FldTable& fields, const FldChanges& changes) {
  std::optional<FormSlots> forms = ReadForms(category);
  return forms && StoreAdapted(category, *forms, fields, changes);
}

bool CopyClassForms(ClassNum category, ClassNum source, FldChanges changes) {
  std::optional<FormSlots> forms = ReadForms(source);
  if (!forms) return false;

  // Sizes are kept in a unit that depends on the type, so a field of another type starts afresh.
  const FldTable& fields = GetClassFlds(category);
  // `changes` is this function's own copy. Marking a retyped field as deleted and added must come
  // before the loop over the forms, which drops conditions by these marks.
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    if (fields[field].InUse() && !GetFldDesc(source, field).Is(fields[field].type)) {
      changes[field] = kFldDeleted | kFldAdded;
    }
  }
  for (DetailForm& form : *forms) {
    // The headers were read from the source and still name it.
    form.header.filter.category = category;
    ResetConds(form.header.filter, [&](const QualCond& cond) {
      const bool fieldGone = cond.field != kNone && (changes[cond.field] & kFldDeleted) != 0;
      return cond.link != kNone || fieldGone;  // A copy has no connections.
    });
  }
  return StoreAdapted(category, *forms, fields, changes);
}

void HookFormUpkeep() {
  engineHooks.updateClassForms = RebuildClassForms;
  engineHooks.purgeFormQualClass = PurgeFormQualClass;
  engineHooks.purgeFormQualFld = PurgeFormQualFld;
  engineHooks.purgeFormQualLink = PurgeFormQualLink;
  engineHooks.purgeFormQualObjSet = PurgeFormQualObjSet;
}

}  // namespace vantrell
