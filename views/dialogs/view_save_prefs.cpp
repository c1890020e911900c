/*
 * Shows the two stored options as check boxes and radio buttons, and writes both back on OK. Box n
 * stands for bit n of the stored number.
 */
#include "views/dialogs/view_save_prefs.h"

#include "engine/settings/ini_files.h"
#include "platform/os/text.h"
#include "resources/dialogs/preferences.h"
#include "resources/messages/common.h"
#include "resources/strings/views.h"
#include "shell/messages.h"
#include "views/dialogs/save_view.h"

namespace vantrell {
namespace {

constexpr int kSaveAction = static_cast<int>(ViewSaveMode::kSave);
constexpr int kAskAction = static_cast<int>(ViewSaveMode::kAsk);

int ReadOption(const String& key, int fallback) {
  return LeadingInt(GetIniStr(DataIni(kStrSectionViewOpts), key, std::to_string(fallback)));
}

}  // namespace

void VIEWSAVEPREFDLG(Dialog& dlg) {
  using namespace res::view_save_prefs;
  const int counted = ReadOption(kStrKeyViewCond, kDefaultViewCond);
  // With the default 959, binary 1110111111, the boxes of bits 0 to 5 and 7 to 9 start checked and
  // that of bit 6 clear.
  for (int bit = 0; bit < kChangeBoxes; ++bit) dlg.Check(kChange + bit, counted >> bit & 1);
  // A stored action other than kSave, kDiscard included, shows as Ask, and OK then stores kAsk.
  dlg.Check(ReadOption(kStrKeyViewAction, kAskAction) == kSaveAction ? kAutomatically : kAsk);

  dlg.On(kOk, [&] {
    int changes = 0;
    for (int bit = 0; bit < kChangeBoxes; ++bit) changes |= dlg.Checked(kChange + bit) << bit;
    const os::Profile options = DataIni(kStrSectionViewOpts);
    // If the first write fails the second is not tried. The dialog closes in either case.
    if (!options.SetInt(kStrKeyViewCond, changes) ||
        !options.SetInt(kStrKeyViewAction, dlg.Checked(kAsk) ? kAskAction : kSaveAction)) {
      ShowPimMsg(kMsgPrefsNotSaved);
    }
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace vantrell
