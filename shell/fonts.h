// Turning stored fonts into fonts to draw with, and letting the user choose one. Every face of
// the host scales and prints, so one list and one series of sizes serve screen and paper.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/records/font_spec.h"
#include "shell/dialogs.h"

namespace vantrell {

// A face that the font table lacks is replaced by the interface face.
ui::Font MakeLogFont(const FontSpec& spec);
// Enters the face in the font table; nothing, after a message, when that fails.
std::optional<FontSpec> MakeFontSpec(const ui::Font& font);

// Between tenths of a point and "10.5". A text that is no size gives 0.
std::string FmtPointSize(int size);
int ParsePointSize(std::string_view text);

// The controls by which a dialog lets a font be chosen: two editable combo boxes and three
// check boxes.
struct FontControls {
  ControlId face, size, bold, italic, underline;
};

void FillFontLists(const Dialog& dlg, const FontControls& controls);
void ShowFontChoice(const Dialog& dlg, const FontControls& controls, const ui::Font& font);
ui::Font ReadFontChoice(const Dialog& dlg, const FontControls& controls);
// Refuses a missing face or size.
bool CheckFontChoice(const Dialog& dlg, const FontControls& controls);
// Makes an Area show a sample of what the controls hold; invalidate it when they change.
void DrawFontSample(const Dialog& dlg, const FontControls& controls, ControlId area);

// The Select Font dialog. Both change the font and give true only on OK.
bool SelectFont(ui::Font& font);
bool SelectFont(FontSpec& spec);

}  // namespace vantrell
