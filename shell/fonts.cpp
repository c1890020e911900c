/*
 * Converts between a FontSpec, which names its face by an index into the font table, and the
 * ui::Font that canvases and dialogs use, and runs the dialog that edits either. SelectFont on a
 * FontSpec goes through all of it: MakeLogFont, the dialog, then MakeFontSpec. Sizes are held in
 * tenths of a point and become text only for the controls, which hold the choice until it is read.
 */
#include "shell/fonts.h"

#include "engine/settings/font_table.h"
#include "engine/values/intl.h"
#include "platform/os/match.h"
#include "platform/os/text.h"
#include "platform/ui/canvas.h"
#include "resources/dialogs/fonts.h"
#include "resources/messages/common.h"
#include "resources/messages/fonts.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

constexpr int kTenths = 10;
// 32767 / 10 - 1 is 3275, so the largest size, 3275.9, is stored as 32759; with 3276 points a
// fraction of .8 would no longer fit.
constexpr int kMaxPoints = INT16_MAX / kTenths - 1;  // A size is stored in a word.
constexpr std::array kListedPoints{6, 8, 10, 12, 14, 18, 24, 30, 36, 48};

// Selects the entry, or puts a text that is not listed into the edit line.
void SelectComboText(const ui::Combo& combo, std::string_view text) {
  if (combo.SelectText(text) < 0) combo.SetText(text);
}

void SELECTFONTDLG(Dialog& dlg, ui::Font& font) {
  using namespace res::select_font;
  // Static, since the handlers set below use it after this function has returned.
  static constexpr FontControls kControls{kFace, kSize, kBold, kItalic, kUnderline};
  FillFontLists(dlg, kControls);
  ShowFontChoice(dlg, kControls, font);
  DrawFontSample(dlg, kControls, kSample);
  dlg.On({kFace, kSize, kBold, kItalic, kUnderline}, [&] { dlg.Area(kSample).Invalidate(); });
  dlg.On(kOk, [&] {
    // Returning without End leaves the dialog open and the caller's font as it was.
    if (!CheckFontChoice(dlg, kControls)) return;
    font = ReadFontChoice(dlg, kControls);
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

ui::Font MakeLogFont(const FontSpec& spec) {
  const std::optional<FontRec> record = GetFontRec(spec.index);
  const auto has = [&](FontStyle style) { return (spec.style & style) != 0; };
  // The index may have no record, or one with an empty face; both take the default face. A size of
  // 0 or less takes the default size.
  return {.face = record && !record->face.empty() ? record->face : DefaultFontRec().face,
          .size = spec.size > 0 ? spec.size : GetDefaultFontSize(),
          .bold = has(kFontBold),
          .italic = has(kFontItalic),
          .underline = has(kFontUnderline),
          .strikeout = has(kFontStrikeOut)};
}

std::optional<FontSpec> MakeFontSpec(const ui::Font& font) {
  const int index =
      FindFontRec({font.face, ui::IsFixedPitch(font.face) ? kFixedPitchFace : kProportionalFace});
  if (index == kNone) {
    ShowPimMsg(kMsgInternalError);
    return std::nullopt;
  }
  const uint16_t style = (font.bold ? kFontBold : 0) | (font.italic ? kFontItalic : 0) |
                         (font.underline ? kFontUnderline : 0) |
                         (font.strikeout ? kFontStrikeOut : 0);
  return FontSpec{index, font.size, style};
}

std::string FmtPointSize(int size) {
  // With a point as separator 105 gives "10.5" and 120 gives "12.0". The tenth is written even
  // when it is 0, so a listed size and a shown one match as text.
  return Format("%d%c%d", size / kTenths, Intl.decimalSep, size % kTenths);
}

int ParsePointSize(std::string_view text) {
  const int points = LeadingInt(text);
  // Out of range gives 0, which CheckFontChoice refuses like a missing size.
  if (points < 0 || points > kMaxPoints) return 0;
  const size_t separator = text.find(Intl.decimalSep);
  // Only the first digit after the separator counts: "10.57" gives 10 * 10 + 5 = 105. The
  // separator may end the text, since substr may start at the end.
  const std::string_view decimals = separator == text.npos ? "" : text.substr(separator + 1);
  return points * kTenths + LeadingInt(decimals.substr(0, 1));
}

void FillFontLists(const Dialog& dlg, const FontControls& controls) {
  const ui::Combo faces = dlg.Combo(controls.face);
  faces.SetLimit(kMaxFaceName);
  for (const std::string& face : ui::FontFaces()) {
    if (face.size() <= kMaxFaceName) faces.Add(face);  // A longer name could not be stored.
  }
  for (const int points : kListedPoints)
    dlg.Combo(controls.size).Add(FmtPointSize(points * kTenths));
}

void ShowFontChoice(const Dialog& dlg, const FontControls& controls, const ui::Font& font) {
  SelectComboText(dlg.Combo(controls.face), font.face);
  SelectComboText(dlg.Combo(controls.size), FmtPointSize(font.size));
  dlg.Check(controls.bold, font.bold);
  dlg.Check(controls.italic, font.italic);
  dlg.Check(controls.underline, font.underline);
}

ui::Font ReadFontChoice(const Dialog& dlg, const FontControls& controls) {
  return {.face = TrimSpace(dlg.Combo(controls.face).Text()),
          .size = ParsePointSize(dlg.Combo(controls.size).Text()),
          .bold = dlg.Checked(controls.bold),
          .italic = dlg.Checked(controls.italic),
          .underline = dlg.Checked(controls.underline)};
}

bool CheckFontChoice(const Dialog& dlg, const FontControls& controls) {
  // Reads through the same function as OK does, so a face of blanks, trimmed to nothing, is
  // refused too.
  const ui::Font font = ReadFontChoice(dlg, controls);
  if (font.face.empty()) return Refuse(dlg, controls.face, kMsgSelectFontName);
  return font.size > 0 || Refuse(dlg, controls.size, kMsgSelectFontSize);
}

void DrawFontSample(const Dialog& dlg, const FontControls& controls, ControlId area) {
  // The handler outlives this call, so it captures copies. It reads the controls again at each
  // paint, which is why invalidating the area is enough to renew the sample.
  dlg.Area(area).OnEvent([dlg, controls, area](const ui::Event& event) {
    return Match(event, [&](const ui::Paint& paint) {
      paint.canvas.SetFont(ReadFontChoice(dlg, controls));
      paint.canvas.Text(dlg.Area(area).ClientRect(), res::select_font::kStrFontSample,
                        ui::kAlignCenter | ui::kAlignMiddle);
    });
  });
}

bool SelectFont(ui::Font& font) {
  return DISPLAYDLGPARAM(res::select_font::kDialog, SELECTFONTDLG, font) != ui::kDialogCancelled;
}

bool SelectFont(FontSpec& spec) {
  ui::Font font = MakeLogFont(spec);
  // OK alone is not enough: when MakeFontSpec fails, spec stays unchanged and the result is false.
  const std::optional<FontSpec> chosen = SelectFont(font) ? MakeFontSpec(font) : std::nullopt;
  if (chosen) spec = *chosen;
  return chosen.has_value();
}

}  // namespace vantrell
