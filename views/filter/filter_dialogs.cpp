/*
 * Edits the four conditions of a filter, or replaces them by a single one. Multiple Filters
 * changes a copy as the user clicks, and EditQualifier hands it over if it was accepted and
 * differs from the original. The conditions themselves are built by SelectQualTarget, after which
 * the texts are drawn again. OK first tidies empty conditions and then refuses a filter that could
 * not hold anything back.
 */
#include "views/filter/filter_dialogs.h"

#include <utility>

#include "engine/items/obj_names.h"
#include "engine/query/filter_text.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "resources/dialogs/filters.h"
#include "resources/messages/filter_dialogs.h"
#include "resources/strings/filter_text.h"
#include "resources/strings/views.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "views/filter/condition_chooser.h"

namespace vantrell {
namespace {

using namespace res::multiple_filters;

std::string LinkAndItem(LinkNum link, ObjNum item) {
  const ClassNum target = GetLinkDef(link).target;
  return GetLinkName(link) + " - " +
         (item == kNone ? GetClassEntry(target).name : GetObjDispName(target, item));
}

std::pair<std::string, std::string> ConditionLines(ClassNum category, const QualCond& cond) {
  if (!cond.InUse()) return {kStrAllItems.str(), {}};
  if (cond.link == kNone) return {DescribeQualCond(category, cond), {}};
  // Tested before the item and field of a single connection: with two connections the item belongs
  // to the far end, so the first line names just the category in between.
  if (cond.secondLink != kNone) {
    return {LinkAndItem(cond.link, kNone), LinkAndItem(cond.secondLink, cond.item)};
  }
  return {LinkAndItem(cond.link, cond.item),
          cond.field == kNone ? std::string() : DescribeQualCond(category, cond)};
}

void ShowConditions(const Dialog& dlg, const QualRec& filter) {
  for (int n = 0; n < kQualConds; ++n) {
    const auto [first, second] = ConditionLines(filter.category, filter.conds[n]);
    dlg.Label(kFirstLine + n).SetText(first);
    dlg.Label(kSecondLine + n).SetText(second);
    dlg.Label(kSecondLine + n).Show(!second.empty());
    dlg.Check(kNot + n, filter.conds[n].negated);
  }
}

// True when there was an empty condition with Not.
bool DropEmptyNegations(QualRec& filter) {
  bool dropped = false;
  for (QualCond& cond : filter.conds) {
    // The exchange stands on the right of |=, which does not short-circuit, so the remaining
    // conditions are cleared too after the first one found.
    if (!cond.InUse()) dropped |= std::exchange(cond.negated, false);
  }
  return dropped;
}

// Whether empty conditions joined by Or let every item pass, whatever the others say.
bool IsDefeatedByOr(const QualRec& filter) {
  // Works out (0 with 1) joined with (2 with 3), counting an empty condition as true and one in
  // use as false. With condition 0 in use, Or after it and the others empty, the first pair is
  // true and so is the second: everything passes. With And after condition 0, the first pair is
  // false, and the result is false if the middle connector is And.
  const auto join = [&](int n, bool a, bool b) {
    return filter.connectors[n] == Connector::kOr ? a || b : a && b;
  };
  const auto pairPassesAll = [&](int n) {
    return join(n, !filter.conds[n].InUse(), !filter.conds[n + 1].InUse());
  };
  // A filter with no condition in use is let through, since showing all items is then what was
  // asked for.
  return std::ranges::any_of(filter.conds, &QualCond::InUse) &&
         join(1, pairPassesAll(0), pairPassesAll(2));
}

void CHANGEQUALIFIERDLG(Dialog& dlg, QualRec& filter) {
  dlg.Label(kCategory).SetText(kStrCategoryIs.str() + GetClassEntry(filter.category).name);
  ShowConditions(dlg, filter);
  for (int n = 0; n < kQualConds; ++n) {
    dlg.On(kNot + n, [&, n] { filter.conds[n].negated = dlg.Checked(kNot + n); });
    dlg.On(kSelect + n, [&, n] {
      SelectQualTarget(filter.category, filter.conds[n], ChooserForm::kFull);
      // Also refreshes the Not box, which choosing no filter clears.
      ShowConditions(dlg, filter);
    });
  }
  for (int n = 0; n < kQualConds - 1; ++n) {
    dlg.Check((filter.connectors[n] == Connector::kOr ? kOr : kAnd) + n);
    dlg.On(kAnd + n, [&, n] { filter.connectors[n] = Connector::kAnd; });
    dlg.On(kOr + n, [&, n] { filter.connectors[n] = Connector::kOr; });
  }
  dlg.Focus(kSelect);
  dlg.On(kOk, [&] {
    // This alone does not keep the dialog open. The redraw matters when the next test refuses and
    // the user goes on editing.
    if (DropEmptyNegations(filter)) {
      ShowConditions(dlg, filter);
      ShowPimMsg(kMsgNotAllItems);
    }
    if (IsDefeatedByOr(filter)) return ShowPimMsg(kMsgOrAllItems);
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

bool EditQualifier(QualRec& filter) {
  QualRec edited = filter;
  if (DISPLAYDLGPARAM(kDialog, CHANGEQUALIFIERDLG, edited) == ui::kDialogCancelled ||
      edited == filter)
    return false;
  filter = edited;
  return true;
}

bool EditSimpleQual(QualRec& filter) {
  QualCond cond = filter.conds.front();
  // The chooser carries a Not over to the new condition, so it is removed beforehand.
  cond.negated = false;
  if (!SelectQualTarget(filter.category, cond, ChooserForm::kSimple)) return false;
  // Conditions 1 to 3 and the connectors go back to their defaults.
  filter = {.category = filter.category, .conds = {cond}};
  return true;
}

}  // namespace vantrell
