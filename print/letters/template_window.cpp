/*
 * Runs the child window in which a text template is written. OpenLtrTmplWnd loads the text and
 * hands the state to the new child, whose messages then arrive at ADDTEXTLETTERTMPLTDLG; building
 * it creates the controls and ties them to the state. Edits set a modified flag that decides
 * whether OK has to save and whether closing has to ask. The store can change while the window is
 * open, so the state is compared with the stored record before it is relied on.
 */
#include "print/letters/template_window.h"

#include <utility>

#include "detail/edit_files.h"
#include "detail/spelling/spell_dialogs.h"
#include "platform/ui/application.h"
#include "print/letters/store/letter_files.h"
#include "print/letters/template_fields.h"
#include "resources/commands.h"
#include "resources/dialogs/letters.h"
#include "resources/messages/common.h"
#include "resources/messages/item_window.h"
#include "resources/messages/letters.h"
#include "resources/messages/shell.h"
#include "resources/messages/templates.h"
#include "resources/strings/item_window.h"
#include "resources/strings/letters.h"
#include "schema/field_codes.h"
#include "shell/child_windows.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::letter_template;

// The state of one window, owned by its child slot. A `stored.slot` of kNone means the template
// has not been saved yet.
struct LtrTmplWnd {
  StoredLtrTmpl stored;  // With `text`, as last loaded or saved.
  std::string text;
  Dialog dlg;
  bool modified = false;
  bool full = false;
  bool wasActive = false;

  // Meanwhile it may have been deleted, and its slot given to another.
  bool IsStored() const { return GetLtrTmpl(stored.slot) == stored.tmpl; }
};

// The flag, the caption of OK and the visibility of Cancel change together, so `modified` should
// not be set directly.
void SetModified(LtrTmplWnd& wnd, bool modified) {
  wnd.modified = modified;
  wnd.dlg.Button(kOk).SetText(modified ? kStrTemplateChanged : kStrTemplateUnchanged);
  wnd.dlg.Button(kCancel).Show(modified);
}

void OnTextChanged(LtrTmplWnd& wnd) {
  SetModified(wnd, true);
  const bool full = wnd.dlg.Edit(kText).Text().size() >= kMaxEditedLtrText;
  // Only the step from not full to full gives the message, so typing on at the limit does not
  // repeat it; deleting some text arms it again. It is posted so that the message box does not
  // open inside the edit control's own notification.
  if (full && !wnd.full) {
    ui::Post(wnd.dlg, [] { ShowPimMsg(kMsgTemplateTextFull, kMaxEditedLtrText + 1); });
  }
  wnd.full = full;
}

// Works on a copy of the record, so a refused or failed save leaves `stored` and `text` as they
// were and the window still modified.
bool Save(LtrTmplWnd& wnd) {
  LtrTmpl tmpl = wnd.stored.tmpl;
  if (!GetLtrTmplFields(wnd.dlg, tmpl)) return false;
  const std::string text = wnd.dlg.Edit(kText).Text();
  if (text.empty()) return Refuse(wnd.dlg, kText, kMsgEnterTemplateText);

  // A file from elsewhere may hold more than the window can show, so it is not written needlessly.
  const auto newText = text == wnd.text ? std::nullopt : std::optional<std::string_view>(text);
  // If the template was deleted meanwhile, or its slot now holds another, the text is added as a
  // new template and nobody else's record is overwritten.
  const bool rewrites = wnd.IsStored();
  const LtrSaveResult saved = rewrites ? RewriteLtrTmpl(wnd.stored.slot, tmpl, newText)
                                       : AddTextLtrTmpl(tmpl.name, tmpl.category, text);
  if (!CheckLtrSave(wnd.dlg, saved, rewrites ? kMsgTemplateNotChanged : kMsgCannotSaveLtrTmpl)) {
    return false;
  }
  // Read back from the store because an added template got its file name there. Without it the
  // next IsStored would find a difference and the template would be added twice.
  wnd.stored = {saved.slot, GetLtrTmpl(saved.slot).value_or(tmpl)};
  wnd.text = text;
  SetModified(wnd, false);
  return true;
}

bool MayClose(const ChildSlot& child, LtrTmplWnd& wnd) {
  if (!wnd.modified) return true;
  const std::string name = wnd.dlg.Edit(kName).TrimmedText();
  const std::string caption = child.frame.Text();
  const Answer answer =
      AskQuestion(Format(kAskSaveItemChanges.text, name.empty() ? kStrUntitled.str() : name),
                  kAskSaveItemChanges.helpContext, {.canCancel = true, .caption = caption});
  // No closes without saving, Yes only if the save succeeds, and Cancel stays. The child may have
  // been closed while the question was up; that is tested before Save, which would use its
  // controls.
  return answer == Answer::kNo || !child.IsOpen() || (answer == Answer::kYes && Save(wnd));
}

// Returns whether the key was used up. Only plain Escape and Tab in the text are: Escape asks to
// close, and Tab puts in eight spaces instead of moving the focus. With Shift or another modifier
// they keep their usual meaning.
bool NEWLETTERBOXWNDPROC(ChildSlot& child, const ui::Edit& text, const ui::KeyDown& key) {
  if (key.modifiers != 0 || !text.HasFocus()) return false;
  if (key.key == ui::Key::kEscape) {
    RequestCloseChild(child);
    return true;
  }
  if (key.key != ui::Key::kTab) return false;
  text.ReplaceSelection(kLtrTab);
  return true;
}

