// Device-independent bitmaps. A packed DIB is the 40-byte header, the colour table and the rows,
// one after the other; a BMP image is the same behind a 14-byte file header.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/bytes.h"

namespace vantrell {

struct DibHeader {
  static constexpr size_t kStoredSize = 40;

  uint32_t size = kStoredSize;
  int32_t width = 0;
  int32_t height = 0;  // Negative when the top row comes first.
  uint16_t planes = 1;
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t imageSize = 0;
  int32_t xPixelsPerMetre = 0;
  int32_t yPixelsPerMetre = 0;
  uint32_t colorsUsed = 0;
  uint32_t colorsImportant = 0;
};

void Layout(auto& io, DibHeader& header) {
  io.Long(header.size);
  io.Long(header.width);
  io.Long(header.height);
  io.Word(header.planes);
  io.Word(header.bitCount);
  io.Long(header.compression);
  io.Long(header.imageSize);
  io.Long(header.xPixelsPerMetre);
  io.Long(header.yPixelsPerMetre);
  io.Long(header.colorsUsed);
  io.Long(header.colorsImportant);
}

// The header with its image size and colour count filled in; nothing when it cannot describe a
// picture.
std::optional<DibHeader> GetDibInfoHeader(ByteView dib);
size_t DibColorTableSize(const DibHeader& header);

// Whether the bytes begin like a BMP image with the 40-byte header, the only kind we know.
bool IsKnownBmp(ByteView image);
// Nothing when the image is shorter than its header says.
std::optional<Bytes> BmpToDib(ByteView image);
std::optional<Bytes> DibToBmp(ByteView dib);

// A black-and-white device bitmap: `rowSize` bytes a row, top row first, a set bit is white.
std::optional<Bytes> BitmapToDib(int width, int height, size_t rowSize, ByteView rows);

}  // namespace vantrell
