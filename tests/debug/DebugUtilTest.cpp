/*
 * Checks how toggles stored under "Debug/" turn into flags, and how a timed action is reported.
 * The tests write values into Preferences and read them back through DebugUtil, or through the
 * static hooks of the lower layers once DebugFlagSeams::Install has filled them. The same tests
 * serve both builds, with the build-dependent results taken from kDevelopmentBuild. Those hooks
 * outlive a test, so the fixture resets them after each one and gives each test its own temporary
 * data folder.
 */
#include "debug/flags/DebugUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "debug/flags/DebugFlagSeams.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "flow/FlowDebugFlags.h"
#include "save/SaveDebugFlags.h"
#include "scenes/common/ScenesDebugFlags.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::Preferences;

#ifdef TW_DEBUG_FLAGS
// The expected value of every gated flag. It holds only if this file and DebugUtil are built with
// the same TW_DEBUG_FLAGS setting.
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

// Each name is both the label in a failure message and the tag its toggle is stored under, so it
// must match the key that the function reads. A flag missing from this table is not covered by the
// tests that loop over it.
const std::vector<std::pair<std::string, bool (*)()>>& Flags() {
  static const std::vector<std::pair<std::string, bool (*)()>> flags = {
      {"IsEventMode", &DebugUtil::IsEventMode},
      {"IsDisplayLoadingLog", &DebugUtil::IsDisplayLoadingLog},
      {"IsPutSoundFileMoveLog", &DebugUtil::IsPutSoundFileMoveLog},
      {"IsPutUnlockLog", &DebugUtil::IsPutUnlockLog},
      {"IsPutExpLog", &DebugUtil::IsPutExpLog},
      {"IsPutTpLog", &DebugUtil::IsPutTpLog},
      {"IsPutFileSave", &DebugUtil::IsPutFileSave},
      {"IsAutoSupplyTP", &DebugUtil::IsAutoSupplyTP},
      {"IsAutoSupplyExpItem", &DebugUtil::IsAutoSupplyExpItem},
      {"IsAutoCompOrdeal", &DebugUtil::IsAutoCompOrdeal},
      {"IsPutAnalyticsLog", &DebugUtil::IsPutAnalyticsLog},
      {"IsPutGaugeFluctuationLog", &DebugUtil::IsPutGaugeFluctuationLog},
      {"IsPlayDisplay_UIManager", &DebugUtil::IsPlayDisplay_UIManager},
      {"IsPlayDisplay_JudgeTextCanvas", &DebugUtil::IsPlayDisplay_JudgeTextCanvas},
      {"IsPlayDisplay_JudgePointFx", &DebugUtil::IsPlayDisplay_JudgePointFx},
      {"IsPlayDisplay_Actor", &DebugUtil::IsPlayDisplay_Actor},
      {"IsPlayDisplay_BackGround", &DebugUtil::IsPlayDisplay_BackGround},
      {"IsPlayDisplay_Lane", &DebugUtil::IsPlayDisplay_Lane},
      {"IsPlayDisplay_UICamera", &DebugUtil::IsPlayDisplay_UICamera},
  };
  return flags;
}

class DebugUtilTest : public ::testing::Test {
 protected:
  // These are process-wide statics that Install fills. Left set, they would carry over into the
  // next test; the one that reads toggles before start-up relies on the reader being null.
  void TearDown() override {
    UserDatas::SaveDebugFlags::IsPutTpLog = false;
    UserDatas::SaveDebugFlags::IsPutUnlockLog = false;
    UserDatas::SaveDebugFlags::IsAutoSupplyTP = false;
    FlowDebugFlags::DisplayLoadingLog = false;
    ScenesDebugFlags::GetBoolReader = nullptr;
  }
  tw::test::TempDataFolder data;
};

// How a stored "Debug/" value reads: on only at exactly 1.0.
TEST_F(DebugUtilTest, GetBoolIsOnOnlyForExactlyOne) {
  // The store step is a plain function pointer, so the lambdas in the table may capture nothing.
  struct Case {
    const char* what;
    void (*store)();
    bool expected;
  };
  // The values just below and just above 1 are the float's direct neighbours of 1.0, so even the
  // smallest tolerance in the comparison would fail here.
  const Case cases[] = {
      {"missing key", [] {}, false},
      {"float 1.0", [] { Preferences::SetFloat("Debug/EnableRating", 1.0f); }, true},
      {"float 0.0", [] { Preferences::SetFloat("Debug/EnableRating", 0.0f); }, false},
      {"float 0.5", [] { Preferences::SetFloat("Debug/EnableRating", 0.5f); }, false},
      {"float 2.0", [] { Preferences::SetFloat("Debug/EnableRating", 2.0f); }, false},
      {"float -1.0", [] { Preferences::SetFloat("Debug/EnableRating", -1.0f); }, false},
      {"float just below 1", [] { Preferences::SetFloat("Debug/EnableRating", 0.99999994f); }, false},
      {"float just above 1", [] { Preferences::SetFloat("Debug/EnableRating", 1.0000001f); }, false},
      // The store reads a whole number as a float.
      {"int 1", [] { Preferences::SetInt("Debug/EnableRating", 1); }, true},
      {"int 2", [] { Preferences::SetInt("Debug/EnableRating", 2); }, false},
      {"text \"1\"", [] { Preferences::SetString("Debug/EnableRating", "1"); }, false},
      // The tag is appended unchanged: no other spelling of the key counts.
      {"key without prefix", [] { Preferences::SetFloat("EnableRating", 1.0f); }, false},
      {"key with an extra slash", [] { Preferences::SetFloat("Debug//EnableRating", 1.0f); }, false},
      {"key in lower case", [] { Preferences::SetFloat("debug/EnableRating", 1.0f); }, false},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty store. Otherwise the misspelt keys at the end could read a
    // value that an earlier case left under the right key.
    Preferences::DeleteAll();
    c.store();
    EXPECT_EQ(DebugUtil::GetBool("EnableRating"), c.expected) << c.what;
  }
}

