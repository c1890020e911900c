// Views, reports, colour templates, calendar settings, detail forms and agents keep the numbers of
// categories, fields, connections and items. These correct them all when such a thing goes, in a
// fixed order, so that none points at something else later.
#pragma once

#include "engine/records/obj_set.h"
#include "engine/records/qual_rec.h"

namespace vantrell {

// Called while the category or the connection is still there.
void OnClassDeleted(ClassNum category);
void OnLinkDeleted(LinkNum forwardEnd);

// Called when the field or the items are gone.
void OnFldDeleted(ClassNum category, FldNum field);
void OnObjsDeleted(ClassNum category, const ObjSet& items);

// Whether a condition on the fields of `tested` names a deleted field of `owner`: it tests the
// field, or asks a radio group for it as the chosen button. A group names its button by slot, so
// the condition would otherwise ask for whatever button takes the slot next.
bool CondNamesFld(const QualCond& cond, ClassNum tested, ClassNum owner, FldNum field);

// Gives a new category its default view and its calendar settings.
void InitNewClassViews(ClassNum category);

}  // namespace vantrell
