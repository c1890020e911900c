/*
 * Decides what a view must do when the engine broadcasts a change to categories, fields,
 * connections or items. AnswerBroadcast() hands each message to a handler, which compares it with
 * the view's filter, layout and columns and returns an action, in some cases with the item
 * concerned. When a field or a connection is deleted, the handlers also edit the given view record
 * to remove what named it, so the caller's copy may differ afterwards.
 */
#include "views/store/view_changes.h"

#include <algorithm>

#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "engine/schema/propagation.h"
#include "platform/os/match.h"
#include "views/store/report_columns.h"
#include "views/store/view_cleanup.h"
#include "views/store/view_items.h"

namespace vantrell {
namespace {

using enum ViewAnswer::Action;

ViewAnswer ReloadIf(bool needed) {
  return {needed ? kReload : kNothing};
}

bool AnyCond(const ViewRec& view, auto test) {
  return std::ranges::any_of(view.filter.conds, test);
}

// Whether a column of a Report shows items through a connection that passes the test.
bool AnyLinkCol(const ViewRec& view, auto test) {
  // The type is tested first, because only a Report has the layout that is read below.
  if (view.type != ViewType::kReport) return false;
  return std::ranges::any_of(view.Report().cols, [&](const RptCol& col) {
    const LinkNum link = GetShownFld(view.category(), col).link;
    return link != kNone && test(link);
  });
}

bool ClearConds(ViewRec& view, auto test) {
  const QualRec before = view.filter;
  // A condition is blanked and not erased, so the others keep their places.
  std::ranges::replace_if(view.filter.conds, test, QualCond{});
  return view.filter != before;
}

ViewAnswer OnClassChanged(const ViewRec& view, const PIM_CLASSCHANGED& m) {
  if (m.category != view.category()) return {};
  if (m.change == Change::kDeleted) return {kClose};
  return ReloadIf(m.change == Change::kChanged &&
                  (view.type == ViewType::kCalendar || view.type == ViewType::kGantt));
}

ViewAnswer OnFieldChanged(ViewRec& view, const PIM_FIELDCHANGED& m) {
  if (m.change == Change::kAdded) return {};
  // Stands before the test for deletion because any change to a field that places the items closes
  // the view, not only its removal.
  if (m.category == view.category() && PlacesItems(view, m.field)) return {kClose};
  if (m.change != Change::kDeleted) return {};
  const bool filterChanged = ClearConds(view, [&](const QualCond& cond) {
    return CondNamesFld(cond, CondFldClass(cond, view.category()), m.category, m.field);
  });
  // DropFldFromView() stands on the left so that it runs even when the filter has changed; the
  // other way round, || would skip it and the layout would keep the field.
  return ReloadIf(DropFldFromView(view, m.category, m.field) || filterChanged);
}

// The connection's fields may or may not have left their tables yet.
ViewAnswer OnViewLinkDeleted(ViewRec& view, LinkNum end) {
  const auto isDeleted = [&](LinkNum link) {
    // Both ends of a connection have the same forward end, so either one is recognised.
    return link != kNone && ForwardEnd(link) == ForwardEnd(end);
  };
  bool changed = ClearConds(view, [&](const QualCond& cond) {
    return isDeleted(cond.link) || isDeleted(cond.secondLink);
  });
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    const FldDesc& desc = GetFldDesc(view.category(), field);
    // A slot that is no longer in use covers fields that have already left, and the test of the
    // link covers those still present.
    if (!desc.InUse() || (desc.Is(FldType::kConnection) && isDeleted(desc.link))) {
      changed |= DropFldFromView(view, view.category(), field);
    }
  }
  return ReloadIf(changed);
}

ViewAnswer OnViewLinkAssigned(const ViewRec& view, const PIM_LINKASSIGNED& m) {
  const LinkDef& def = GetLinkDef(m.end);
  const auto isReverse = [&](LinkNum link) {
    // A connection with one name for both directions is its own reverse.
    return link == OtherEnd(m.end) || (link == m.end && def.IsOneName());
  };
  const auto isAffected = [&](const QualCond& cond) {
    // The second step starts from items that the first one reaches, so an assignment to any item
    // can change which of the view's items pass.
    if (cond.secondLink == m.end) return true;
    if (isReverse(cond.secondLink) && cond.item == m.item) return true;
    // Seen from the other side, a condition that asks only for a certain item matters when that
    // item is the one assigned. With a second step or a field to test, any item can make the
    // difference.
    return isReverse(cond.link) &&
           (cond.item == m.item || cond.secondLink != kNone || cond.field != kNone);
  };
  // The assigned item as the view's category knows it, or kNone when the item does not belong
  // there.
  const ObjNum item = SameObjsIn(view.category(), def.source, {m.item}).Next(kNone);
  if (AnyCond(view, isAffected) || AnyLinkCol(view, isReverse) ||
      IsMergedMember(def.source, view.category()) || IsMergedMember(def.target, view.category())) {
    return {kReload, Change::kChanged, item};
  }
  // A condition whose first step is the assigned end itself concerns just this item, so following
  // the item is enough.
  return {item == kNone ? kNothing : kFollowItem, Change::kChanged, item};
}

// What changed items mean to the view as items that it reaches through connections.
ViewAnswer::Action RetestViewObjSet(const ViewRec& view, Change change, ClassNum category,
                                    const ObjSet& items) {
  const auto namesItem = [&](const QualCond& cond) { return CondNamesObj(cond, category, items); };
  // Checked first, because closing must win over the reload that the same deletion could cause
  // through a connection.
  if (change == Change::kDeleted && AnyCond(view, namesItem)) return kClose;

  const auto leadsThere = [&](LinkNum link) {
    return link != kNone && ShareObjs(GetLinkDef(link).target, category);
  };
  const auto isAffected = [&](const QualCond& cond) {
    return (leadsThere(cond.link) || leadsThere(cond.secondLink)) &&
           (cond.field != kNone || change != Change::kChanged);
  };
  return AnyCond(view, isAffected) || AnyLinkCol(view, leadsThere) ? kReload : kNothing;
}

// `forOwnItems` is what becomes of the view when some of the items are its own.
ViewAnswer OnObjsChanged(const ViewRec& view, Change change, ClassNum category, const ObjSet& items,
                         ViewAnswer::Action forOwnItems) {
  const ObjNum item = SameObjsIn(view.category(), category, items).Next(kNone);
  const ViewAnswer::Action action = RetestViewObjSet(view, change, category, items);
  // What the items mean through connections takes precedence; `forOwnItems` applies only when that
  // gives nothing to do.
  return {action == kNothing && item != kNone ? forOwnItems : action, change, item};
}

}  // namespace