// The handlers hold `child` and `wnd` by reference, so both must outlive the dialog. `wnd` does so
// as the data of its child.
void Build(ChildSlot& child, LtrTmplWnd& wnd) {
  const Dialog& dlg = wnd.dlg = Dialog::CreateInside(child.client, kWindow);
  const ui::Edit text = dlg.Edit(kText);
  const bool isNew = wnd.stored.slot == kNone;
  ShowLtrTmplFields(dlg, wnd.stored.tmpl);
  dlg.Label(kFileName).Show(!isNew);
  text.Set(wnd.text, kMaxEditedLtrText);
  text.Select({});
  dlg.Focus(isNew ? ControlId{kName} : kOk);

  // Connected after the fields have been filled, so that the filling does not count as a change by
  // the user.
  dlg.On({kName, kCategory}, [&] { SetModified(wnd, true); });
  dlg.On(kText, [&] { OnTextChanged(wnd); });
  dlg.On(kField, [&dlg, text] { InsertFieldCode(text, dlg.Combo(kCategory).SelectedData()); });
  dlg.On(kSpell, [&wnd, text] {
    if (SpellCheckEditCtl(text)) SetModified(wnd, true);
  });
  dlg.On(kOk, [&] {
    // OK on an unchanged template just closes. After a failed save the window stays, with the text
    // still in it.
    if (!wnd.modified || Save(wnd)) CloseChildWnd(child);
  });
  dlg.On(kCancel, [&] { RequestCloseChild(child); });
  dlg.OnKeyInside(
      [&child, text](const ui::KeyDown& key) { return NEWLETTERBOXWNDPROC(child, text, key); });
}

// The first activation follows the building, and a click into the text has its own way.
void Activate(LtrTmplWnd& wnd) {
  // The exchange gives the old value and sets the flag in one go: the first activation sees false
  // and leaves the focus that Build chose, later ones see true.
  const bool isReturn = std::exchange(wnd.wasActive, true);
  if (isReturn && !wnd.dlg.Edit(kText).HasFocus()) wnd.dlg.Edit(kName).SetFocus();
}

// The classes have changed, so the list is made anew around the current choice; if that class is
// gone, the first is selected.
void RefillCategories(const LtrTmplWnd& wnd) {
  FillLtrTmplCategories(wnd.dlg, wnd.dlg.Combo(kCategory).SelectedData());
}

// The focus may be in another window, and an edit command must not reach that one; an empty Edit
// is given instead.
ui::Edit FocusedEditOf(const LtrTmplWnd& wnd) {
  const ui::Edit edit = ui::FocusedEdit();
  return wnd.dlg.Contains(edit) ? edit : ui::Edit();
}

bool RunCommand(const LtrTmplWnd& wnd, CommandId id) {
  if (id != kCmdTagWindow) return RunCmdOnEdit(FocusedEditOf(wnd), id);
  ShowPimMsg(kMsgKindNotTagged, kStrLetter.text);
  return true;
}

ChildSlot* FindLtrTmplWnd(int slot) {
  for (ChildSlot* child : OpenChildren()) {
    if (child->kind != ChildKind::kLetterTemplate) continue;
    const LtrTmplWnd& wnd = child->Data<LtrTmplWnd>();
    // The slot alone is not enough: a window whose template was deleted can still hold a number
    // that now belongs to another template.
    if (wnd.stored.slot == slot && wnd.IsStored()) return child;
  }
  return nullptr;
}

}  // namespace

void OpenLtrTmplWnd(const StoredLtrTmpl& stored) {
  if (ChildSlot* open = FindLtrTmplWnd(stored.slot)) return ActivateChildWnd(*open);
  const auto wnd = std::make_shared<LtrTmplWnd>(LtrTmplWnd{stored});
  const bool isNew = stored.slot == kNone;
  // The text is read before any window exists, so a file that cannot be read gives a message and
  // no empty window that might be saved over it.
  if (!isNew) {
    const Path path = LtrTmplPath(stored.tmpl.fileName);
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return ShowPimMsg(kMsgCannotReadFile, os::PathText(path));
    wnd->text = *text;
  }
  DISPLAYCHILDWINDOW({.kind = ChildKind::kLetterTemplate,
                      .mode = isNew ? ItemMode::kAdd : ItemMode::kEdit,
                      .data = wnd});
}

// Maps each message of the child window to a function above. A class change and a changed class
// definition are treated alike, as both can alter the category list.
bool ADDTEXTLETTERTMPLTDLG(ChildSlot& child, const ChildMsg& message) {
  LtrTmplWnd& wnd = child.Data<LtrTmplWnd>();
  return Match(
      message, [&](const PIM_BUILDCHILD&) { Build(child, wnd); },
      [&](const PIM_ACTIVATE& change) {
        if (change.active) Activate(wnd);
        // Losing the activation is reported as not handled.
        return change.active;
      },
      [&](const ui::MouseDown&) { wnd.dlg.Edit(kText).SetFocus(); },
      [&](const PIM_COMMAND& command) { return RunCommand(wnd, command.id); },
      [&](const PIM_QUERYSTATE& query) { QueryEditCmds(FocusedEditOf(wnd), query.state); },
      [&](const PIM_QUERYCLOSE& query) { query.refused = !MayClose(child, wnd); },
      [&](const PIM_CLASSCHANGED&) { RefillCategories(wnd); },
      [&](const PIM_CLASSDEFCHANGED&) { RefillCategories(wnd); });
}

}  // namespace vantrell
