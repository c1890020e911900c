// Reads the items from tables in text files, in the order of the files' names:
//
//   [Person]
//   Name       | Title    | Works For Company
//   Abara, Joy | Designer | Fernhollow Gardens
//
// A ";" separates the items of a connection. Where a category allows no namesakes, a row with a
// known name gives that item further values, so that a wide table can be written in parts.
#include "engine/builder.h"
#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "platform/os/file.h"
#include "platform/os/text.h"
#include "tutorial/tutorial.h"

namespace vantrell::tutorial {
namespace {

using Cells = std::vector<std::string>;

Cells SplitAndTrim(std::string_view text, char separator) {
  Cells cells;
  for (const std::string& cell : Split(text, separator)) cells.push_back(TrimSpace(cell));
  return cells;
}

void AddRow(ClassNum category, const Cells& heading, const std::string& line) {
  const Cells row = SplitAndTrim(line, '|');
  Require(row.size() <= heading.size(), line);
  std::vector<NamedText> texts;
  for (size_t column = 1; column < row.size(); ++column) {
    if (row[column].empty()) continue;
    const FldDesc& desc = GetFldDesc(category, FieldNamed(category, heading[column]));
    const Cells values =
        desc.Is(FldType::kConnection) ? SplitAndTrim(row[column], ';') : Cells{row[column]};
    for (const std::string& value : values) texts.push_back({heading[column], value});
  }
  const bool hasNamesakes = GetClassEntry(category).Has(kClassAllowsDuplicates);
  const ObjNum known = hasNamesakes ? kNone : FindObjByName(category, row.front());
  const ObjNum item =
      known == kNone ? BuildObj(category, row.front(), texts) : EditObj(category, known, texts);
  Require(item != kNone, line);
}

void AddTables(std::string_view text) {
  ClassNum category = kNone;
  Cells heading;
  for (const std::string& line : SplitAndTrim(text, '\n')) {
    if (line.empty()) continue;
    if (line.starts_with('[')) {
      category = CategoryNamed(line.substr(1, line.size() - 2));
      heading.clear();
    } else if (heading.empty()) {
      heading = SplitAndTrim(line, '|');
    } else {
      AddRow(category, heading, line);
    }
  }
}

}  // namespace

void AddItems(const Path& itemsDir) {
  const auto files = os::ListDirectory(itemsDir);
  Require(files.has_value(), itemsDir.string());
  for (const os::DirEntry& file : *files) {
    const std::optional<std::string> text = os::ReadTextFile(itemsDir / file.name);
    Require(text.has_value(), file.name);
    AddTables(*text);
  }
}

}  // namespace vantrell::tutorial
