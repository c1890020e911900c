// The picture of an image field has a file of its own in the database directory, and the item's
// record holds that file's name. Every picture that can be shown is held as a packed DIB.
#pragma once

#include <string_view>

#include "engine/types.h"
#include "platform/os/bytes.h"

namespace vantrell {

struct Picture {
  enum Status {
    kAbsent,
    kRead,
    kUnknown,     // Of a kind that we do not know; shown as none.
    kUnreadable,  // Missing, damaged, or not named by a plain file name.
    kObsolete,    // A metafile, or a device bitmap with colours.
    kPenData,
  };

  Status status = kAbsent;
  Bytes dib;       // With kRead.
  Bytes contents;  // Otherwise the file as it is, so that a copy of the item can have it too.
};

// The name may be empty.
Picture ReadPictureFile(std::string_view name);
Picture ReadObjPicture(ObjRef item, FldNum field);
Picture DecodePictureFile(ByteView contents);

// Gives an item of a plain category this picture, or none. After a failure it has the old one.
[[nodiscard]] bool WritePictureFile(ObjRef item, FldNum field, const Picture& picture);

}  // namespace vantrell
