// Keeps the saved views true when something that they name goes away. Call each of these while
// the connections involved are still defined.
#pragma once

#include "engine/records/obj_set.h"
#include "engine/records/view_rec.h"

namespace vantrell {

// These delete the views whose filter names the thing; the first also the category's own views.
void DelViewsOfClass(ClassNum category);
void DelViewsOfFld(ClassNum category, FldNum field);
void DelViewsOfObjSet(ClassNum category, const ObjSet& items);
void DelViewsOfLink(LinkNum end);

// Takes a deleted field out of a view's sort keys and its layout, of whatever type. True when
// the view changed.
bool DropFldFromView(ViewRec& view, ClassNum category, FldNum field);
// The same for every saved view.
void DropFldFromReports(ClassNum category, FldNum field);

void ResetViewColorTpl(ClassNum category, int colorTemplate);

// What a condition of a filter on `category` refers to.
ClassNum CondFldClass(const QualCond& cond, ClassNum category);  // Whose field it tests.
ClassNum CondObjClass(const QualCond& cond);  // Where its last connection leads; kNone without one.
bool CondNamesObj(const QualCond& cond, ClassNum category, const ObjSet& items);

}  // namespace vantrell
