/*
 * Runs the dialogs that manage a category's detail forms. DetailFormsCmd opens the list dialog.
 * Add, Copy and Edit go from there through BeginFormDef, which fills a FormDef, to EDITFORMDLG,
 * which changes it in memory until SaveFormDef writes it. Add and Copy take their slot before the
 * dialog opens, so ending without a save has to delete that slot again. While the form dialog is
 * open, its two field lists decide what is shown, and the form body catches up when RelayoutDef
 * runs.
 */
#include "detail/form/form_dialogs.h"

#include "detail/form/arrange_dlg.h"
#include "detail/hooks.h"
#include "detail/item_windows.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/settings/font_table.h"
#include "resources/dialogs/detail_forms.h"
#include "resources/messages/common.h"
#include "resources/messages/schema.h"
#include "resources/strings/forms.h"
#include "schema/form_lists.h"
#include "schema/forms/auto_layout.h"
#include "schema/forms/form_file.h"
#include "shell/child_windows.h"
#include "shell/dialogs.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

enum class FormMode { kAdd, kEdit, kCopy };

// One definition in the form dialog: the slot it goes to and what it holds so far.
struct FormDef {
  ClassNum category = kNone;
  // For Edit the form's own slot; for Add and Copy a newly allocated one, to be deleted if nothing
  // is saved into it.
  FormNum slot = kNone;
  FormMode mode = FormMode::kAdd;
  DetailForm form;
  bool arranged = false;  // Fields have been placed in the arrangement editor.

  const FldTable& Fields() const { return GetClassFlds(category); }
};

std::string Caption(const DialogTemplate& layout, ClassNum category) {
  return std::string(layout.caption) + GetClassEntry(category).name;
}

// Options: how long texts print, and the filter that selects the form.
void SETFORMOPTDLG(Dialog& dlg, const ClassNum& category, LytHdr& header) {
  using namespace res::form_options;
  // The handlers need the working filter after this function has returned, so it is made in the
  // dialog; header.filter gets it only on OK.
  QualRec& filter = dlg.Make<QualRec>(header.filter);
  filter.category = category;
  dlg.CheckIndex({kTruncate, kExpand}, header.Has(kFormExpandsInPrint) ? 1 : 0);
  dlg.On(kFilter, [&] { detailHooks.editQualifier(filter); });
  dlg.On(kOk, [&] {
    const bool expands = dlg.Checked(kExpand);
    header.flags =
        expands ? header.flags | kFormExpandsInPrint : header.flags & ~kFormExpandsInPrint;
    header.filter = filter;
    dlg.End(ui::kDialogAccepted);
  });
}

void FillFldLists(const Dialog& dlg, const FormDef& def) {
  using namespace res::form_def;
  const FldTable& fields = def.Fields();
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    const FldDesc& desc = fields[field];
    // Radio buttons are never listed; the other entries carry their field number, by which
    // SyncShownFromLists finds them again.
    if (!desc.InUse() || desc.Is(FldType::kRadioButton)) continue;
    const ControlId list = def.form.body[field].shown ? kShown : kHidden;
    dlg.List(list).Add(GetFldDispName(def.category, field), field);
  }
  dlg.List(kShown).Select(0);
  dlg.List(kHidden).Select(0);
}

// Moves the selected field from one list to the other; false when nothing is selected.
bool MoveSelectedFld(const Dialog& dlg, ControlId from, ControlId to) {
  const ui::List list = dlg.List(from);
  if (!RequireSelection(list)) return false;
  // Asked before the move, so that the focus passes on only from a list that had it and is now
  // empty.
  const bool hadFocus = list.HasFocus();
  MoveListEntry(list, list.Selected(), dlg.List(to));
  if (list.Count() == 0 && hadFocus) dlg.Focus(to);
  return true;
}

void RemoveFld(const Dialog& dlg, const FormDef& def) {
  using namespace res::form_def;
  const ui::List shown = dlg.List(kShown);
  if (!RequireSelection(shown)) return;
  if (MustBeShown(def.Fields()[shown.SelectedData()])) return ShowPimMsg(kMsgFldMustStayOnForm);
  MoveSelectedFld(dlg, kShown, kHidden);
}

