/*
 * Lists a category's connections and adds, renames and deletes them directly in the link table, so
 * each change stands even if the list is then closed. A connection has two ends, each with a
 * LinkDef, and OtherEnd() leads from one to the other. Adding passes one LinkDef through two
 * dialogs, the first for the categories and the second for the names. Changing and deleting both
 * start with LinkToChange(), and ShowLinks() fills the list again afterwards.
 */
#include "schema/dialogs/link_dialogs.h"

#include "engine/schema/class_table.h"
#include "engine/schema/link_life.h"
#include "engine/schema/link_table.h"
#include "resources/dialogs/connections.h"
#include "resources/messages/common.h"
#include "resources/messages/schema.h"
#include "resources/strings/schema.h"
#include "schema/dialogs/shared.h"
#include "schema/editing/link_edit.h"
#include "shell/child_windows.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

namespace names = res::connection_names;
using res::connections::kConnections;
using res::connections::kShowReverse;

// An open item window would keep showing the connection's field as it was.
Objection CheckNotBusy(const LinkDef& def) {
  const bool busy = std::ranges::any_of(OpenChildren(), [&](const ChildSlot* child) {
    // Windows of other kinds do not count, even if they belong to one of the two categories.
    return IsItemKind(child->kind) &&
           (child->Category() == def.source || child->Category() == def.target);
  });
  return busy ? Refusal{kMsgLinkBusy} : Objection();
}

// Both templates are run by the same dialog functions, so they must share the control ids used
// there.
const DialogTemplate& NamesDialog(const LinkDef& def) {
  return def.source == def.target ? names::kWithItself : names::kBetweenTwo;
}

void EnableReverseName(const Dialog& dlg, bool on) {
  dlg.Enable({names::kReverseSource, names::kReverseName, names::kReverseTarget}, on);
  // Leaves no old reverse name behind for the OK handler to read.
  if (!on) dlg.Edit(names::kReverseName).SetText("");
}

// The reverse name reads from target to source, so its labels are crossed. For a connection from
// Author to Book the first row runs Author, name, Book and the second Book, reverse name, Author.
void ShowNames(const Dialog& dlg, const LinkDef& def, std::string_view reverseName) {
  using namespace names;
  for (const ControlId id : {kSource, kReverseTarget}) {
    dlg.Label(id).SetText(GetClassEntry(def.source).name);
  }
  for (const ControlId id : {kTarget, kReverseSource}) {
    dlg.Label(id).SetText(GetClassEntry(def.target).name);
  }
  dlg.Edit(kName).Set(def.name, kMaxTypedLinkName);
  dlg.Edit(kReverseName).Set(reverseName, kMaxTypedLinkName);
  dlg.Check(def.IsOneName() ? kSimple : kPaired);
  EnableReverseName(dlg, !def.IsOneName());
  dlg.Focus(kName);
}

void EndSaved(const Dialog& dlg, const std::string& name) {
  SetStatusMsg(Format(kStrLinkSaved, name));
  dlg.End(ui::kDialogAccepted);
}

void ADDLINKDEFPH2DLG(Dialog& dlg, LinkDef& def, LinkNum& added) {
  using namespace names;
  dlg.SetText(kStrNewLinkCaption);
  // A category connected with itself starts with one name, any other pair with two. Set before
  // ShowNames(), which checks the button to match.
  def.flags = def.source == def.target ? LinkDef::kOneName : 0;
  ShowNames(dlg, def, "");
  dlg.On({kSimple, kPaired}, [&] {
    def.flags = dlg.Checked(kSimple) ? LinkDef::kOneName : 0;
    EnableReverseName(dlg, !def.IsOneName());
  });
  dlg.On(kOk, [&] {
    def.name = dlg.Edit(kName).TrimmedText();
    const std::string reverseName = dlg.Edit(kReverseName).TrimmedText();
    // There is no end to pass yet; EDITLINKDEFDLG() passes the one being renamed.
    if (!Passes(CheckLinkNames(def, reverseName, kNone))) return;
    // Written to the caller's variable, so that AddLink() can select the new connection.
    added = AddLinkDef(def, reverseName);
    // The dialog stays open with the names as typed, so the user can try again.
    if (added == kNone) return ShowPimMsg(kMsgNotAdded, kStrConnectionNoun.text);
    EndSaved(dlg, def.name);
  });
}

void EDITLINKDEFDLG(Dialog& dlg, const LinkNum& end) {
  using namespace names;
  ShowNames(dlg, GetLinkDef(end), GetLinkDef(OtherEnd(end)).name);
  // An edit changes names only; whether the connection has one or two is settled when it is added.
  dlg.Enable({kSimple, kPaired}, false);
  for (const ControlId id : {kReverseSource, kReverseName, kReverseTarget}) {
    dlg.Control(id).Show(!GetLinkDef(end).IsOneName());
  }
  dlg.On(kOk, [&] {
    // A copy, so that a refused name leaves the stored connection as it was.
    LinkDef def = GetLinkDef(end);
    def.name = dlg.Edit(kName).TrimmedText();
    // The hidden end of a one-name connection keeps its made-up name.
    const std::string partnerName =
        def.IsOneName() ? GetLinkDef(OtherEnd(end)).name : dlg.Edit(kReverseName).TrimmedText();
    if (!Passes(CheckLinkNames(def, partnerName, end))) return;
    if (!RenameLinkDef(end, def.name, partnerName)) {
      return ShowPimMsg(kMsgNotChanged, kStrConnectionNoun.text);
    }
    EndSaved(dlg, def.name);
  });
}

