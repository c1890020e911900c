/*
 * Lets the user pick a file or a directory in a modal dialog and hands the choice back through the
 * caller's request. RunFileDlg picks the dialog, whose procedure sets up a Chooser through
 * BeginChooser; GoTo then refills the lists whenever the directory changes. OK acts on the name
 * line, which TypedPath turns into a full path. Finish stores the choice and closes the dialog.
 * The folder of the last chosen file is shared between dialogs, one for each use.
 */
#include "shell/choosers.h"

#include <map>

#include "platform/os/program_state.h"
#include "platform/os/text.h"
#include "resources/dialogs/choosers.h"
#include "resources/messages/common.h"
#include "resources/messages/item_window.h"
#include "resources/pictures/shell.h"
#include "resources/strings/choosers.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::chooser;

// The request is the caller's own object and has to outlive the dialog. Only GoTo sets the
// directory, which keeps it in step with the lists.
struct Chooser {
  Dialog dlg;
  FileDlgReq& request;
  Path directory;
};

// Where the last file of each use was chosen in this run.
std::map<ChooserUse, Path> lastFolders;
const StateReset reset([] { lastFolders.clear(); });

// Tries the given path, its parent, the last folder for this use and then the working directory.
// For a file /data/a.txt the first test fails and /data is taken. A remembered folder may be gone
// by now, so it is tested again.
Path StartDirectory(const FileDlgReq& request) {
  const Path& given = request.path;
  for (const Path& candidate : {given, given.parent_path()}) {
    if (os::IsDirectory(candidate)) return os::AbsolutePath(candidate);
  }
  const auto last = lastFolders.find(request.use);
  if (request.wantsFile && last != lastFolders.end() && os::IsDirectory(last->second)) {
    return last->second;
  }
  return os::AbsolutePath(".");
}

bool IsListed(const FileDlgReq& request, const Path& file) {
  if (request.onlyPrograms) return os::IsExecutable(file);
  return os::IsRegularFile(file) && (request.filter == kStrAllFiles.text ||
                                     os::MatchesPattern(file.filename().native(), request.filter));
}

void GoTo(Chooser& chooser, const Path& directory) {
  chooser.directory = directory;
  const ui::List files = chooser.dlg.List(kFiles);
  const ui::List directories = chooser.dlg.List(kDirectories);
  const auto addDirectory = [&](const Path& name) {
    directories.SetEntryIcon(directories.AddPath(name), kIconFolder);
  };
  files.Clear();
  directories.Clear();
  // The root has no relative part, so it gets no entry for a parent.
  if (directory.has_relative_path()) addDirectory("..");

  // A directory that cannot be listed shows as empty, without a message.
  auto entries = os::ListDirectory(directory).value_or(std::vector<os::DirEntry>());
  std::ranges::stable_sort(entries,
                           [](auto& a, auto& b) { return CollateNoCase(a.name, b.name) < 0; });
  for (const os::DirEntry& entry : entries) {
    if (entry.name.starts_with('.')) continue;
    if (os::IsDirectory(directory / entry.name)) {
      addDirectory(entry.name);
    } else if (files && IsListed(chooser.request, directory / entry.name)) {
      files.AddPath(entry.name);
    }
  }
  chooser.dlg.Edit(kPlace).SetPath(directory);
  // This overwrites the name line, so a suggested name has to be set after GoTo. Without a file
  // list the line is left empty.
  chooser.dlg.Edit(kName).SetPath(files ? chooser.request.filter : "");
  chooser.dlg.Control(kOk).Enable();
}

// A relative name counts from the directory on show; an absolute one replaces it. The home
// directory is joined as text, because a path join with /notes would drop what stands before it:
// with the home /home/u, ~/notes gives /home/u/notes. A name such as ~draft is left as it is.
Path TypedPath(const Chooser& chooser) {
  const Path typed = chooser.dlg.Edit(kName).PathValue();
  const bool fromHome = typed == "~" || typed.native().starts_with("~/");
  return os::AbsolutePath(fromHome ? Path(os::HomeDir().native() + typed.native().substr(1))
                                   : chooser.directory / typed);
}

// The request is filled in before accepts sees it, and keeps those values when the answer is false
// and the dialog stays open. The folder is remembered only once the choice stands.
void Finish(Chooser& chooser, const Path& choice) {
  FileDlgReq& request = chooser.request;
  request.path = choice;
  request.fileName = choice.filename();
  for (int n = 0; FileDlgReq::Extra & extra : request.extras) {
    extra.checked = chooser.dlg.Checked(kExtraCheck + n++);
  }
  if (request.accepts && !request.accepts(request)) return;
  if (request.wantsFile) lastFolders[request.use] = choice.parent_path();
  chooser.dlg.End(ui::kDialogAccepted);
}

void AcceptFile(Chooser& chooser) {
  FileDlgReq& request = chooser.request;
  Path path = TypedPath(chooser);
  const bool isPattern =
      path.filename().native().find('*') != std::string::npos && !os::Exists(path);
  if (isPattern && os::IsDirectory(path.parent_path())) {
    request.filter = path.filename();
    path = path.parent_path();
  }
  if (os::IsDirectory(path)) {
    GoTo(chooser, path);
    return chooser.dlg.Focus(kName);
  }

  const std::string extension = Path(request.filter).extension();
  // With the filter *.txt, report becomes report.txt, unless something called report exists. The
  // filter *.* yields the extension .*, a wildcard, which is not added.
  const bool takesExtension = !path.has_extension() && !os::Exists(path);
  if (takesExtension && extension.find_first_of("*?") == std::string::npos) path += extension;
  // A file that may be new needs only an existing parent directory.
  if (request.mayBeNew ? !os::IsDirectory(path.parent_path()) : !os::IsRegularFile(path)) {
    Refuse(chooser.dlg, kName, kMsgNoSuchFile, os::PathText(path));
    return;
  }
  Finish(chooser, path);
}

