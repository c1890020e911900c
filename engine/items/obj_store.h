// Storing an item. Neither values nor duplicate names are checked here, and nothing is broadcast
// but a change of name or of the category's capacity: that is for the callers.
#pragma once

#include "engine/items/obj_bfr.h"

namespace vantrell {

// What becomes of the fields that are not given. A new item always starts from the defaults.
enum class StoreMode {
  kFull,     // They take their defaults; the name, pictures and sequence numbers stay.
  kPartial,  // They stay as they are.
};

enum class StoreStatus { kStored, kFailed, kCategoryFull, kBadCellText };

struct StoreResult {
  StoreStatus status = StoreStatus::kFailed;
  ObjNum item = kNone;

  explicit operator bool() const { return status == StoreStatus::kStored; }
};

// Adds an item when `item` is kNone. A failed addition leaves nothing behind; after a failed
// change each field is either old or new. An image field is stored only from a non-empty text.
// A merged category is refused.
[[nodiscard]] StoreResult StoreObjFromFldText(const ObjBfr& record, ObjNum item = kNone,
                                              StoreMode mode = StoreMode::kFull);

// Sets the file name that an image field holds; an empty one for no picture.
[[nodiscard]] bool WriteObjPictureName(ClassNum category, ObjNum item, FldNum field,
                                       std::string_view name);

// Whether one more item fits, after growing the category if need be.
bool MakeRoomForObj(ClassNum category);
// Gives out the category's next sequence number.
std::optional<int32_t> NextSeqNum(ClassNum category);

}  // namespace vantrell
