/*
 * Lets the user map the columns of an import file to fields, in one of two dialogs that share a
 * Mapping. Without a sample, commands insert and remove whole columns; with one, the columns stand
 * and only their fields change. Commands that alter the map then redraw both lists from it. OK
 * writes the map into the template, which must then map the name before the dialog closes.
 * Positions go into the template as soon as their own dialog is accepted, without waiting for that
 * OK.
 */
#include "exchange/templates/mapping_dialogs.h"

#include <algorithm>

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "exchange/impexp/mapping.h"
#include "platform/os/text.h"
#include "resources/dialogs/impexp.h"
#include "resources/messages/impexp.h"
#include "resources/strings/impexp.h"
#include "shell/dialogs.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

void IMPORTFIELDPOSDLG(Dialog& dlg, ImpColumn& column) {
  using namespace res::imp_position;
  constexpr int kMaxDigits = 5;
  dlg.Edit(kStart).Set(column.HasPositions() ? std::to_string(column.start) : "", kMaxDigits);
  dlg.Edit(kEnd).Set(column.HasPositions() ? std::to_string(column.end) : "", kMaxDigits);

  // Nothing is stored until both numbers pass, so a refused entry leaves the column as it was.
  // Text that gives no number counts as 0 and is refused as not positive. Start 5 with end 4 is
  // refused; 5 with 5 passes.
  const auto take = [&] {
    const int start = ParseInt(dlg.Edit(kStart).Text()).value_or(0);
    const int end = ParseInt(dlg.Edit(kEnd).Text()).value_or(0);
    if (start > kMaxPosition) return Refuse(dlg, kStart, kMsgStartTooLarge);
    if (start < 1) return Refuse(dlg, kStart, kMsgStartNotPositive);
    if (end > kMaxPosition) return Refuse(dlg, kEnd, kMsgEndTooLarge);
    if (end < 1) return Refuse(dlg, kEnd, kMsgEndNotPositive);
    if (end < start) return Refuse(dlg, kEnd, kMsgEndBeforeStartPosition);
    column.start = start;
    column.end = end;
    return true;
  };
  // `take` goes in by copy, as the local is gone by the time the button is pressed.
  dlg.On(kOk, [&dlg, take] {
    if (take()) dlg.End(ui::kDialogAccepted);
  });
}

using namespace res::imp_mapping;

// The two lists only ever show this; every command changes the map and shows it again.
struct Mapping {
  // Members are initialised in this order and use those above them, so `category` must stay
  // between the other two.
  ImpTmpl& tmpl;
  ClassNum category = FindClassByName(tmpl.category);
  ColumnMap map = ImpTplToFldMap(tmpl, category);
};

std::string ColumnLine(const Mapping& mapping, int column) {
  const FldNum field = mapping.map[column];
  const std::string name = field == kNone ? "" : GetFldDispName(mapping.category, field);
  if (!HasSample(mapping.tmpl.format)) return field == kNone ? kStrSkipField.str() : name;
  return Format("%s\t%s\t%s", mapping.tmpl.columns[column].name, kStrAssignedTo.text, name);
}

// Keeps each selection on its line, or on the last when that has gone.
void ShowMapping(const Dialog& dlg, const Mapping& mapping, int selectedColumn) {
  const ui::List columns = dlg.List(kColumns);
  columns.Clear();
  for (int at = 0; at < std::ssize(mapping.map); ++at) columns.Add(ColumnLine(mapping, at));
  columns.Select(std::min(selectedColumn, columns.Count() - 1));

  const ui::List fields = dlg.List(kFields);
  // An empty list means the first showing: entry 1 is then the first real field, since entry 0 is
  // the skip entry. When no field is left to offer, the minimum of 1 and 0 selects the skip entry.
  const int selectedField = fields.Count() == 0 ? 1 : fields.Selected();
  fields.Clear();
  fields.Add(kStrSkipField, kNone);
  for (const FldNum field : ListFlds(GetClassFlds(mapping.category), kTypeImportable)) {
    // A field already in the map is not offered, so it cannot be placed twice, while the skip
    // entry can be used again and again.
    if (std::ranges::count(mapping.map, field) != 0) continue;
    fields.Add(GetFldDispName(mapping.category, field), field);
  }
  fields.Select(std::min(selectedField, fields.Count() - 1));
}

void StoreOnOk(const Dialog& dlg, Mapping& mapping) {
  dlg.On(kOk, [&] {
    // MapsName looks at the template, not at the map, so the map has to be stored before the
    // check. The template is thus changed even when OK is refused.
    StoreImpTplMap(mapping.tmpl, mapping.category, mapping.map);
    if (MapsName(mapping.tmpl) || Refuse(dlg, kFields, kMsgNameNotMapped))
      dlg.End(ui::kDialogAccepted);
  });
}