// Goes to the directory that is typed, after making it if that is allowed and wanted.
bool EnterTypedDirectory(Chooser& chooser) {
  const Path path = TypedPath(chooser);
  if (!os::IsDirectory(path)) {
    if (!chooser.request.mayBeNew) return Refuse(chooser.dlg, kName, kMsgNoSuchDirectory);
    if (!AskYesNo(kAskCreateDir, os::PathText(path))) return false;
    if (!os::MakeDirectories(path)) {
      return Refuse(chooser.dlg, kName, kMsgCannotCreateDir, os::PathText(path));
    }
  }
  GoTo(chooser, path);
  return true;
}

void ShowExtras(const Dialog& dlg, const FileDlgReq& request) {
  for (int n = 0; const FileDlgReq::Extra& extra : request.extras) {
    // Buttons and check boxes share one count: a button followed by a check box gives kExtraButton
    // + 0 and kExtraCheck + 1. Finish counts the same way to read the boxes back.
    const ControlId id = (extra.isCheckBox ? kExtraCheck : kExtraButton) + n++;
    dlg.Control(id).SetText(extra.text);
    dlg.Control(id).Show();
    dlg.On(id, extra.pressed);
    if (extra.isCheckBox) dlg.Check(id, extra.checked);
  }
}

Chooser& BeginChooser(Dialog& dlg, FileDlgReq& request) {
  auto& chooser = dlg.Make<Chooser>(dlg, request);
  if (!request.caption.empty()) dlg.SetText(request.caption);
  ShowExtras(dlg, request);
  GoTo(chooser, StartDirectory(request));
  dlg.Control(kPlace).SetTabStop(false);

  const ui::List directories = dlg.List(kDirectories);
  // The list is captured by value because this local is gone by the time the handler runs.
  dlg.On(kDirectories, [&, directories] {
    const Path name = directories.PathAt(directories.Selected());
    dlg.Edit(kName).SetPath(request.wantsFile ? name / request.filter : name);
    dlg.Control(kOk).Enable();
  });
  dlg.OnDoubleClick(kDirectories, [&, directories] {
    GoTo(chooser, os::AbsolutePath(chooser.directory / directories.PathAt(directories.Selected())));
  });
  return chooser;
}

void SELECTFILEDLG(Dialog& dlg, FileDlgReq& request) {
  Chooser& chooser = BeginChooser(dlg, request);
  const ui::List files = dlg.List(kFiles);
  if (!request.fileName.empty()) dlg.Edit(kName).SetPath(request.fileName);
  dlg.Focus(kName);
  dlg.On(kName, [&] { dlg.Control(kOk).Enable(!dlg.Edit(kName).Text().empty()); });
  dlg.On(kFiles, [&, files] {
    dlg.Edit(kName).SetPath(files.PathAt(files.Selected()));
    dlg.Control(kOk).Enable(files.Selected() >= 0);
  });
  dlg.OnDoubleClick(kFiles, [&] { AcceptFile(chooser); });
  dlg.On(kOk, [&] { AcceptFile(chooser); });
}

void SELECTDIRDLG(Dialog& dlg, FileDlgReq& request) {
  Chooser& chooser = BeginChooser(dlg, request);
  if (!request.label.empty()) dlg.Label(kNameLabel).SetText(request.label);
  dlg.On(kSelect, [&] { EnterTypedDirectory(chooser); });
  dlg.On(kOk, [&] {
    if (EnterTypedDirectory(chooser)) Finish(chooser, chooser.directory);
  });
}

// Works on its own copy of the request, so a cancelled dialog leaves the caller's path as it was.
bool Pick(Path& path, FileDlgReq request) {
  request.path = path;
  if (!RunFileDlg(request)) return false;
  path = request.path;
  return true;
}

}  // namespace

bool RunFileDlg(FileDlgReq& request) {
  return request.wantsFile
             ? DISPLAYDLGPARAM(kFileDialog, SELECTFILEDLG, request) != ui::kDialogCancelled
             : DISPLAYDLGPARAM(kDirDialog, SELECTDIRDLG, request) != ui::kDialogCancelled;
}

bool PickFile(Path& path, ChooserUse use, std::string_view filter, std::string_view caption) {
  return Pick(path, {.use = use, .filter = std::string(filter), .caption = caption});
}

bool PickProgram(Path& path, std::string_view caption) {
  return Pick(path, {.use = ChooserUse::kProgram, .onlyPrograms = true, .caption = caption});
}

bool PickTextFile(Path& path) {
  return PickFile(path, ChooserUse::kPasteFile, kStrTextFiles, kStrPasteFromFileCaption);
}

void RefuseUnfitPastes(const ui::Edit& edit) {
  edit.OnUnfitPath([](const Path& path) { ShowPimMsg(kMsgPathNotStorable, os::PathText(path)); });
}

bool PickImpTplFile(Path& path, std::string_view filter) {
  return PickFile(path, ChooserUse::kImportFile, filter, kStrSelectImportFileCaption);
}

// The directory exists on success, since EnterTypedDirectory creates a new one before Finish is
// reached.
bool PickDir(Path& path, std::string_view caption) {
  return Pick(path, {.wantsFile = false, .mayBeNew = true, .caption = caption});
}

}  // namespace vantrell
