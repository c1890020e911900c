// The dialogs in which an import, an export, a backup or a restore runs.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::job {

enum { kState = kFirstControl, kBar, kFile, kSize };

inline const Node kMessages = Group{"Messages", Label{kState}.Chars(44)};
inline const Node kButtons = Buttons{Default{kCancel, "Cancel"}};

inline const DialogTemplate kBackupDialog{1505, "Backup Database", Column{kMessages, kButtons}};
inline const DialogTemplate kRestoreDialog{1507, "Restore Database", Column{kMessages, kButtons}};
inline const DialogTemplate kExpandDialog{1602, "Expand File", Column{kMessages, kButtons}};

inline const DialogTemplate kImportDialog{
    1614, "Import File",
    Column{Form{{"File:", Label{kFile}}, {"Size in bytes:", Label{kSize}}}, Progress{kBar},
           kMessages, kButtons}};

inline const DialogTemplate kExportDialog{
    1501, "Export File",
    Column{Form{{"File:", Label{kFile}}, {"Items:", Label{kSize}}}, Progress{kBar}, kMessages,
           kButtons}};

}  // namespace vantrell::res::job