void AddFld(const Dialog& dlg, FormDef& def) {
  using namespace res::form_def;
  // Read before the move, which takes the entry out of the hidden list; the number goes unused
  // when nothing was selected.
  const FldNum field = dlg.List(kHidden).SelectedData();
  if (!MoveSelectedFld(dlg, kHidden, kShown)) return;
  AddFldToForm(def.Fields(), def.form, field, GetDefaultFontIdx(), screenFormMetrics);
}

// Shows exactly the fields of Fields In Form.
void SyncShownFromLists(const Dialog& dlg, FormDef& def) {
  using namespace res::form_def;
  const FldTable& fields = def.Fields();
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    // Radio buttons are in neither list, so the test below would take them for shown.
    if (fields[field].Is(FldType::kRadioButton)) continue;
    const bool hidden = dlg.List(kHidden).FindData(field) >= 0;
    const bool shown = fields[field].InUse() && !hidden;
    if (shown != def.form.body[field].shown) SetFldShown(fields, def.form.body, field, shown);
  }
}

// A new form is laid out in one column until it is arranged.
void RelayoutDef(const Dialog& dlg, FormDef& def) {
  // The lists come first, since both layout steps below work on the body that this brings up to
  // date.
  SyncShownFromLists(dlg, def);
  if (def.mode == FormMode::kAdd && !def.arranged) {
    AutoLayoutForm(def.Fields(), def.form.body, screenFormMetrics);
  }
  RelayoutForm(def.Fields(), def.form, screenFormMetrics);
}

void SaveFormDef(const Dialog& dlg, FormDef& def) {
  using namespace res::form_def;
  const std::string name = dlg.Edit(kName).TrimmedText();
  if (name.empty()) {
    ShowPimMsg(kMsgNameTheForm);
    return dlg.Focus(kName);
  }
  const FormNum namesake = FindFormByName(def.category, name);
  // Finding the form itself is no clash: editing slot 3 without renaming it finds 3 and passes,
  // while a copy going to slot 5 under the same name finds 3 and is refused.
  if (namesake != kNone && namesake != def.slot) {
    ShowPimMsg(kMsgFormNameTaken);
    return dlg.Focus(kName);
  }
  LytHdr& header = def.form.header;
  header.name = name.substr(0, kMaxFormName);
  header.description = dlg.Edit(kDescription).TrimmedText().substr(0, kMaxFormDescription);
  RelayoutDef(dlg, def);
  // A failed write leaves the dialog open with its entries, so OK can be tried again.
  if (!WriteForm(def.category, def.slot, def.form)) return ShowPimMsg(kMsgFormsUnavailable);
  dlg.End(ui::kDialogAccepted);
}

void EDITFORMDLG(Dialog& dlg, FormDef& def) {
  using namespace res::form_def;
  const String* caption = def.mode == FormMode::kEdit   ? &kStrEditFormCaption
                          : def.mode == FormMode::kCopy ? &kStrCopyFormCaption
                                                        : nullptr;
  dlg.SetText(caption ? caption->str() + GetClassEntry(def.category).name
                      : Caption(kDialog, def.category));
  dlg.Edit(kName).Set(def.form.header.name, kMaxFormName);
  dlg.Edit(kDescription).Set(def.form.header.description, kMaxFormDescription);
  FillFldLists(dlg, def);
  dlg.Focus(kName);

  const auto remove = [&] { RemoveFld(dlg, def); };
  const auto add = [&] { AddFld(dlg, def); };
  dlg.On(kRemove, remove);
  dlg.OnDoubleClick(kShown, remove);
  dlg.On(kAdd, add);
  dlg.OnDoubleClick(kHidden, add);
  dlg.On(kArrange, [&] {
    // The editor has to start from the fields now in the lists, not from those the form had when
    // the dialog opened.
    RelayoutDef(dlg, def);
    // Once this is set, RelayoutDef no longer runs the automatic layout, which would undo the
    // user's placement.
    if (RunArrangeDlg(def.category, def.form)) def.arranged = true;
  });
  dlg.On(kOptions, [&] {
    // OK there changes only the header in def, so cancelling the form dialog drops the options
    // too.
    DISPLAYDLGPARAM(res::form_options::kDialog, SETFORMOPTDLG, def.category, def.form.header);
  });
  dlg.On(kOk, [&] { SaveFormDef(dlg, def); });
}

