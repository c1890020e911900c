// The input is a picture file. Whatever is read from it must be a whole DIB that survives being
// written and read again.
#include <cstdlib>

#include "detail/pictures/dib.h"
#include "detail/pictures/picture_file.h"
#include "fuzz/fresh_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrell::StartFresh();
  using namespace vantrell;
  const Picture picture = DecodePictureFile({data, size});
  if (picture.status != Picture::kRead) return 0;
  const std::optional<Bytes> image = DibToBmp(picture.dib);
  if (!image || BmpToDib(*image) != picture.dib) std::abort();
  return 0;
}
