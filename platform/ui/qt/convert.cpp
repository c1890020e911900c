/*
 * Converts text, colours and alignment between Qt and the platform layer. Text is mapped one
 * character at a time through the single-byte set, except for carried runs, whose bytes are read
 * as UTF-8. The way back does not rebuild such runs, so text that went through both directions can
 * differ from what it was. System colours are read from the application's palette at each call and
 * so follow a change of theme.
 */
#include "platform/ui/qt/convert.h"

#include <QApplication>
#include <QPalette>

#include "platform/os/code_page.h"
#include "platform/ui/canvas.h"

namespace vantrell::ui {

QString ToQt(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) {
    if (const auto run = os::TakeCarriedRun(text.substr(i))) {
      result += QString::fromUtf8(run->bytes.data(), static_cast<qsizetype>(run->bytes.size()));
      // The loop itself adds the last one: a run of 6 at position 10 sets i to 15, and the next
      // turn starts at 16.
      i += run->length - 1;
      continue;
    }
    // Only a CR right before an LF is dropped, so "a\r\nb" becomes "a\nb" and a lone CR stays.
    if (text[i] == '\r' && text.substr(i).starts_with("\r\n")) continue;
    result += QChar(static_cast<char16_t>(os::AnsiToUnicode(text[i])));
  }
  return result;
}

std::string FromQt(const QString& text) {
  std::string result;
  for (const QChar c : text) {
    // Qt's text documents may separate paragraphs and lines with these two characters in place of
    // "\n".
    if (c == '\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      result += "\r\n";
    } else {
      result += os::UnicodeToAnsi(c.unicode()).value_or('?');
    }
  }
  return result;
}

bool IsInOurSet(QChar c) {
  // The test is whether a mapping exists, not what byte it gives; the null character is ruled out
  // by itself.
  return !c.isNull() && os::UnicodeToAnsi(c.unicode());
}

Color FromQt(const QColor& color) {
  return {static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
          static_cast<uint8_t>(color.blue())};
}

// Centre wins if both centre and right are set, and middle wins over bottom; with no flag the text
// goes to the top left.
Qt::Alignment AlignmentOf(unsigned textFlags) {
  const Qt::Alignment across = textFlags & kAlignCenter  ? Qt::AlignHCenter
                               : textFlags & kAlignRight ? Qt::AlignRight
                                                         : Qt::AlignLeft;
  const Qt::Alignment down = textFlags & kAlignMiddle   ? Qt::AlignVCenter
                             : textFlags & kAlignBottom ? Qt::AlignBottom
                                                        : Qt::AlignTop;
  return across | down;
}

Color SystemColor(Role role) {
  const QPalette palette = QApplication::palette();
  const auto themed = [&](QPalette::ColorRole themeRole) {
    // The active group is named so that the colours stay the same while the application's windows
    // are inactive.
    return FromQt(palette.color(QPalette::Active, themeRole));
  };
  const auto faded = [&](int percent) {
    // Both ends come from the theme, so these shades suit a dark theme as well as a light one.
    return Mix(themed(QPalette::Base), themed(QPalette::Text), percent);
  };
  switch (role) {
    case Role::kWindow: return themed(QPalette::Base);
    case Role::kText: return themed(QPalette::Text);
    case Role::kAlternateRow: return faded(3);
    case Role::kFace: return themed(QPalette::Window);
    case Role::kFaceText: return themed(QPalette::WindowText);
    case Role::kShadow: return themed(QPalette::Dark);
    case Role::kLight: return themed(QPalette::Light);
    case Role::kDarkShadow: return themed(QPalette::Shadow);
    case Role::kGreyText: return faded(55);
    case Role::kGridLine: return faded(12);
    case Role::kBorder: return faded(30);
    case Role::kWindowFrame: return themed(QPalette::Shadow);
    case Role::kHighlight: return themed(QPalette::Highlight);
    case Role::kHighlightText: return themed(QPalette::HighlightedText);
  }
  return kBlack;
}

}  // namespace vantrell::ui
