/*
 * Fills a list box or a combo box with the stored templates, chosen by category and by the
 * extension of their files. Entries keep slot order and carry the slot as their data, which
 * callers use to select and to load.
 */
#include "print/letters/template_list.h"

#include "platform/os/format.h"
#include "platform/os/text.h"
#include "print/letters/store/letter_files.h"
#include "print/letters/store/settings.h"
#include "print/letters/store/template_store.h"
#include "resources/strings/letters.h"

namespace vantrell {

void FillLtrTplList(const ui::List& list, ClassNum category) {
  const std::string formatted = SelectedWordProc().ext;
  list.Clear();
  for (const auto& [slot, tmpl] : ListLtrTmpls(category)) {
    const std::string_view extension = ExtensionOfLtrFile(tmpl.fileName);
    // With "doc" selected, text templates and "DOC" files are listed and "wpd" ones are left out.
    // They stay stored and appear again when their word processor is selected. An empty setting
    // matches nothing.
    if (IsTextExt(extension) || (!formatted.empty() && EqualsNoCase(extension, formatted))) {
      list.Add(Format("%s\t%s", tmpl.name, extension), slot);
    }
  }
}

void FillLtrTplList(const ui::Combo& combo, ClassNum category) {
  combo.Clear();
  for (const auto& [slot, tmpl] : ListLtrTmpls(category)) {
    const std::string_view extension = ExtensionOfLtrFile(tmpl.fileName);
    if (IsTextExt(extension)) combo.Add(Format(kStrTemplateWithExt, tmpl.name, extension), slot);
  }
}

}  // namespace vantrell
