/*
 * Lets the user maintain colour templates in one dialog and pick one in another. The list entries
 * carry the template numbers as data, and the handlers use these to reach the store. After an edit
 * the list is filled anew; after a deletion only the one line is removed.
 */
#include "views/color/color_dialogs.h"

#include "engine/schema/class_table.h"
#include "resources/dialogs/color_coding.h"
#include "resources/messages/calendar.h"
#include "resources/messages/common.h"
#include "resources/messages/schema.h"
#include "resources/strings/calendar.h"
#include "schema/class_chooser.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"
#include "views/color/set_colors.h"
#include "views/dialogs/list_choice.h"
#include "views/store/color_store.h"

namespace vantrell {
namespace {

using namespace res::color_templates;

// With kNone as the category the list takes in the templates of all categories.
void ListTmplsOfClass(const ui::List& list, ClassNum category, int selected) {
  list.Clear();
  for (const auto& [number, tmpl] : ListColorTmpls(category)) list.Add(tmpl.name, number);
  // A number that is not in the list selects the first line.
  list.Select(std::max(list.FindData(selected), 0));
}

FldNum ChooseColorFld(ClassNum category) {
  using enum FldType;
  const FldTable& fields = GetClassFlds(category);
  const auto gives = [](const FldDesc& desc) {
    return desc.Is(kRadioGroup) || desc.Is(kCheckBox) || desc.Is(kConnection);
  };
  // Checked first, so that the user gets a message and not an empty list. The kinds are those that
  // ColorCoding can turn into codes.
  if (std::ranges::none_of(fields, gives)) {
    ShowPimMsg(kMsgNoColorFld);
    return kNone;
  }
  return ChooseFromList(kFieldDialog, kList, [&](const ui::List& list) {
    FillFldListByType(list, fields, {kRadioGroup, kCheckBox, kConnection});
  });
}

void EditAndSelect(const ui::List& list, int number, ColorTmpl tmpl) {
  // Looks the template up by name, since a new one is passed with kNone for its number.
  if (EditColorTmpl(number, tmpl)) ListTmplsOfClass(list, kNone, FindColorTmpl(tmpl.name));
}

void AddTemplate(const ui::List& list) {
  const ClassNum category = ChooseClass(kStrAddColorTemplate);
  // Cancelling the class skips the choice of a field, and cancelling either ends the command.
  const FldNum field = category == kNone ? kNone : ChooseColorFld(category);
  if (field != kNone) EditAndSelect(list, kNone, NewColorTmpl(category, field));
}

void EditTemplate(const ui::List& list) {
  if (!RequireSelection(list)) return;
  // Read from the store at the time of the edit, and this can fail even for a listed template.
  const std::optional<ColorTmpl> tmpl = ReadColorTmpl(list.SelectedData());
  if (!tmpl) return ShowPimMsg(kMsgNotChanged, kStrColorTemplate);
  EditAndSelect(list, list.SelectedData(), *tmpl);
}

void DeleteTemplate(const ui::List& list) {
  if (!RequireSelection(list)) return;
  if (!AskYesNo(kAskDeleteNamed, kStrColorTemplate, list.SelectedText())) return;
  // The store comes first, so a failed deletion leaves the line in the list.
  if (!DelColorTmpl(list.SelectedData())) return ShowPimMsg(kMsgNotDeleted, kStrColorTemplate);
  const int index = list.Selected();
  list.Remove(index);
  // The next line moves up into the selection. After the last of four lines goes, index 3 becomes
  // 2; an emptied list gets -1.
  list.Select(std::min(index, list.Count() - 1));
}

void COLORTEMPLATEDLG(Dialog& dlg) {
  const ui::List list = dlg.List(kList);
  ListTmplsOfClass(list, kNone, kNone);
  dlg.On(kAdd, [list] { AddTemplate(list); });
  dlg.On(kEdit, [list] { EditTemplate(list); });
  dlg.OnDoubleClick(kList, [list] { EditTemplate(list); });
  dlg.On(kDelete, [list] { DeleteTemplate(list); });
}

}  // namespace

void RunColorTemplatesDlg() {
  DISPLAYDLGPARAM(kDialog, COLORTEMPLATEDLG);
}

int ChooseColorTmpl(ClassNum category, int inUse) {
  return ChooseFromList(kChooseDialog, kList,
                        [&](const ui::List& list) { ListTmplsOfClass(list, category, inUse); });
}

}  // namespace vantrell
