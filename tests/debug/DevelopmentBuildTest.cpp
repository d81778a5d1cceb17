// What the start-up's install step makes of the debug tools in either
// configuration: nothing in the delivered game; in a development build
// (TW_DEBUG_FLAGS) the overlay, opened by its key chord, and flags that
// follow their toggles.
#include <gtest/gtest.h>

#include "debug/DebugTools.h"
#include "debug/flags/DebugUtil.h"
#include "engine/storage/Preferences.h"
#include "tests/debug/support/OverlayTest.h"

namespace {

class DevelopmentBuildTest : public tw::test::OverlayTest {};

TEST_F(DevelopmentBuildTest, TheInstallStepMakesTheOverlayOnlyInADevelopmentBuild) {
  engine::Preferences::SetFloat("Debug/IsPutTpLog", 1);
  const bool installed = DebugTools::Install();
  EXPECT_EQ(installed, DebugTools::Enabled());
  EXPECT_EQ(DebugScene::DebugRoot::IsExist(), DebugTools::Enabled());
  EXPECT_EQ(DebugUtil::IsPutTpLog(), DebugTools::Enabled()) << "a flag follows its toggle only in a development build";
  if (!installed) return;
  Step(2);
  Input().Key(kLeftControl, true).Wait().Key('d', true).Wait().Key('d', false).Key(kLeftControl, false);
  Step(4);
  EXPECT_TRUE(DebugScene::DebugRoot::Ins()->IsMenuShown());
}

}  // namespace
