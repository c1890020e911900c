/*
 * Finds icons by name and moves pictures between encoded bytes, QImage and Image. Both decoding
 * methods share one helper and differ in how they tell Qt the format. A picture that can't be
 * decoded becomes an empty Image, for which Extent() and ToDib() give empty results.
 */
#include "platform/ui/picture.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "platform/ui/qt/convert.h"

namespace vantrell::ui {
namespace {

Image Decode(ByteView bytes, const QByteArray& format) {
  QBuffer buffer;
  buffer.setData(AsText(bytes).data(), static_cast<int>(bytes.size()));
  return FromQt(QImageReader(&buffer, format).read());
}

}  // namespace

QIcon ToQt(Icon icon) {
  if (!icon) return {};
  if (!icon.name.starts_with("vantrell") && !icon.name.starts_with("ostrevane")) {
    return QIcon::fromTheme(ToQt(icon.name));
  }
  return QIcon(PathToQt(os::ShareDir() / "icons" / icon.name) + ".svg");
}

QIcon ToQt(Icon icon, int size) {
  const QIcon source = ToQt(icon);
  const qreal scale = qApp->devicePixelRatio();
  QPixmap pixmap = source.pixmap(QSize(size, size), scale);
  if (pixmap.isNull()) return source;
  const int pixels = qRound(size * scale);
  // Scales up only when both sides fall short, since a picture that isn't square fills one side
  // alone. At size 16 and scale 2 the goal is 32 pixels: 32 by 20 stays, 16 by 16 grows.
  if (pixmap.width() < pixels && pixmap.height() < pixels) {
    pixmap = pixmap.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  pixmap.setDevicePixelRatio(scale);
  return QIcon(pixmap);
}

bool HasIcon(Icon icon) {
  return !ToQt(icon).pixmap(1).isNull();
}

Image FromQt(const QImage& image) {
  return image.isNull() ? Image() : Image(std::make_shared<Image::Pixels>(Image::Pixels{image}));
}

Image Image::FromDib(ByteView dib) {
  return Decode(dib, "dib");
}

Image Image::FromFile(ByteView contents) {
  const Image image = Decode(contents, {});
  return image ? image : Decode(contents, "ico");
}

Size Image::Extent() const {
  return pixels_ ? FromQt(pixels_->image.size()) : Size();
}

Bytes Image::ToDib() const {
  if (!pixels_) return {};
  QImage opaque(pixels_->image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  // The temporary painter ends with this statement, before the image is saved. Transparent parts
  // come out white, as RGB32 keeps no alpha.
  QPainter(&opaque).drawImage(opaque.rect(), pixels_->image);
  QBuffer buffer;
  opaque.save(&buffer, "dib");
  return {buffer.data().begin(), buffer.data().end()};
}

}  // namespace vantrell::ui
