// Every hook that a folder leaves to the program is filled once the program has started: an empty
// hook does nothing and says nothing. The hooks come from the sets that register themselves, so a
// new member, or a new struct of hooks, is checked without being listed here.
#include "platform/os/hook.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

using WiringTest = AppTest;

TEST_F(WiringTest, EveryHookIsFilled) {
  const std::vector<HookState> hooks = HookSet::All();
  EXPECT_GE(hooks.size(), 66U);  // So that a set that lists nothing cannot pass.
  for (const HookState& hook : hooks) EXPECT_TRUE(hook.filled) << hook.name;
}

}  // namespace
}  // namespace vantrell
