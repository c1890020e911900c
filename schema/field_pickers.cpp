#include "schema/field_pickers.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "resources/dialogs/pickers.h"
#include "resources/strings/schema.h"
#include "shell/dialogs.h"
#include "shell/schema_lists.h"

namespace vantrell {
namespace {

using namespace res::select_field;

bool FitsInColumn(FldType type) {
  return type != FldType::kRadioButton && type != FldType::kImage && type != FldType::kConnection;
}

bool FitsInText(FldType type) {
  return FitsInColumn(type) && type != FldType::kDataFile;
}

// Runs `pick` with the chosen entry's number on OK or a double click; it says whether to close.
void OnPick(Dialog& dlg, std::function<bool(FldNum)> pick) {
  const auto confirm = [&dlg, pick] {
    const ui::List list = dlg.List(kFields);
    if (RequireSelection(list) && pick(list.SelectedData())) dlg.End(ui::kDialogAccepted);
  };
  FocusFirstListEntry(dlg.List(kFields));
  dlg.On(kOk, confirm);
  dlg.OnDoubleClick(kFields, confirm);
}

void TakePick(Dialog& dlg, FldNum& chosen) {
  OnPick(dlg, [&chosen](FldNum field) {
    chosen = field;
    return true;
  });
}

void SELECTINDIRECTFIELDDLG(Dialog& dlg, const LinkNum& end, bool (&fits)(FldType),
                            const std::vector<FldNum>& excluded, FldNum& chosen) {
  const FldTable& fields = GetClassFlds(GetLinkDef(end).target);
  for (const FldNum field : ListFlds(fields)) {
    if (fits(fields[field].type) && std::ranges::count(excluded, field) == 0) {
      dlg.List(kFields).Add(fields[field].name, field);
    }
  }
  TakePick(dlg, chosen);
}

void SELECTCALCFIELDDLG(Dialog& dlg, const FldTable& fields, FldNum& chosen) {
  dlg.Control(kShowIndirect).Show(false);
  FillFldList(dlg.List(kFields), fields, kTypeOperand);
  TakePick(dlg, chosen);
}

void FillPickList(const Dialog& dlg, const FldTable& fields) {
  const ui::List list = dlg.List(kFields);
  list.Clear();
  for (const FldNum field : ListFlds(fields)) {
    if (FitsInText(fields[field].type)) {
      list.Add(fields[field].name, field);
    } else if (fields[field].Is(FldType::kConnection) && dlg.Checked(kShowIndirect)) {
      list.Add(GetFldDispName(fields[field]) + kStrLeadsOn.str(), field);
    }
  }
  list.Add(kStrPickCategory, kPickCategory);
  list.Add(kStrPickDate, kPickDate);
  list.Add(kStrPickTime, kPickTime);
  list.Select(0);
}

void SELECTFIELDDLG(Dialog& dlg, const FldTable& fields, PickedFld& picked) {
  dlg.Check(kShowIndirect);
  FillPickList(dlg, fields);
  dlg.On(kShowIndirect, [&] { FillPickList(dlg, fields); });
  OnPick(dlg, [&](FldNum field) {
    picked = {field};
    if (!IsFldNum(field) || !fields[field].Is(FldType::kConnection)) return true;
    const std::vector<FldNum> noneExcluded;
    return DISPLAYDLGPARAM(kIndirect, SELECTINDIRECTFIELDDLG, fields[field].link, FitsInText,
                           noneExcluded, picked.indirect) != ui::kDialogCancelled;
  });
}

}  // namespace

std::optional<PickedFld> PickFld(const FldTable& fields) {
  PickedFld picked;
  if (DISPLAYDLGPARAM(kDialog, SELECTFIELDDLG, fields, picked) == ui::kDialogCancelled)
    return std::nullopt;
  return picked;
}

FldNum PickCalcFld(const FldTable& fields) {
  FldNum chosen = kNone;
  DISPLAYDLGPARAM(kDialog, SELECTCALCFIELDDLG, fields, chosen);
  return chosen;
}

FldNum PickIndirectFld(LinkNum end, const std::vector<FldNum>& excluded) {
  FldNum chosen = kNone;
  DISPLAYDLGPARAM(kIndirect, SELECTINDIRECTFIELDDLG, end, FitsInColumn, excluded, chosen);
  return chosen;
}

}  // namespace vantrell