// A button, and the list in which a double click stands for it.
void OnEither(const Dialog& dlg, ControlId button, ControlId list, const ui::Action& action) {
  dlg.On(button, action);
  dlg.OnDoubleClick(list, [dlg, button, action] {
    // A disabled button blocks its double click too. Without this check, a double click would get
    // past the column limit and the type check on assigning.
    if (dlg.Control(button).IsEnabled()) action();
  });
}

void ShowColumns(const Dialog& dlg, const Mapping& mapping, int selectedColumn) {
  ShowMapping(dlg, mapping, selectedColumn);
  dlg.Enable({kAppend, kInsert}, mapping.map.size() < kMaxImpColumns);
}

void InsertColumn(const Dialog& dlg, Mapping& mapping, int column) {
  if (!RequireSelection(dlg.List(kFields))) return;
  // A `column` equal to the map's size appends: with three columns, 3 adds at the end and 1 goes
  // between the first and the second.
  mapping.map.insert(mapping.map.begin() + column, dlg.List(kFields).SelectedData());
  ShowColumns(dlg, mapping, column);
}

// Positions belong to the column numbers, so those of the other lines stay where they are.
void RemoveColumn(const Dialog& dlg, Mapping& mapping) {
  if (!RequireSelection(dlg.List(kColumns))) return;
  const int column = dlg.List(kColumns).Selected();
  if (mapping.map[column] != kNone) mapping.tmpl.columns[column] = {};
  mapping.map.erase(mapping.map.begin() + column);
  ShowColumns(dlg, mapping, column);
}

void IMPORTMAPDLG(Dialog& dlg, Mapping& mapping) {
  ShowColumns(dlg, mapping, 0);
  dlg.Enable({kPosition}, mapping.tmpl.format == FileFormat::kFixed);
  OnEither(dlg, kRemove, kColumns, [&] { RemoveColumn(dlg, mapping); });
  OnEither(dlg, kAppend, kFields, [&] { InsertColumn(dlg, mapping, dlg.List(kColumns).Count()); });
  dlg.On(kInsert, [&] {
    const ui::List columns = dlg.List(kColumns);
    if (columns.Count() > 0 && !RequireSelection(columns)) return;
    // With no columns yet there is no selection to go by, and the new one goes in at 0.
    InsertColumn(dlg, mapping, std::max(columns.Selected(), 0));
  });
  dlg.On(kPosition, [&] {
    if (!RequireSelection(dlg.List(kColumns))) return;
    DISPLAYDLGPARAM(res::imp_position::kDialog, IMPORTFIELDPOSDLG,
                    mapping.tmpl.columns[dlg.List(kColumns).Selected()]);
  });
  StoreOnOk(dlg, mapping);
}

void EnableAssign(const Dialog& dlg, const Mapping& mapping) {
  const int column = dlg.List(kColumns).Selected();
  const FldNum field = dlg.List(kFields).SelectedData();
  // Types are compared only when a column and a real field are both selected. The skip entry
  // therefore suits a column of whatever type, and a missing selection is left to the command's
  // own check.
  const bool typesMatter = IsDbf(mapping.tmpl.format) && column != kNone && field != kNone;
  dlg.Enable({kAssign}, !typesMatter || CanAssignDbfType(mapping.tmpl.columns[column].dbfType,
                                                         GetFldDesc(mapping.category, field).type));
}

void AssignColumn(const Dialog& dlg, Mapping& mapping, FldNum field) {
  if (!RequireSelection(dlg.List(kColumns))) return;
  const int column = dlg.List(kColumns).Selected();
  mapping.map[column] = field;
  ShowMapping(dlg, mapping, column);
  EnableAssign(dlg, mapping);
}

void IMPORTASSIGNDLG(Dialog& dlg, Mapping& mapping) {
  ShowMapping(dlg, mapping, 0);
  EnableAssign(dlg, mapping);
  dlg.On({kColumns, kFields}, [&] { EnableAssign(dlg, mapping); });
  OnEither(dlg, kUnassign, kColumns, [&] { AssignColumn(dlg, mapping, kNone); });
  OnEither(dlg, kAssign, kFields, [&] {
    const ui::List fields = dlg.List(kFields);
    if (RequireSelection(fields)) AssignColumn(dlg, mapping, fields.SelectedData());
  });
  StoreOnOk(dlg, mapping);
}

}  // namespace

bool RunMappingDlg(ImpTmpl& tmpl) {
  Mapping mapping{tmpl};
  if (HasSample(tmpl.format))
    return DISPLAYDLGPARAM(kAssignDialog, IMPORTASSIGNDLG, mapping) == ui::kDialogAccepted;
  return DISPLAYDLGPARAM(kMapDialog, IMPORTMAPDLG, mapping) == ui::kDialogAccepted;
}

}  // namespace vantrell
