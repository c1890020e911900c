#include "converter/window/select_dir_dialog.h"

#include "converter/window/boxes.h"
#include "engine/settings/network_lock.h"
#include "platform/os/format.h"
#include "platform/ui/dialog_procedure.h"
#include "resources/converter/dialogs.h"

namespace vantrell::converter {
namespace {

using namespace res::select_new_dir;

constexpr int kMaxTypedName = 80;

struct DirChoice {
  Path source;
  Path current;  // It need not exist yet.
  std::optional<NewDataDir> made;
  std::optional<LockTaking> lock;  // Of the directory named last, once it exists.
};

void ListSubdirs(const ui::Dialog& dlg, const Path& dir) {
  const ui::List list = dlg.List(kSubdirs);
  list.Clear();
  if (dir.has_relative_path()) list.AddPath("..");
  for (const os::DirEntry& entry : os::ListDirectory(dir).value_or(std::vector<os::DirEntry>())) {
    if (!entry.name.starts_with('.') && os::IsDirectory(dir / entry.name)) list.AddPath(entry.name);
  }
}

void ChangeDir(const ui::Dialog& dlg, DirChoice& choice, const Path& dir) {
  choice.current = dir;
  dlg.Label(kCurrentDir).SetPath(dir);
  dlg.Edit(kName).SetPath({});
  ListSubdirs(dlg, dir);
  dlg.Focus(kName);
}

Path NamedDir(const ui::Dialog& dlg, const DirChoice& choice) {
  return os::AbsolutePath(choice.current / dlg.Edit(kName).PathValue());
}

void Refuse(const ui::Dialog& dlg, std::string_view why) {
  ShowConvMsg(why);
  dlg.Focus(kName);
}

void Select(const ui::Dialog& dlg, DirChoice& choice) {
  const Path dir = NamedDir(dlg, choice);
  if (os::Exists(dir) && !os::IsDirectory(dir)) return Refuse(dlg, kStrInvalidPath);
  ChangeDir(dlg, choice, dir);
}

// Nothing when the directory is held, or does not exist yet; else why it cannot be. A program, of
// this account or another, may have it open as its database: the conversion would empty it and
// write under that program's hands. The lock is Vantrell's own, so that it keeps every program
// out of the directory until the conversion has ended.
std::optional<std::string> HoldDir(const Path& dir, DirChoice& choice) {
  choice.lock.reset();
  if (!os::Exists(dir)) return std::nullopt;
  if (HasLiveLock(dir)) return Format(kStrNewDirInUse, os::PathText(dir));
  switch (TakeLock(dir)) {
    case LockOutcome::kTaken: choice.lock.emplace(dir); return std::nullopt;
    case LockOutcome::kInUse: return Format(kStrNewDirInUse, os::PathText(dir));
    case LockOutcome::kNotLockable: return Format(kStrNewDirNotLockable, os::PathText(dir));
  }
  return std::nullopt;
}

void Accept(const ui::Dialog& dlg, DirChoice& choice) {
  const Path dir = NamedDir(dlg, choice);
  const std::string text = os::PathText(dir);
  if (const auto fault = FindNewDirFault(dir, choice.source)) return Refuse(dlg, *fault);
  if (const auto refusal = HoldDir(dir, choice)) return Refuse(dlg, *refusal);
  if (!IsDirEmpty(dir) &&
      !AskConv(Format(kStrAskEmptyNewDir, text), kStrOkButton, kStrCancelButton)) {
    return dlg.Focus(kName);
  }
  if (DeleteDirContents(dir, KeepLog::kNo)) choice.made = CreateNewDirPath(dir);
  if (!choice.made) return Refuse(dlg, Format(kStrNewDirNotCreated, text));
  if (!choice.lock) {
    const std::optional<std::string> refusal = HoldDir(dir, choice);
    if (!choice.lock) {
      RemoveNewDirPath(*choice.made);
      choice.made.reset();
      return Refuse(dlg, refusal.value_or(Format(kStrNewDirNotCreated, text)));
    }
  }
  dlg.End(ui::kDialogAccepted);
}

void SELECTDIRDLG(const ui::Dialog& dlg, DirChoice& choice) {
  dlg.Edit(kName).SetLimit(kMaxTypedName);
  ChangeDir(dlg, choice, choice.current);
  const auto takeSelection = [&dlg] {
    dlg.Edit(kName).SetPath(dlg.List(kSubdirs).PathAt(dlg.List(kSubdirs).Selected()));
  };
  dlg.On(kSubdirs, takeSelection);
  dlg.OnDoubleClick(kSubdirs, [&, takeSelection] {
    takeSelection();
    Select(dlg, choice);
  });
  dlg.On(kSelect, [&] { Select(dlg, choice); });
  dlg.On(kOk, [&] { Accept(dlg, choice); });
}

}  // namespace

std::optional<NewDataDir> ChooseNewDataDir(const Path& source, std::optional<LockTaking>& lock) {
  DirChoice choice{source, os::AbsolutePath(".")};
  ui::Dialog dlg = ui::Dialog::Create(kDialog);
  ui::CallDlgProcedure(SELECTDIRDLG, dlg, choice);
  if (dlg.Run() != ui::kDialogAccepted) return std::nullopt;
  lock = std::move(choice.lock);
  return choice.made;
}

}  // namespace vantrell::converter
