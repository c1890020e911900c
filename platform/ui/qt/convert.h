// Between our types and Qt's. Private to the platform layer, like every header of this folder.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>

#include "platform/os/path.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/picture.h"

namespace vantrell::ui {

struct Image::Pixels {
  QImage image;
};

// CR LF is "\n" on Qt's side, and what our text carries of the host's is shown as the host shows
// it. What is outside our set comes back as "?".
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);
bool IsInOurSet(QChar c);

inline QString PathToQt(const Path& path) {
  return QString::fromStdString(path.native());
}
inline QPoint ToQt(Point p) {
  return {p.x, p.y};
}
inline Point FromQt(QPoint p) {
  return {p.x(), p.y()};
}
inline Size FromQt(QSize size) {
  return {size.width(), size.height()};
}
inline QRect ToQt(const Rect& r) {
  return {r.left, r.top, r.Width(), r.Height()};
}
inline Rect FromQt(const QRect& r) {
  return Rect::At(r.x(), r.y(), r.width(), r.height());
}
inline QColor ToQt(Color c) {
  return {c.red, c.green, c.blue};
}
Color FromQt(const QColor& color);
Image FromQt(const QImage& image);
QIcon ToQt(Icon icon);
// The same, filled out to `size` at the screen's scale: a theme may hold some pictures only
// smaller, which Qt does not enlarge, so that a row of them would come out uneven.
QIcon ToQt(Icon icon, int size);
QFont ToQt(const Font& font, int dpi = kScreenDpi);
Qt::Alignment AlignmentOf(unsigned textFlags);

}  // namespace vantrell::ui
