/*
 * Turns the program's font descriptions into host fonts, measures them for text layout, and
 * describes the host's own fonts in the same terms. Screen measurements go through FindHostFont,
 * which builds the font for each description and resolution once and keeps it in a shared map.
 * References into that map hold until ForgetHostFonts empties it.
 */
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <map>

#include "platform/os/text.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/font_cache.h"

namespace vantrell::ui {
namespace {

constexpr int kTenthsOfPointPerInch = 720;

std::map<std::pair<Font, int>, HostFont> hostFonts;

QString HostFace(std::string_view face) {
  for (const char* sans : {"Helv", "Arial", "SYSTEM"}) {
    if (EqualsNoCase(face, sans)) return "Liberation Sans";
  }
  return EqualsNoCase(face, "Tms Rmn") ? "Liberation Serif" : ToQt(face);
}

}  // namespace

QFont ToQt(const Font& font, int dpi) {
  QFont result = QApplication::font();
  if (!font.face.empty()) result.setFamilies({HostFace(font.face)});
  // With no size given, the application font keeps its own at screen resolution; any other
  // resolution needs the size worked out, or the text would not scale with the device.
  if (font.size > 0 || dpi != kScreenDpi) {
    const int size = font.size > 0 ? font.size : UiFont().size;
    // At 96 dpi a size of 100, ten points, gives 13.33 and so 13 pixels. The floor of 1 is there
    // because Qt rejects a pixel size of zero.
    result.setPixelSize(std::max(qRound(1.0 * size * dpi / kTenthsOfPointPerInch), 1));
  }
  if (dpi != kScreenDpi) result.setHintingPreference(QFont::PreferNoHinting);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  result.setStrikeOut(font.strikeout);
  return result;
}

const FontMetrics& HostFont::Metrics() {
  if (metrics_) return *metrics_;
  const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const int averageWidth = qRound(1.0 * measures.horizontalAdvance(letters) / letters.size());
  metrics_ = {measures.ascent(), measures.height(),
              std::max(measures.lineSpacing(), measures.height()), std::max(averageWidth, 1)};
  for (int code = ' '; code <= 0xFF; ++code) {
    const QChar c = ToQt(std::string(1, static_cast<char>(code))).front();
    if (!c.isPrint()) continue;
    metrics_->maxWidth = std::max(metrics_->maxWidth, measures.horizontalAdvance(c));
  }
  return *metrics_;
}

// Adding fonts leaves earlier references valid, since std::map does not move its entries.
HostFont& FindHostFont(const Font& font, int dpi) {
  const auto found = hostFonts.find({font, dpi});
  if (found != hostFonts.end()) return found->second;
  return hostFonts.emplace(std::pair(font, dpi), ToQt(font, dpi)).first->second;
}

// Entries start from the application font, so after it changes the old ones stay in use until this
// is called.
void ForgetHostFonts() {
  hostFonts.clear();
}

// The division drops the fraction: 13 pixels at 96 dpi become 97, which ToQt rounds back to 13.
Font UiFont() {
  return {.size = QFontInfo(QApplication::font()).pixelSize() * kTenthsOfPointPerInch / kScreenDpi};
}

Font FixedFont() {
  QFont host = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // A host without a theme offers its general font here; ask for a typewriter face instead.
  if (!QFontInfo(host).fixedPitch()) {
    host.setFamilies({"monospace"});
    host.setStyleHint(QFont::TypeWriter);
    host.setFixedPitch(true);
  }
  const QFontInfo found(host);
  return {.face = FromQt(found.family()),
          .size = found.pixelSize() * kTenthsOfPointPerInch / kScreenDpi};
}

FontMetrics ScreenMetrics(const Font& font) {
  return FindHostFont(font, kScreenDpi).Metrics();
}

int ScreenTextWidth(std::string_view text, const Font& font) {
  return FindHostFont(font, kScreenDpi).measures.horizontalAdvance(ToQt(text));
}

std::vector<std::string> FontFaces() {
  std::vector<std::string> faces;
  for (const QString& family : QFontDatabase::families()) {
    if (std::ranges::all_of(family, IsInOurSet)) faces.push_back(FromQt(family));
  }
  return faces;
}

bool IsFixedPitch(std::string_view face) {
  return QFontDatabase::isFixedPitch(HostFace(face));
}

}  // namespace vantrell::ui
