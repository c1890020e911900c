// Pictures: icons named in the icon theme, and images held in memory.
#pragma once

#include <memory>
#include <string_view>

#include "platform/os/bytes.h"
#include "platform/ui/geometry.h"

namespace vantrell::ui {

// A name in the icon theme, or that of one of our own SVG files in the share folder's icons/.
struct Icon {
  std::string_view name;

  explicit operator bool() const { return !name.empty(); }
};

bool HasIcon(Icon icon);

// Cheap to copy; empty when made from nothing or from bytes that hold no picture.
class Image {
 public:
  struct Pixels;

  Image() = default;
  explicit Image(std::shared_ptr<const Pixels> pixels) : pixels_(std::move(pixels)) {}

  // A packed device-independent bitmap: info header, colour table, rows.
  static Image FromDib(ByteView dib);
  // The contents of a picture file, such as an .ico file.
  static Image FromFile(ByteView contents);

  explicit operator bool() const { return pixels_ != nullptr; }
  Size Extent() const;
  Bytes ToDib() const;  // 24 bits a pixel.

  const Pixels* pixels() const { return pixels_.get(); }

 private:
  std::shared_ptr<const Pixels> pixels_;
};

}  // namespace vantrell::ui