// Only a Calendar and a Gantt chart place items by their fields, so the answer is false for the
// other types.
bool PlacesItems(const ViewRec& view, FldNum field) {
  if (view.type == ViewType::kCalendar) {
    const CalViewLyt layout = view.Calendar();
    return field == layout.dateFld || field == layout.startTimeFld || field == layout.endTimeFld;
  }
  return view.type == ViewType::kGantt &&
         (field == view.Gantt().startFld || field == view.Gantt().endFld);
}

ViewAnswer AnswerBroadcast(ViewRec& view, const PimMsg& message) {
  ViewAnswer answer;
  const auto onSet = [&](Change change, const auto& m) {
    answer = OnObjsChanged(view, change, m.category, m.items, kReload);
  };
  Match(
      message, [&](const PIM_CLASSCHANGED& m) { answer = OnClassChanged(view, m); },
      [&](const PIM_CLASSDEFCHANGED& m) { answer = ReloadIf(m.category == view.category()); },
      [&](const PIM_CLASSSIZECHANGED& m) {
        answer = ReloadIf(IsMergedMember(m.category, view.category()));
      },
      [&](const PIM_FIELDCHANGED& m) { answer = OnFieldChanged(view, m); },
      [&](const PIM_LINKCHANGED& m) {
        // Additions and other changes of a connection leave the answer as it began.
        if (m.change == Change::kDeleted) answer = OnViewLinkDeleted(view, m.end);
      },
      [&](const PIM_LINKASSIGNED& m) { answer = OnViewLinkAssigned(view, m); },
      [&](const PIM_ITEMCHANGED& m) {
        // A single item can be followed, whereas the sets below make a view that holds some of
        // their items reload.
        answer = OnObjsChanged(view, m.change, m.category, {m.item}, kFollowItem);
      },
      [&](const PIM_ITEMSADDED& m) { onSet(Change::kAdded, m); },
      [&](const PIM_ITEMSCHANGED& m) { onSet(Change::kChanged, m); },
      [&](const PIM_ITEMSDELETED& m) { onSet(Change::kDeleted, m); },
      [&](const PIM_RELAYOUT&) { answer = {kReload}; });
  return answer;
}

}  // namespace vantrell
