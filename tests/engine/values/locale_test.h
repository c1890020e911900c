// A test that starts with the default locale and preferences, and may write another locale.
#pragma once

#include "engine/settings/prefs.h"
#include "engine/settings/run_state.h"
#include "engine/values/intl.h"
#include "platform/os/profile.h"
#include "tests/support/sandbox.h"

namespace vantrell {

class LocaleTest : public SandboxTest {
 protected:
  ~LocaleTest() override {
    UseLocale("");
    Prefs = {};
    TutorialMode = false;
  }

  static void UseLocale(const std::string& lines) {
    ASSERT_TRUE(os::MakeDirectories(os::ConfigDir()));
    PutFile(os::WinIniPath(), "[intl]\n" + lines);
    ReadIntlSettings();
  }
};

}  // namespace vantrell
