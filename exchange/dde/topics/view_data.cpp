// The items of the topic ViewData.
#include "engine/items/link_sets.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "exchange/dde/topics/handlers.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using Cursor = std::optional<DdeViewCur>;

constexpr char kDone[] = "OK";
constexpr char kDeleted[] = "(deleted)";

// A cursor whose category was deleted still exists but is invalid; it has a code of its own until
// ViewCategory or ViewView makes a new cursor.
DdeCode CheckCursor(const Cursor& cursor) {
  if (!cursor) return kDdeNoCursor;
  return cursor->valid() ? kDdeOk : kDdeCursorInvalid;
}

// Makes an item of a function that needs a cursor before anything else.
template <DdeResult (*Item)(DdeArgs&, DdeViewCur&)>
DdeResult WithCursor(DdeArgs& args, Cursor& cursor) {
  if (const DdeCode code = CheckCursor(cursor)) return code;
  return Item(args, *cursor);
}

// An incomplete clause is told by its own code before the list is made, since Load would run the
// filter regardless.
DdeCode LoadList(DdeViewCur& cursor) {
  if (const DdeCode code = cursor.CheckClauses()) return code;
  return cursor.Load() ? kDdeOk : kDdeFailed;
}

// Takes the optional itself because it makes the cursor. The new one replaces the old with its
// filter, keys and list, while a bad argument leaves the old one in place.
DdeResult ViewCategory(DdeArgs& args, Cursor& cursor) {
  const ClassNum category = args.Category(1);
  if (args.fault()) return args.fault();
  cursor.emplace(QualRec{category});
  return {kDone};
}

DdeResult ViewView(DdeArgs& args, Cursor& cursor) {
  const std::optional<ViewRec> view = ReadSavedView(FindViewByName(args.Text(1, kMaxViewName)));
  if (!view) return BadArgument(1);
  cursor.emplace(view->filter);
  // Only reports bring sort keys; other views keep the cursor's default, the name. A sort key
  // holds "descending" where the view holds "ascending", hence the negation.
  if (view->type == ViewType::kReport) {
    SortKeys keys;
    for (int i = 0; i < kSortKeys; ++i)
      keys[i] = {view->sortKeys[i].field, !view->sortKeys[i].ascending};
    cursor->SetSortKeys(keys);
  }
  return {kDone};
}

DdeResult ViewFilter(DdeArgs& args, DdeViewCur& cursor) {
  const int index = args.Index(1);
  // A bad index is only recorded here; nothing reaches the cursor until the fault check below.
  args.Check(index < kQualConds, BadArgument(1));
  const QualCond clause = ReadFilterClause(args, cursor.category());
  if (args.fault()) return args.fault();
  cursor.SetClause(index, clause);
  return {kDone};
}

DdeResult ViewConjunction(DdeArgs& args, DdeViewCur& cursor) {
  const auto connectorAt = [&](size_t position) {
    args.Choice(position, {"", "And", "Or"});
    return args.Is(position, "Or") ? Connector::kOr : Connector::kAnd;
  };
  const Connector inFirstPair = connectorAt(1);
  const Connector inSecondPair = connectorAt(2);
  const Connector betweenPairs = connectorAt(3);
  if (args.fault()) return args.fault();
  // The client gives the two pairs first and the link between them last, but the filter stores
  // connectors from left to right: And, Or, And becomes And, And, Or.
  cursor.SetConnectors({inFirstPair, betweenPairs, inSecondPair});
  return {kDone};
}

// The number of arguments is judged before the cursor, which is why this is not wrapped in
// WithCursor. Empty pairs at the end are dropped. With four arguments the loop runs at positions 1
// and 3 and fills keys 0 and 1.
DdeResult ViewSort(DdeArgs& args, Cursor& cursor) {
  size_t count = args.Count();
  if (count % 2 != 0 || count > 2 * kSortKeys) return kDdeTooFewArguments;
  if (const DdeCode code = CheckCursor(cursor)) return code;
  while (count > 0 && args.Written(count - 1).empty() && args.Written(count).empty()) count -= 2;
  SortKeys keys;
  for (size_t position = 1; position < count; position += 2) {
    keys[position / 2] = {args.Field(position, cursor->category()),
                          args.Choice(position + 1, {"Ascending", "Descending"}) > 0};
  }
  if (args.fault()) return args.fault();
  cursor->SetSortKeys(keys);
  return {kDone};
}