void ADDLINKDEFDLG(Dialog& dlg, LinkDef& def) {
  using namespace res::add_connection;
  FillClassList(dlg.List(kFrom), ClassKinds::kPlain);
  FillClassList(dlg.List(kTo), ClassKinds::kPlain);
  // Only a proposal: the user may choose another source, even one that leaves the listed category
  // out of the connection.
  dlg.List(kFrom).SelectData(def.source);
  dlg.Focus(kFrom);
  dlg.On(kOk, [&] {
    def.source = dlg.List(kFrom).SelectedData();
    def.target = dlg.List(kTo).SelectedData();
    if (def.source == kNone) {
      Refuse(dlg, kFrom, kMsgSelectFrom);
    } else if (def.target == kNone) {
      Refuse(dlg, kTo, kMsgSelectTo);
    } else if (Passes(CheckLinkRoom(def.source, def.target)) && Passes(CheckNotBusy(def))) {
      dlg.End(ui::kDialogAccepted);
    }
  });
}

void ShowLinks(const Dialog& dlg, ClassNum category, LinkNum selected) {
  const ui::List list = dlg.List(kConnections);
  FillLinkDefList(list, dlg.Checked(kShowReverse) ? kListOutgoing | kListIncoming : kListOutgoing,
                  category);
  // Of a connection that arrives here, only the other end may be listed.
  SelectDataOrFirst(list, list.FindData(selected) < 0 ? OtherEnd(selected) : selected);
}

void AddLink(const Dialog& dlg, ClassNum category) {
  // Checked before the first dialog, so nobody fills in two of them for nothing.
  if (CountFreeLinks() == 0) return ShowPimMsg(kMsgTooManyLinks, kMaxLinkEnds);
  LinkDef def{.source = category};
  LinkNum added = kNone;
  // The second dialog opens only if the first was accepted, and NamesDialog() must run after it
  // because it compares the categories chosen there. Cancelling either one adds nothing.
  if (DISPLAYDLGPARAM(res::add_connection::kDialog, ADDLINKDEFDLG, def) != ui::kDialogCancelled &&
      DISPLAYDLGPARAM(NamesDialog(def), ADDLINKDEFPH2DLG, def, added) != ui::kDialogCancelled) {
    ShowLinks(dlg, category, added);
  }
}

// The selected end if it may be changed, or kNone. `warning` is for the recurring items' one.
LinkNum LinkToChange(const Dialog& dlg, const Message& warning) {
  if (!RequireSelection(dlg.List(kConnections))) return kNone;
  const LinkNum end = dlg.List(kConnections).SelectedData();
  const LinkDef& def = GetLinkDef(end);
  if (!Passes(CheckNotBusy(def))) return kNone;
  // Informs only; the change goes on after the box is closed.
  if (IsRelatedDateLink(def)) ShowPimMsg(warning, GetClassEntry(def.source).name);
  return end;
}

void EditLink(const Dialog& dlg, ClassNum category) {
  const LinkNum end = LinkToChange(dlg, kMsgRenamingRelatedDate);
  if (end != kNone &&
      DISPLAYDLGPARAM(NamesDialog(GetLinkDef(end)), EDITLINKDEFDLG, end) != ui::kDialogCancelled) {
    ShowLinks(dlg, category, end);
  }
}

void DeleteLink(const Dialog& dlg, ClassNum category) {
  const LinkNum end = LinkToChange(dlg, kMsgDeletingRelatedDate);
  if (end == kNone || !AskYesNo(kAskDeleteNamed, kStrConnectionNoun.text, GetLinkPairText(end))) {
    return;
  }
  // Copied while the end still exists, for the message after the deletion.
  const std::string name = GetLinkDef(end).name;
  if (DeleteLinkDef(end)) {
    SetStatusMsg(Format(kStrLinkDeleted, name));
  } else {
    ShowPimMsg(kMsgNotDeleted, kStrConnectionNoun.text);
  }
  // Runs after a failed deletion too, so the list shows what the table holds.
  ShowLinks(dlg, category, kNone);
}

void DEFINELINKDLG(Dialog& dlg, const ClassNum& category) {
  using namespace res::connections;
  ShowLinks(dlg, category, kNone);
  dlg.On(kAdd, [&] { AddLink(dlg, category); });
  dlg.On(kEdit, [&] { EditLink(dlg, category); });
  dlg.OnDoubleClick(kConnections, [&] { EditLink(dlg, category); });
  dlg.On(kDelete, [&] { DeleteLink(dlg, category); });
  dlg.On(kShowReverse, [&] { ShowLinks(dlg, category, kNone); });
}

}  // namespace

void OpenConnectionsDlg(ClassNum category) {
  DISPLAYDLGPARAM(res::connections::kDialog, DEFINELINKDLG, category);
}

}  // namespace vantrell
