/*
 * Converts BMP images and black-and-white device bitmaps to packed DIBs, and DIBs back to BMP
 * images. Each conversion first passes its header through GetDibInfoHeader(), which refuses
 * impossible values and fills in the sizes on which the later offsets and bounds checks rest. No
 * state is kept between calls.
 */
#include "detail/pictures/dib.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/records/record_io.h"

namespace vantrell {
namespace {

constexpr std::string_view kBmpMark = "BM";
constexpr size_t kBmpHeaderSize = 14;
constexpr size_t kBitsOffsetAt = 10;
constexpr size_t kColorSize = 4;
constexpr uint32_t kMaxColors = 256;
constexpr int kMaxIndexedBits = 8;
constexpr int32_t kMaxSide = 32767;
constexpr std::array kBitCounts{1, 4, 8, 16, 24, 32};

enum Compression : uint32_t { kUncompressed = 0, kRunLength8 = 1, kRunLength4 = 2 };

// Two colour table entries of four bytes: index 0 is black and index 1 is white, which makes a set
// bit white.
constexpr std::array<uint8_t, 2 * kColorSize> kBlackAndWhite{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};

size_t DibRowSize(const DibHeader& header) {
  // Rows are padded to whole 32-bit units. At 1 bit a pixel, a width of 10 gives 41 / 32 = 1 unit
  // or 4 bytes, and a width of 33 gives 2 units or 8 bytes.
  return (static_cast<size_t>(header.width) * header.bitCount + 31) / 32 * 4;
}

uint32_t DibColorCount(const DibHeader& header) {
  // A stored zero stands for the full table of the depth, so 4 bits give 16 colours, while depths
  // above 8 bits have no table unless a count is stated.
  if (header.colorsUsed != 0) return header.colorsUsed;
  return header.bitCount <= kMaxIndexedBits ? 1U << header.bitCount : 0;
}

bool HasSoundShape(const DibHeader& header) {
  // The height may be negative but not zero. Its lower bound also keeps INT32_MIN away from
  // std::abs() in GetDibInfoHeader().
  return header.size == DibHeader::kStoredSize && header.planes == 1 && header.width > 0 &&
         header.width <= kMaxSide && header.height != 0 && header.height >= -kMaxSide &&
         header.height <= kMaxSide && std::ranges::count(kBitCounts, header.bitCount) == 1 &&
         header.compression <= kRunLength4 && header.colorsUsed <= kMaxColors;
}

}  // namespace

std::optional<DibHeader> GetDibInfoHeader(ByteView dib) {
  std::optional<DibHeader> header = DecodeRecord<DibHeader>(dib);
  if (!header || !HasSoundShape(*header)) return std::nullopt;
  header->colorsUsed = DibColorCount(*header);
  const size_t rowsSize = DibRowSize(*header) * std::abs(header->height);
  if (rowsSize > UINT32_MAX) return std::nullopt;
  if (header->imageSize == 0) header->imageSize = static_cast<uint32_t>(rowsSize);
  // Run-length data may be shorter than its unpacked rows, so just uncompressed images are held to
  // the full size. A 10 by 5 picture at 1 bit needs 5 rows of 4 bytes, that is 20.
  if (header->compression == kUncompressed && header->imageSize < rowsSize) return std::nullopt;
  return header;
}

size_t DibColorTableSize(const DibHeader& header) {
  return DibColorCount(header) * kColorSize;
}

bool IsKnownBmp(ByteView image) {
  // An image that ends before it could say otherwise is a damaged one of ours.
  if (image.size() >= kBmpMark.size() && !AsText(image).starts_with(kBmpMark)) return false;
  // The header size ends at byte 18. A shorter image passes as known and is left for BmpToDib() to
  // refuse, so it counts as unreadable and not as unknown.
  return image.size() < kBmpHeaderSize + sizeof(uint32_t) ||
         GetLong(image, kBmpHeaderSize) == DibHeader::kStoredSize;
}

std::optional<Bytes> BmpToDib(ByteView image) {
  if (image.size() < kBmpHeaderSize) return std::nullopt;
  const std::optional<DibHeader> header = GetDibInfoHeader(image.subspan(kBmpHeaderSize));
  if (!header) return std::nullopt;
  const size_t colorsAt = kBmpHeaderSize + DibHeader::kStoredSize;
  const size_t colorsEnd = colorsAt + DibColorTableSize(*header);
  const size_t statedOffset = GetLong(image, kBitsOffsetAt);
  // Without a stated offset the rows follow the colour table, for two colours at 14 + 40 + 8 = 62.
  // Any gap between table and rows is dropped in the DIB, where they must touch.
  const size_t bitsAt = statedOffset != 0 ? statedOffset : colorsEnd;
  if (colorsEnd > image.size() || bitsAt + header->imageSize > image.size()) return std::nullopt;

  Bytes dib = EncodeRecord(*header);
  RecordWriter writer(dib);
  writer.Raw(image.subspan(colorsAt, colorsEnd - colorsAt));
  writer.Raw(image.subspan(bitsAt, header->imageSize));
  return dib;
}

std::optional<Bytes> DibToBmp(ByteView dib) {
  const std::optional<DibHeader> header = GetDibInfoHeader(dib);
  if (!header) return std::nullopt;
  Bytes image;
  RecordWriter writer(image);
  writer.Raw(AsBytes(kBmpMark));
  writer.Long(kBmpHeaderSize + dib.size());
  writer.Long(0);
  writer.Long(kBmpHeaderSize + DibHeader::kStoredSize + DibColorTableSize(*header));
  writer.Raw(dib);
  return image;
}

std::optional<Bytes> BitmapToDib(int width, int height, size_t rowSize, ByteView rows) {
  const std::optional<DibHeader> header =
      GetDibInfoHeader(EncodeRecord(DibHeader{.width = width, .height = height, .bitCount = 1}));
  // The header check accepts a negative height, but the row arithmetic below needs a positive one.
  if (!header || height < 0) return std::nullopt;
  const size_t usedSize = (width + 7) / 8;
  if (rowSize < usedSize || rows.size() < rowSize * height) return std::nullopt;

  Bytes dib = EncodeRecord(*header);
  RecordWriter writer(dib);
  writer.Raw(kBlackAndWhite);
  // A positive height means that the bottom row comes first, so the rows are copied in reverse. A
  // width of 10 uses 2 bytes of each source row, and 2 reserved bytes fill the DIB row up to 4.
  for (int row = height - 1; row >= 0; --row) {
    writer.Raw(rows.subspan(row * rowSize, usedSize));
    writer.Reserved(DibRowSize(*header) - usedSize);
  }
  return dib;
}

}  // namespace vantrell