DdeResult ViewItemCount(DdeArgs&, DdeViewCur& cursor) {
  if (const DdeCode code = LoadList(cursor)) return code;
  return std::to_string(cursor.Count());
}

DdeResult ViewItemIndex(DdeArgs& args, DdeViewCur& cursor) {
  if (const DdeCode code = LoadList(cursor)) return code;
  const ObjNum item = args.Item(1, cursor.category());
  const int index = item == kNone ? kNone : cursor.IndexOf(item);
  if (index == kNone) return BadArgument(1);
  // Clients count from one, the list from zero.
  return std::to_string(index + 1);
}

// The index is checked before the cursor, but the field after it, as a field can only be looked up
// in the cursor's category.
DdeResult ViewField(DdeArgs& args, Cursor& cursor) {
  const int index = args.Index(1);
  if (args.fault()) return args.fault();
  if (const DdeCode code = CheckCursor(cursor)) return code;
  const ClassNum category = cursor->category();
  const FldNum field = args.Field(2, category);
  args.Check(HasDdeText(GetFldDesc(category, field)), kDdeWrongFieldType);
  if (args.fault()) return args.fault();
  if (const DdeCode code = LoadList(*cursor)) return code;
  if (index >= cursor->Count()) return BadArgument(1);
  const ObjNum item = cursor->At(index);
  // A gap is not an error: the client gets a text, and the positions behind the gap stay valid.
  return item == kNone ? DdeResult(kDeleted) : FieldResult({category, item}, field);
}

// Gives `answer` the target category's items that are connected to an item of the list.
DdeResult WithConnected(DdeArgs& args, DdeViewCur& cursor, int index, LinkNum end, auto answer) {
  if (args.fault()) return args.fault();
  // The order matters: the index can only be judged against a loaded list, and a gap has no item
  // whose connections could be read. `answer` runs just for a live item whose connections were
  // readable.
  if (!cursor.Load()) return kDdeFailed;
  if (index >= cursor.Count()) return BadArgument(1);
  if (cursor.At(index) == kNone) return {kDeleted};
  const std::optional<ObjSet> targets = ReadQualBlock(end, cursor.At(index));
  return targets ? answer(*targets) : kDdeUnreadable;
}

DdeResult ViewConnectedCount(DdeArgs& args, DdeViewCur& cursor) {
  const int index = args.Index(1);
  const LinkNum end = args.Connection(2, cursor.category());
  return WithConnected(args, cursor, index, end, [](const ObjSet& targets) {
    return DdeResult(std::to_string(targets.Count()));
  });
}

DdeResult ViewConnectedItem(DdeArgs& args, DdeViewCur& cursor) {
  const int index = args.Index(1);
  const LinkNum end = args.Connection(2, cursor.category());
  const ClassNum target = GetLinkDef(end).target;
  const int wanted = args.Index(4);
  // A number beyond the category's capacity is refused before the list is loaded; the real count
  // is known only once the connected items have been read.
  args.Check(wanted < GetClassEntry(target).capacity, BadArgument(4));
  return WithConnected(args, cursor, index, end, [&](const ObjSet& targets) -> DdeResult {
    const std::vector<ObjNum> ordered = GetObjsInOrder(target, targets);
    if (wanted >= std::ssize(ordered)) return BadArgument(4);
    return GetObjName(target, ordered[wanted]);
  });
}

DdeResult ViewReverseName(DdeArgs& args, Cursor&) {
  return GetReverseName(args);
}

// Functions in WithCursor report a missing cursor before they read an argument. The others make
// the cursor, check it later themselves or, like ViewReverseName, have no use for it.
constexpr DdeViewItem kItems[] = {
    {"ViewCategory", 1, ViewCategory},
    {"ViewView", 1, ViewView},
    {"ViewFilter", 3, WithCursor<ViewFilter>},
    {"ViewConjunction", 3, WithCursor<ViewConjunction>},
    {"ViewSort", 0, ViewSort},
    {"ViewItemCount", 0, WithCursor<ViewItemCount>},
    {"ViewItemIndex", 1, WithCursor<ViewItemIndex>},
    {"ViewField", 2, ViewField},
    {"ViewConnectedCount", 3, WithCursor<ViewConnectedCount>},
    {"ViewConnectedItem", 4, WithCursor<ViewConnectedItem>},
    {"ViewReverseName", 1, ViewReverseName},
    {"GetReverseName", 1, ViewReverseName},
};

}  // namespace

std::span<const DdeViewItem> DdeViewItems() {
  return kItems;
}

}  // namespace vantrell
