/*
 * Builds the texts of a Book entry from its item and the layout: PaintBook draws the name and the
 * field lines, and the window's ClipText takes the clipboard text.
 */
#include "views/book/book_entry.h"

#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "platform/os/text.h"
#include "views/report/report_text.h"
#include "views/store/book_tabs.h"

namespace vantrell {
namespace {

constexpr int kClipBytesPerLine = 34;

}  // namespace

std::string BookEntryName(ObjRef item, const BookLyt& layout) {
  const FldNum clarifyField = GetClassEntry(item.category).clarifyField;
  // Unused slots of the layout hold kNone too, so without the first test a class that has no
  // clarify field would seem to show it.
  const bool shown = clarifyField != kNone && std::ranges::count(layout.fields, clarifyField) > 0;
  return shown ? GetObjName(item.category, item.item) : GetObjDispName(item.category, item.item);
}

std::vector<std::string> BookFldLines(ObjRef item, FldNum field, const LineRule& rule) {
  const FldDesc& desc = GetFldDesc(item.category, field);
  if (desc.IsLongText()) return GetMedLines(item.category, item.item, field, rule);
  const std::string text = ShownFldText(item, field);
  return GetTextLines(desc.Is(FldType::kCheckBox) ? desc.name + ": " + text : text, rule);
}

std::string BookClipText(ObjRef item, const BookLyt& layout) {
  std::string text = GetObjName(item.category, item.item) + "\r\n";
  for (const FldNum field : layout.fields) {
    if (field == kNone) continue;
    text += GetObjFldPlainText(item.category, item.item, field).value_or("") + "\r\n";
  }
  // The limit is on the whole text, line breaks included, so a long field can use the room short
  // ones leave. With a line count of 4 it is 34 * 5 - 1 = 169 bytes.
  return Left(text, kClipBytesPerLine * (CountBookLines(layout) + 1) - 1);
}

}  // namespace vantrell
