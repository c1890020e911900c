/*
 * Builds one filter condition in two steps. The first dialog picks a field or a connection and
 * ends with an Outcome; Complete then runs the second dialog, for the value or for the item. Both
 * work on the copy of the condition in Chooser, and the caller's condition is replaced only after
 * the second step succeeds, so cancelling at either step changes nothing.
 */
#include "views/filter/condition_chooser.h"

#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/query/member_cond.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "resources/dialogs/filters.h"
#include "schema/dialogs/shared.h"
#include "shell/dialogs.h"
#include "shell/schema_lists.h"
#include "shell/virtual_list.h"
#include "views/filter/value_dialogs.h"
#include "views/store/view_cleanup.h"

namespace vantrell {
namespace {

// These are the result codes of the first dialog. Complete treats a result other than the last
// three as cancelled, so a cancelled dialog must not return one of their numbers.
enum Outcome { kCancelled, kNeedsValue, kNeedsItem, kEmptied };

// Whatever of the old condition still suits the new one is kept, to be offered again.
struct Chooser {
  ClassNum category;
  QualCond cond;
  LinkNum via = kNone;  // The connection that the user stepped through.

  void TestField(FldNum field) {
    // The same field on the same path keeps its operator and value for the next dialog to show. A
    // different one starts afresh, and just the Not is carried over.
    if (cond.link == via && cond.field == field) return;
    cond = {.negated = cond.negated, .link = via, .field = field};
  }

  void TestItem(LinkNum link) {
    // Without a connection stepped through, picking 4 gives the path 4, kNone. After stepping
    // through 4, picking 7 gives the path 4, 7. The old item is kept only if both parts match,
    // since otherwise it could belong to another category.
    const LinkNum first = via == kNone ? link : via;
    const LinkNum second = via == kNone ? kNone : link;
    const bool samePath = cond.link == first && cond.secondLink == second;
    cond = {cond.negated, first, second, samePath ? cond.item : kNone};
  }
};

void ShowTargets(const Dialog& dlg, const Chooser& chooser) {
  using namespace res::select_filter;
  using enum FldType;
  const QualCond& cond = chooser.cond;
  const bool direct = chooser.via == kNone;
  const ClassNum category = direct ? chooser.category : GetLinkDef(chooser.via).target;
  dlg.Label(kCategory).SetText(direct ? GetClassEntry(category).name
                                      : GetLinkPairText(chooser.via));
  FillFldListByType(dlg.List(kFields), GetClassFlds(category),
                    {kName, kText, kTelephone, kNumber, kCurrency, kCalculation, kSequence, kDate,
                     kTime, kRadioGroup, kCheckBox});
  FillLinkList(dlg.List(kLinks), category, true);
  // The old field is offered again only at the level it was chosen on; elsewhere the same number
  // could mean a field of another category.
  SelectDataOrFirst(dlg.List(kFields), cond.link == chooser.via ? cond.field : kNone);
  SelectDataOrFirst(dlg.List(kLinks), direct ? cond.link : cond.secondLink);
  dlg.Focus(kFields);
  // Stepping is possible once, as a condition has room for two connections.
  dlg.Control(kByLink).Enable(direct);
}

void SELECTVIEWLINKPH1DLG(Dialog& dlg, Chooser& chooser) {
  using namespace res::select_filter;
  const auto byValue = [&] {
    if (!RequireSelection(dlg.List(kFields))) return;
    chooser.TestField(dlg.List(kFields).SelectedData());
    dlg.End(kNeedsValue);
  };
  const auto byName = [&] {
    if (!RequireSelection(dlg.List(kLinks))) return;
    chooser.TestItem(dlg.List(kLinks).SelectedData());
    dlg.End(kNeedsItem);
  };
  ShowTargets(dlg, chooser);
  dlg.On(kByValue, byValue);
  dlg.OnDoubleClick(kFields, byValue);
  dlg.On(kByName, byName);
  dlg.OnDoubleClick(kLinks, byName);
  dlg.On(kNoFilter, [&] { dlg.End(kEmptied); });
  // Does not end the dialog: the same lists are filled again for the category at the far end of
  // the connection.
  dlg.On(kByLink, [&] {
    if (!RequireSelection(dlg.List(kLinks))) return;
    chooser.via = dlg.List(kLinks).SelectedData();
    ShowTargets(dlg, chooser);
  });
}

ui::ListSource ObjChooserSource(ClassNum category) {
  // Rows are positions in the category's item order and are looked up when asked for. The category
  // is captured by copy because the source is used after this function has returned.
  return {.count = [=] { return GetObjOrderCount(category); },
          .text = [=](int n) { return GetObjDispName(category, GetNthObj(category, n)); },
          .find =
              [=](std::string_view typed) {
                return GetObjOrderPos(category, FindObjByPrefix(category, typed));
              }};
}

void SELECTVIEWLINKPH2DLG(Dialog& dlg, QualCond& cond) {
  using namespace res::select_item;
  const ClassNum category = CondObjClass(cond);
  const ui::List list = dlg.List(kItems);
  dlg.Label(kLink).SetText(GetLinkPairText(cond.secondLink == kNone ? cond.link : cond.secondLink));
  dlg.Label(kFrom).SetText(GetClassEntry(category).name + ':');
  MakeVirtualList(dlg.Edit(kSearch), list, ObjChooserSource(category));
  // An item that is not in the order, such as kNone in a new condition, has its negative position
  // raised to 0, the first row.
  SelectInVirtualList(dlg.Edit(kSearch), list, std::max(GetObjOrderPos(category, cond.item), 0));
  const auto choose = [&, category, list] {
    if (!RequireSelection(list)) return;
    cond.item = GetNthObj(category, list.Selected());
    // If no item is found at the selected position, the dialog ends as cancelled rather than
    // storing an empty item.
    dlg.End(cond.item != kNone ? ui::kDialogAccepted : ui::kDialogCancelled);
  };
  dlg.On(kOk, choose);
  dlg.OnDoubleClick(kItems, choose);
}

bool Complete(Outcome outcome, ClassNum category, QualCond& cond) {
  switch (outcome) {
    case kNeedsValue: return EditCondValue(CondFldClass(cond, category), cond);
    case kNeedsItem:
      return DISPLAYDLGPARAM(res::select_item::kDialog, SELECTVIEWLINKPH2DLG, cond) !=
             ui::kDialogCancelled;
    // Clears the Not as well, and needs no second dialog.
    case kEmptied: cond = {}; return true;
    case kCancelled: break;
  }
  return false;
}

}  // namespace

bool SelectQualTarget(ClassNum category, QualCond& cond, ChooserForm form) {
  using namespace res::select_filter;
  Chooser chooser{category, cond};
  const int outcome = DISPLAYDLGPARAM(form == ChooserForm::kSimple ? kSimpleDialog : kDialog,
                                      SELECTVIEWLINKPH1DLG, chooser);
  if (!Complete(static_cast<Outcome>(outcome), category, chooser.cond)) return false;
  cond = PinnedToMember(chooser.cond);
  return true;
}

}  // namespace vantrell