TEST_F(DebugUtilTest, TagIsAppendedToThePrefixAsItStands) {
  // "Debug/" plus "/EnableRating" gives this double slash, the form in which the menu stores an
  // item without a key base. The tag without the slash must not find it.
  Preferences::SetFloat("Debug//EnableRating", 1.0f);
  Preferences::SetFloat("Debug/Menu/Play", 1.0f);
  EXPECT_TRUE(DebugUtil::GetBool("/EnableRating"));
  EXPECT_TRUE(DebugUtil::GetBool("Menu/Play"));
  EXPECT_FALSE(DebugUtil::GetBool("EnableRating"));
}

// Every flag is false in a normal build, even with its own toggle stored on.
TEST_F(DebugUtilTest, EveryFlagReadsFalseWhateverIsStored) {
  // All toggles are stored before any flag is read, so a flag that reads another one's key would
  // not be noticed here; what is tested is the gate of the build.
  for (const auto& [name, flag] : Flags()) Preferences::SetFloat("Debug/" + name, 1.0f);
  for (const auto& [name, flag] : Flags()) {
    EXPECT_EQ(flag(), kDevelopmentBuild) << name;
    EXPECT_EQ(DebugUtil::GetBoolDebug(name), kDevelopmentBuild) << name;
    // GetBool has no gate and reports the stored value in either build, which proves that the
    // toggles really were on while the flags read false.
    EXPECT_TRUE(DebugUtil::GetBool(name)) << name;
  }
  // With the store emptied the flags are off in a development build too, so there they follow the
  // store and are not simply fixed to true.
  Preferences::DeleteAll();
  for (const auto& [name, flag] : Flags()) EXPECT_FALSE(flag()) << name;
}

TEST_F(DebugUtilTest, StartUpHandsTheFlagsAndTheToggleReaderToTheLayersBelow) {
  for (const auto& [name, flag] : Flags()) Preferences::SetFloat("Debug/" + name, 1.0f);
  // The toggles have to be stored before this call, because the save layer's flags are plain bools
  // that are filled here.
  DebugFlagSeams::Install();
  EXPECT_EQ(UserDatas::SaveDebugFlags::IsPutTpLog, kDevelopmentBuild);
  EXPECT_EQ(UserDatas::SaveDebugFlags::IsPutUnlockLog, kDevelopmentBuild);
  EXPECT_EQ(UserDatas::SaveDebugFlags::IsAutoSupplyTP, kDevelopmentBuild);
  EXPECT_EQ(FlowDebugFlags::IsDisplayLoadingLog(), kDevelopmentBuild);

  // The scenes read the real toggles through the installed reader.
  EXPECT_FALSE(ScenesDebugFlags::GetBool("EnableRating"));
  // EnableRating is not in the table above, so it was unset until now. The reader looks at the
  // store on each call and has no build gate: it turns on at 1.0 and off again at 0.5 without a
  // second Install.
  Preferences::SetFloat("Debug/EnableRating", 1.0f);
  EXPECT_TRUE(ScenesDebugFlags::GetBool("EnableRating"));
  Preferences::SetFloat("Debug/EnableRating", 0.5f);
  EXPECT_FALSE(ScenesDebugFlags::GetBool("EnableRating"));
}

// Install is not called here, so there is no reader and the answer is false even though the toggle
// is stored as 1.
TEST_F(DebugUtilTest, ScenesReadEveryToggleAsOffBeforeStartUp) {
  Preferences::SetFloat("Debug/EnableRating", 1.0f);
  EXPECT_FALSE(ScenesDebugFlags::GetBool("EnableRating"));
}

TEST_F(DebugUtilTest, StopWatchRunsTheActionOnceAndLogsTheMilliseconds) {
  int runs = 0;
  // A short action may well take 0 ms, so only a negative time counts as wrong.
  EXPECT_GE(DebugUtil::StopWatch([&] { ++runs; }), 0);
  EXPECT_EQ(runs, 1);
  // A null action is allowed and still gives a time.
  EXPECT_GE(DebugUtil::StopWatch(nullptr), 0);

  engine::LogCapture log;
  std::int64_t ms = DebugUtil::StopWatchLog("load: ", [&] { ++runs; });
  EXPECT_EQ(runs, 2);
  ASSERT_EQ(log.Texts(engine::LogLevel::Info).size(), 1u);
  // The logged number must be the very value that was returned, so the text can be compared
  // exactly.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info)[0], "load: " + std::to_string(ms) + "ms");
  // A null action runs nothing but still writes its line, which brings the count to 2.
  DebugUtil::StopWatchLog("none: ", nullptr);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info).size(), 2u);
}

}  // namespace
