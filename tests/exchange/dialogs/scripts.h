// What the user does in the file chooser, and at the end of a job.
#pragma once

#include "resources/dialogs/choosers.h"
#include "resources/dialogs/jobs.h"
#include "tests/driver/user.h"

namespace vantrell {

template <typename... Scripts>
Script ChoosesFile(const Path& path, Scripts... scripts) {
  return [=](UserDialog chooser) {
    chooser.Type(res::chooser::kName, path);
    chooser.Click("OK", scripts...);
  };
}

inline Script Completes(const std::string& state) {
  return [=](UserDialog job) {
    EXPECT_EQ(job.Text(res::job::kState), state);
    job.Click("OK");
  };
}

}  // namespace vantrell
