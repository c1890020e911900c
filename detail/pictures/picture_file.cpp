/*
 * Reads and writes the files that hold the pictures of image fields: a data header, one byte for
 * the kind, then data of that kind. Reading turns what can be shown into a packed DIB; for
 * anything else it keeps the status and the file's bytes, so that writing can put them back
 * unchanged. Writing encodes the picture before it touches disk or record, so a picture that
 * cannot be encoded changes neither.
 */
#include "detail/pictures/picture_file.h"

#include <string>

#include "detail/pictures/dib.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_store.h"
#include "engine/records/record_io.h"

namespace vantrell {
namespace {

// These values are the kind bytes in stored files, so renumbering them would make existing
// pictures read as another kind.
enum class PictureKind : uint8_t { kDeviceBitmap = 0, kMetafile = 1, kDib = 2, kPenData = 3 };

constexpr size_t kKindAt = kDataHeaderSize;
constexpr size_t kMetafileHeaderSize = 8;

struct DeviceBitmap {
  static constexpr size_t kStoredSize = 16;

  int width = 0;
  int height = 0;
  int rowSize = 0;
  int planes = 0;
  int bitCount = 0;
};

// The parts add up to 4 + 6 + 2 + 4 = 16 bytes, which must match kStoredSize, since
// DecodeDeviceBitmap() looks for the rows right behind them.
void Layout(auto& io, DeviceBitmap& bitmap) {
  io.Reserved(4);
  io.UnsignedWord(bitmap.width);
  io.UnsignedWord(bitmap.height);
  io.UnsignedWord(bitmap.rowSize);
  io.Byte(bitmap.planes);
  io.Byte(bitmap.bitCount);
  io.Reserved(4);
}

Picture Without(Picture::Status status) {
  Picture picture;
  picture.status = status;
  return picture;
}

Picture FromDib(std::optional<Bytes> dib) {
  return dib ? Picture{Picture::kRead, std::move(*dib), {}} : Without(Picture::kUnreadable);
}

Picture DecodeDeviceBitmap(ByteView data) {
  const std::optional<DeviceBitmap> bitmap = DecodeRecord<DeviceBitmap>(data);
  if (!bitmap) return Without(Picture::kUnreadable);
  if (bitmap->planes != 1 || bitmap->bitCount != 1) return Without(Picture::kObsolete);
  return FromDib(BitmapToDib(bitmap->width, bitmap->height, bitmap->rowSize,
                             data.subspan(DeviceBitmap::kStoredSize)));
}

Picture DecodeKind(PictureKind kind, ByteView data) {
  switch (kind) {
    case PictureKind::kDeviceBitmap: return DecodeDeviceBitmap(data);
    case PictureKind::kMetafile:
      return Without(data.size() < kMetafileHeaderSize ? Picture::kUnreadable : Picture::kObsolete);
    case PictureKind::kDib:
      return IsKnownBmp(data) ? FromDib(BmpToDib(data)) : Without(Picture::kUnknown);
    case PictureKind::kPenData: return Without(Picture::kPenData);
  }
  // Reached when the byte from the file is none of the kinds, as the cast to PictureKind does not
  // check it.
  return Without(Picture::kUnknown);
}

// Empty bytes and no value differ: empty bytes, as from a kAbsent picture, make WritePictureFile()
// remove the picture, while no value is a failure.
std::optional<Bytes> EncodePictureFile(const Picture& picture) {
  if (picture.status != Picture::kRead) return picture.contents;
  const std::optional<Bytes> image = DibToBmp(picture.dib);
  if (!image) return std::nullopt;
  Bytes contents;
  RecordWriter writer(contents);
  writer.Raw(AsBytes(kDataFileHeader));
  // Whatever kind was read, a picture that can be shown is written as a DIB. A device bitmap thus
  // changes its kind when it is stored again.
  writer.Byte(PictureKind::kDib);
  writer.Raw(*image);
  return contents;
}

std::string StoredName(ObjRef item, FldNum field) {
  return std::string(GetObjFldStr(item.category, item.item, field).value_or(""));
}

}  // namespace

Picture DecodePictureFile(ByteView contents) {
  // The file must reach at least one byte past the header, or there is no kind to read.
  if (contents.size() <= kKindAt) return Without(Picture::kUnreadable);
  Picture picture =
      DecodeKind(static_cast<PictureKind>(contents[kKindAt]), contents.subspan(kKindAt + 1));
  if (picture.status != Picture::kRead) picture.contents.assign(contents.begin(), contents.end());
  return picture;
}

Picture ReadPictureFile(std::string_view name) {
  if (name.empty()) return {};
  // A name that is not plain ends here, before any file is looked for.
  if (!os::IsPlainFileName(name)) return Without(Picture::kUnreadable);
  const std::optional<os::File> file = OpenDataFile(name, DataMode::kRead);
  const std::optional<Bytes> contents = file ? file->ReadToEnd() : std::nullopt;
  return contents ? DecodePictureFile(*contents) : Without(Picture::kUnreadable);
}

Picture ReadObjPicture(ObjRef item, FldNum field) {
  return ReadPictureFile(StoredName(item, field));
}

bool WritePictureFile(ObjRef item, FldNum field, const Picture& picture) {
  const std::optional<Bytes> contents = EncodePictureFile(picture);
  if (!contents) return false;
  const std::string stored = StoredName(item, field);
  const bool hasFile = os::IsPlainFileName(stored);
  // An unchanged name counts as set without a write to the record.
  const auto setName = [&](std::string_view name) {
    return name == stored || WriteObjPictureName(item.category, item.item, field, name);
  };

  // In this order the record never names a file that is not there.
  if (contents->empty()) return setName({}) && (!hasFile || os::RemoveFile(DataFilePath(stored)));
  // A file that the record already names is replaced under that name, and a new name is made just
  // when there is none or it is not plain. If the replacement fails, the record is left alone.
  const std::string name = hasFile ? stored : PictureFileName(item.category, item.item, field);
  return os::ReplaceFile(DataFilePath(name), *contents) && setName(name);
}

}  // namespace vantrell
