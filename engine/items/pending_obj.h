// Everything that storing an item will write, worked out before any of it is written.
#pragma once

#include <vector>

#include "engine/items/obj_file.h"
#include "engine/items/obj_store.h"

namespace vantrell {

struct PendingObj {
  struct LongText {
    FldNum field;
    std::string text;
  };
  struct Links {
    LinkNum end;
    ObjSet targets;
    bool replaces;  // Otherwise the targets join those that are connected already.
  };

  StoreStatus status = StoreStatus::kStored;  // Any other says why it cannot be stored.
  Bytes record;                               // A new item's sequence numbers are still 0.
  std::vector<LongText> longTexts;
  std::vector<Links> links;
};

// `stored` is the item's present record, or empty for a new item.
PendingObj DraftObj(const ObjBfr& given, const ObjRecLayout& layout, ByteView stored,
                    StoreMode mode);

}  // namespace vantrell