void SETDEFFORMDLG(Dialog& dlg, const ClassNum& category, FormHeaders& headers) {
  using namespace res::default_forms;
  FillFormCombo(dlg.Combo(kAddItem), headers, kFormAddDefault);
  FillFormCombo(dlg.Combo(kItemDetail), headers, kFormDetailDefault);
  dlg.On(kOk, [&, category] {
    // The flags are changed in a copy, so a failed write leaves the caller's headers as they were.
    FormHeaders chosen = headers;
    const FormNum add = dlg.Combo(kAddItem).SelectedData();
    const FormNum detail = dlg.Combo(kItemDetail).SelectedData();
    for (FormNum form = 0; form < kMaxForms; ++form) {
      LytHdr& header = chosen[form];
      if (!header.InUse()) continue;
      // Both flags are cleared on each form in use and set again on the chosen ones, so an old
      // default does not linger. With form 2 chosen in both boxes, form 2 carries both flags.
      header.flags &= ~(kFormAddDefault | kFormDetailDefault);
      if (form == add) header.flags |= kFormAddDefault;
      if (form == detail) header.flags |= kFormDetailDefault;
    }
    if (!WriteFormHeaders(category, chosen)) return ShowPimMsg(kMsgFormsUnavailable);
    headers = chosen;
    dlg.End(ui::kDialogAccepted);
  });
}

// What Add, Copy and Edit start from; nothing after a message.
std::optional<FormDef> BeginFormDef(ClassNum category, FormMode mode, FormNum selected) {
  FormDef def{.category = category, .slot = selected, .mode = mode};
  if (mode != FormMode::kEdit) {
    // This can fail in two ways: no value when the forms are unavailable, kNone when there is no
    // free slot.
    const std::optional<FormNum> slot = AllocFormSlot(category);
    if (!slot) {
      ShowPimMsg(kMsgFormsUnavailable);
      return std::nullopt;
    }
    if (*slot == kNone) {
      ShowPimMsg(kMsgTooManyForms, kMaxForms);
      return std::nullopt;
    }
    def.slot = *slot;
  }
  std::optional<DetailForm> form;
  if (mode == FormMode::kAdd) {
    form = InitFormLayout(category, def.Fields(), GetDefaultFontIdx(), screenFormMetrics);
  } else {
    // Copy reads the selected form, though def.slot already names the new slot.
    form = ReadForm(category, selected);
  }
  if (!form) {
    ShowPimMsg(kMsgFormsUnavailable);
    // The slot was allocated above and would otherwise stay taken without a form to go in it.
    if (mode != FormMode::kEdit) DeleteForm(category, def.slot);
    return std::nullopt;
  }
  def.form = *form;
  if (mode == FormMode::kCopy) {
    LytHdr& header = def.form.header;
    // A copy must not become a second default. It also starts nameless, and SaveFormDef refuses it
    // until a name is typed.
    header.flags &= ~(kFormAddDefault | kFormDetailDefault);
    header.name.clear();
    header.description.clear();
  }
  return def;
}

struct FormList {
  ClassNum category = kNone;
  FormHeaders headers;
};

void ShowDescription(const Dialog& dlg, const FormList& forms) {
  using namespace res::detail_forms;
  const FormNum form = dlg.List(kForms).SelectedData();
  // The headers are indexed only when a row is selected, as there is no form number to go by
  // otherwise.
  const bool known = dlg.List(kForms).Selected() >= 0;
  dlg.Label(kDescription).SetText(known ? forms.headers[form].description : "");
}

