/*
 * Finds the items that pass a filter by handing sets of items from condition to condition.
 * Evaluate joins conditions 0 and 1, then 2 and 3, and joins the two pairs by the middle
 * connector. A step that cannot be read gives nothing rather than an empty set, and this travels
 * up to BuildQualSet's caller, while TestQual turns it into false.
 */
#include "engine/query/filter.h"

#include "engine/items/link_sets.h"
#include "engine/items/obj_order.h"
#include "engine/query/qual_clause.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"

namespace vantrell {
namespace {

using Selection = std::optional<ObjSet>;

// Those items of the connection's target category, among `candidates`, that the condition asks for.
Selection FindTargets(const QualCond& cond, const ObjSet& candidates, QualUse use) {
  // With a second connection the condition names an item at its far end, and the field is not
  // looked at.
  if (cond.secondLink != kNone) {
    const Selection connected = GetLinkedToSet(cond.secondLink, {cond.item});
    return connected ? Selection(*connected & candidates) : std::nullopt;
  }
  if (cond.field == kNone) return ObjSet{cond.item} & candidates;
  return ApplyQualClause(GetLinkDef(cond.link).target, cond, candidates, use);
}

// A list asks the wanted targets who is connected to them; one item looks at its own targets.
Selection FilterConnected(const QualCond& cond, const ObjSet& items, QualUse use) {
  const Selection existing = GetClassObjSet(GetLinkDef(cond.link).target);
  if (!existing) return std::nullopt;
  if (use == QualUse::kList) {
    const Selection targets = FindTargets(cond, *existing, use);
    return targets ? GetLinkedToSet(cond.link, *targets) : std::nullopt;
  }
  // For this use `items` holds just the one item from TestQual, so the first is all there is to
  // read. One fitting target lets it pass; with none, the empty target set serves as the empty
  // result.
  const Selection own = ReadQualBlock(cond.link, items.Next(kNone));
  const Selection targets = own ? FindTargets(cond, *own & *existing, use) : std::nullopt;
  return targets && !targets->Empty() ? items : targets;
}

Selection FilterSetByCond(ClassNum category, const QualCond& cond, const ObjSet& items,
                          QualUse use) {
  // This comes before the negation, so an empty condition passes every item even when it is
  // negated.
  if (items.Empty() || (cond.link == kNone && cond.field == kNone)) return items;
  const Selection passing = cond.link == kNone ? ApplyQualClause(category, cond, items, use)
                                               : FilterConnected(cond, items, use);
  if (!passing) return std::nullopt;
  // The passing set can hold items from outside `items`, so it is cut to them. With items 1, 2, 3
  // and passing 2, 5 the result is 2, or 1 and 3 when negated.
  return cond.negated ? items - *passing : items & *passing;
}

// The second filter sees only the items that the first leaves undecided.
Selection Combine(Connector connector, const ObjSet& items, auto first, auto second) {
  const Selection passing = first(items);
  if (!passing) return std::nullopt;
  if (connector == Connector::kAnd) return second(*passing);
  const Selection further = second(items - *passing);
  return further ? Selection(*passing | *further) : std::nullopt;
}

Selection Evaluate(const QualRec& qual, const ObjSet& items, QualUse use) {
  const auto cond = [&](int index) {
    // The index is captured by value because this function outlives the call that makes it.
    return [&, index](const ObjSet& input) {
      return FilterSetByCond(qual.category, qual.conds[index], input, use);
    };
  };
  const auto pair = [&](int first) {
    return [&, first](const ObjSet& input) {
      // Pairs bind before the middle connector: A or B and C or D is taken as (A or B) and (C or
      // D).
      return Combine(qual.connectors[first], input, cond(first), cond(first + 1));
    };
  };
  return Combine(qual.connectors[1], items, pair(0), pair(2));
}

}  // namespace

std::optional<ObjSet> BuildQualSet(const QualRec& qual) {
  const Selection all = GetClassObjSet(qual.category);
  return all ? Evaluate(qual, *all, QualUse::kList) : std::nullopt;
}

std::optional<ObjSet> BuildQualSet(const QualRec& qual, const ObjSet& among) {
  const Selection all = GetClassObjSet(qual.category);
  // Numbers in `among` that hold no item are dropped first, or a negated condition would let them
  // through.
  return all ? Evaluate(qual, *all & among, QualUse::kList) : std::nullopt;
}

bool TestQual(const QualRec& qual, ObjNum item) {
  if (item < 0 || item >= GetClassEntry(qual.category).capacity) return false;
  const Selection passing = Evaluate(qual, {item}, QualUse::kOneItem);
  return passing && passing->Has(item);
}

ClassNum TestedClass(const QualCond& cond, ClassNum own) {
  const LinkNum last = cond.secondLink != kNone ? cond.secondLink : cond.link;
  return last == kNone ? own : FarClass(last);
}

}  // namespace vantrell
