// What the view store tells the rest of the program. app/ fills these.
#pragma once

#include "engine/types.h"
#include "platform/os/hook.h"
#include "platform/os/program_state.h"

namespace vantrell {

struct ViewStoreHooks {
  Hook<void()> listsChanged;          // The Views menu or the view bar must be shown anew.
  Hook<void(ViewNum)> purgeAgents;    // The view is about to be deleted.
  Hook<void(ViewNum)> untagView;      // It was deleted: tagged windows forget its slot,
  Hook<void(ViewNum)> detachWindows;  // and open windows show it as an unsaved view;
  Hook<void(ViewNum)> forgetLetters;  // the last letter was made for no view.
};

void DescribeHooks(auto& list, ViewStoreHooks& hooks) {
  list("listsChanged", hooks.listsChanged);
  list("purgeAgents", hooks.purgeAgents);
  list("untagView", hooks.untagView);
  list("detachWindows", hooks.detachWindows);
  list("forgetLetters", hooks.forgetLetters);
}

inline ViewStoreHooks viewStoreHooks;
inline const HookSet viewStoreHooksReset("viewStoreHooks", viewStoreHooks);

}  // namespace vantrell