// False after a message, when the dialog is to close.
bool LoadFormList(const Dialog& dlg, FormList& forms) {
  using namespace res::detail_forms;
  const std::optional<FormHeaders> headers = ReadFormHeaders(forms.category);
  if (!headers) {
    ShowPimMsg(kMsgFormsUnavailable);
    dlg.End(ui::kDialogCancelled);
    return false;
  }
  forms.headers = *headers;
  const ui::List list = dlg.List(kForms);
  list.Clear();
  for (FormNum form = 0; form < kMaxForms; ++form) {
    // Rows and form numbers differ once there are gaps, so each row carries its number: with only
    // forms 0 and 3 defined, row 1 carries 3.
    if (forms.headers[form].IsDefined()) list.Add(forms.headers[form].name, form);
  }
  list.Select(0);
  ShowDescription(dlg, forms);
  return true;
}

void DefineForm(const Dialog& dlg, FormList& forms, FormMode mode) {
  using namespace res::detail_forms;
  const ui::List list = dlg.List(kForms);
  if (mode != FormMode::kAdd && !RequireSelection(list)) return;
  const FormNum selected = mode == FormMode::kAdd ? kNone : list.SelectedData();
  std::optional<FormDef> def = BeginFormDef(forms.category, mode, selected);
  if (!def) return void(LoadFormList(dlg, forms));
  const bool saved =
      DISPLAYDLGPARAM(res::form_def::kDialog, EDITFORMDLG, *def) != ui::kDialogCancelled;
  // Gives back the slot that BeginFormDef allocated. After a cancelled Edit the slot still holds
  // the user's form and must stay.
  if (!saved && mode != FormMode::kEdit) DeleteForm(forms.category, def->slot);
  LoadFormList(dlg, forms);
}

void DeleteSelectedForm(const Dialog& dlg, FormList& forms) {
  using namespace res::detail_forms;
  const ui::List list = dlg.List(kForms);
  if (!RequireSelection(list)) return;
  if (list.Count() < 2) return ShowPimMsg(kMsgLastForm);
  if (!AskYesNoDefNo(kAskDeleteForm, list.SelectedText())) return;
  if (!DeleteForm(forms.category, list.SelectedData())) ShowPimMsg(kMsgFormsUnavailable);
  LoadFormList(dlg, forms);
}

void CUSTOMFORMDLG(Dialog& dlg, const ClassNum& category) {
  using namespace res::detail_forms;
  FormList& forms = dlg.Make<FormList>(category);
  dlg.SetText(Caption(kDialog, category));
  // On failure LoadFormList has already ended the dialog, so no handlers are set.
  if (!LoadFormList(dlg, forms)) return;
  dlg.Focus(kForms);

  const auto edit = [&] { DefineForm(dlg, forms, FormMode::kEdit); };
  dlg.On(kForms, [&] { ShowDescription(dlg, forms); });
  dlg.OnDoubleClick(kForms, edit);
  dlg.On(kAdd, [&] { DefineForm(dlg, forms, FormMode::kAdd); });
  dlg.On(kCopy, [&] { DefineForm(dlg, forms, FormMode::kCopy); });
  dlg.On(kEdit, edit);
  dlg.On(kDelete, [&] { DeleteSelectedForm(dlg, forms); });
  dlg.On(kSetDefaults, [&] {
    if (DISPLAYDLGPARAM(res::default_forms::kDialog, SETDEFFORMDLG, forms.category,
                        forms.headers) != ui::kDialogCancelled) {
      LoadFormList(dlg, forms);
    }
  });
}

}  // namespace

void DetailFormsCmd() {
  const ChildSlot* child = ActiveChild();
  const ClassNum category = child != nullptr ? child->Category() : kNone;
  // The order matters: item windows are asked to close only once there is an existing category,
  // and the command stops if they do not all close.
  if (category == kNone || !ClassExists(category) || !CloseAllObjWnds()) return;
  if (IsMergedClass(category)) return;
  DISPLAYDLGPARAM(res::detail_forms::kDialog, CUSTOMFORMDLG, category);
}

}  // namespace vantrell
