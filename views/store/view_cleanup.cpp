/*
 * Finds the saved views that name a category, field, item or connection which is going away, and
 * either deletes them or takes the name out of them. Filters are tested on the copies in the view
 * directory, while sort keys and layouts need the whole record from the file. Both ways end in the
 * view store, which brings the directory into step.
 */
#include "views/store/view_cleanup.h"

#include <algorithm>
#include <functional>

#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/schema/propagation.h"
#include "views/store/report_columns.h"
#include "views/store/view_directory.h"
#include "views/store/view_items.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using CondTest = std::function<bool(const QualCond&, ClassNum viewCategory)>;

void DelViewsWithCond(const CondTest& matches) {
  // ListViews() gives a list of its own, so deleting a view during the loop does not disturb it.
  for (const ViewNum slot : ListViews()) {
    const std::optional<QualRec> filter = ReadViewFilter(slot);
    const auto test = [&](const QualCond& cond) { return matches(cond, filter->category); };
    // The check of `filter` must stay in front, as the test reads the category from it.
    if (filter && std::ranges::any_of(filter->conds, test)) DeleteViewRec(slot);
  }
}

// With kNone for the category it goes through all views. Only records that `change` really altered
// are written, and a write that fails does not keep the later views from their turn.
void RewriteChangedViews(ClassNum category, const std::function<void(ViewRec&)>& change) {
  for (const ViewNum slot : ListViews(category)) {
    const std::optional<ViewRec> stored = ReadSavedView(slot);
    if (!stored) continue;
    ViewRec view = *stored;
    change(view);
    if (view != *stored) (void)RewriteViewRec(slot, view);
  }
}

// The first key must name a field, and a key behind an empty one would never be looked at.
void DropSortKey(ViewSortKeys& keys, FldNum field) {
  // Only the field is replaced, so the first key keeps its direction. Dropping 12 from the keys
  // 12, 15, 12 gives the name, 15 and an empty key.
  if (keys.front().field == field) keys.front().field = kNameFld;
  for (ViewSortKey& key : keys) {
    if (key.field == field) key.field = kNone;
  }
  CloseUpSortKeys(keys);
}

template <typename Lyt>
void DropFromLayout(ViewRec& view, Lyt layout, FldNum field,
                    std::initializer_list<FldNum Lyt::*> members) {
  // A field may fill several members. `layout` collects the changes, so each SetLayout() also
  // holds the earlier ones.
  for (FldNum Lyt::*member : members) {
    if (layout.*member != field) continue;
    layout.*member = kNone;
    view.SetLayout(layout);
  }
}

void DropFromBook(ViewRec& view, FldNum field) {
  BookLyt book = view.Book();
  std::ranges::replace(book.fields, field, kNone);
  if (book != view.Book()) view.SetLayout(book);
}

void DropFromReport(ViewRec& view, ClassNum category, FldNum field) {
  RptLyt report = view.Report();
  // A column goes when its own field is deleted, or when the field that it shows is. If field 12
  // of category 4 goes, a report on category 3 loses the column that shows it.
  const auto showsField = [&](const RptCol& col) {
    const ShownFld shown = GetShownFld(view.category(), col);
    return (view.category() == category && col.field == field) ||
           (shown.category == category && shown.field == field);
  };
  // This must come before the columns are erased, for they tell which keys to drop. The key names
  // `col.field`, which need not be the number of the deleted field.
  for (const RptCol& col : report.cols) {
    if (showsField(col)) DropSortKey(view.sortKeys, col.field);
  }
  if (std::erase_if(report.cols, showsField) > 0) view.SetLayout(report);
}

}  // namespace

void DelViewsOfClass(ClassNum category) {
  // ListViews() takes kNone for all categories, so letting it through would delete every saved
  // view.
  if (!IsClassNum(category)) return;
  for (const ViewNum slot : ListViews(category)) DeleteViewRec(slot);
  DelViewsWithCond([&](const QualCond& cond, ClassNum) {
    return FarClass(cond.link) == category || FarClass(cond.secondLink) == category;
  });
}

void DelViewsOfFld(ClassNum category, FldNum field) {
  DelViewsWithCond([&](const QualCond& cond, ClassNum viewCategory) {
    return CondNamesFld(cond, CondFldClass(cond, viewCategory), category, field);
  });
}

void DelViewsOfObjSet(ClassNum category, const ObjSet& items) {
  DelViewsWithCond(
      [&](const QualCond& cond, ClassNum) { return CondNamesObj(cond, category, items); });
}

void DelViewsOfLink(LinkNum end) {
  DelViewsWithCond(
      [&](const QualCond& cond, ClassNum) { return cond.link == end || cond.secondLink == end; });
}

bool DropFldFromView(ViewRec& view, ClassNum category, FldNum field) {
  const ViewRec before = view;
  // A report can show fields of another category, so it is looked at before views of other
  // categories are turned away.
  if (view.type == ViewType::kReport) DropFromReport(view, category, field);
  if (view.category() != category) return view != before;

  // Needed for reports too, since a report may be sorted by a field that none of its columns
  // shows.
  DropSortKey(view.sortKeys, field);
  if (view.type == ViewType::kBook) {
    DropFromBook(view, field);
  } else if (view.type == ViewType::kCalendar) {
    DropFromLayout(view, view.Calendar(), field,
                   {&CalViewLyt::dateFld, &CalViewLyt::startTimeFld, &CalViewLyt::endTimeFld});
  } else if (view.type == ViewType::kGantt) {
    DropFromLayout(view, view.Gantt(), field, {&GanttLyt::startFld, &GanttLyt::endFld});
  }
  return view != before;
}

void DropFldFromReports(ClassNum category, FldNum field) {
  RewriteChangedViews(kNone, [&](ViewRec& view) { DropFldFromView(view, category, field); });
}

void ResetViewColorTpl(ClassNum category, int colorTemplate) {
  RewriteChangedViews(category, [&](ViewRec& view) {
    if (view.ColorTemplate() == colorTemplate) view.SetColorTemplate(kNone);
  });
}

ClassNum CondFldClass(const QualCond& cond, ClassNum category) {
  return cond.link == kNone ? category : FarClass(cond.link);
}

ClassNum CondObjClass(const QualCond& cond) {
  return FarClass(cond.secondLink != kNone ? cond.secondLink : cond.link);
}

bool CondNamesObj(const QualCond& cond, ClassNum category, const ObjSet& items) {
  // The numbers in `items` count in `category`, but the condition's item counts in the category
  // where its connections end, so the set is translated first. Categories that share nothing give
  // an empty set, and so false.
  return cond.item != kNone && SameObjsIn(CondObjClass(cond), category, items).Has(cond.item);
}

}  // namespace vantrell
