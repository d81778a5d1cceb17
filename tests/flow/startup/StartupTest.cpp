/*
 * Follows the start-up from the call that launches it to the title scene. The fixture's hooks note
 * each step by name, so a test can compare the order in which they ran. Other tests put wrong
 * values into global state beforehand to see it rebuilt, remove all hooks, or make the call before
 * the first scene twice.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "flow/cache/AssetsCache.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SequenceManager.h"
#include "flow/startup/FlowStartup.h"
#include "flow/startup/RootSequence.h"
#include "flow/startup/StartupSteps.h"
#include "framework/core/UIExtensions.h"
#include "framework/easing/EaseCurve.h"
#include "tests/flow/support/FlowFixture.h"

namespace {

using tw::test::FlowTest;

TEST_F(FlowTest, StartUpRunsEveryStepInOrderAndOpensTheTitle) {
  // Set to something other than 60 first, so that the check below can't pass on a value that was
  // there already.
  engine::Time::SetTargetFrameRate(30);
  ASSERT_TRUE(FlowStartup::Start());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60) << "set as the root scene's objects are made";
  ASSERT_TRUE(RootSequence::Ins());
  EXPECT_EQ(SequenceManager::Ins()->State(), SequenceManager::eState::Root);

  // The transition template is cached before the sequence is done.
  bool templateBeforeDone = false;
  // Replaces the fixture's hook, so it has to add "rating" to the list itself. As the last step
  // before the sequence is done, it is the place to look whether the template is cached.
  StartupSteps::CalculateRatings = [&] {
    steps.push_back("rating");
    templateBeforeDone = AssetsCache::Exist<engine::GameObject>("PlaySkin/Transition/Swipe");
  };
  StepUntil([] { return RootSequence::Ins() && RootSequence::Ins()->IsDone(); }, 100);
  // "master data" without "(original)" also shows that the load was called with false.
  EXPECT_EQ(steps, (std::vector<std::string>{"master data", "audio", "user data", "launch event", "rating"}));
  EXPECT_TRUE(templateBeforeDone);

  StepUntil([&] { return SequenceManager::Ins()->State() == SequenceManager::eState::Title; });
  EXPECT_EQ(ActiveScene(), "02_Title");
  EXPECT_TRUE(LoadingManager::Ins()->IsDone());
  EXPECT_EQ(LoadingManager::Ins()->SceneName, std::optional<std::string>("02_Title"));
  EXPECT_FALSE(LoadingManager::Ins()->BeforeSceneID.IsValid()) << "the first load has no scene before it";
  EXPECT_EQ(steps.size(), 5u) << "nothing of the start-up runs twice";
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(FlowTest, TheEasingCurvesAndFadeListsAreReadyOnceTheFirstSceneHasLoaded) {
  // The curves are emptied and the lists get stray IDs, so that only work done by Start can make
  // the checks pass.
  EaseCurve::Curves.clear();
  UIExtensions::_inObjectList = {7};
  UIExtensions::_outObjectList = {8};
  bool emptyWhenLoaded = false;
  // The handler runs inside Start, before any Step, and notes whether the curves were still
  // missing at that moment.
  engine::SceneManager::Get().SceneLoaded += engine::ActionOf<engine::Scene*, engine::LoadSceneMode>(
      [&](engine::Scene*, engine::LoadSceneMode) { emptyWhenLoaded = EaseCurve::Curves.empty(); });
  ASSERT_TRUE(FlowStartup::Start());
  EXPECT_TRUE(emptyWhenLoaded) << "built after the first scene, not before";
  ASSERT_EQ(EaseCurve::Curves.size(), 33u);
  ASSERT_NE(EaseCurve::Get(eEase::EaseInQuad), nullptr);
  EXPECT_NEAR(EaseCurve::Get(eEase::EaseInQuad)->Evaluate(0.5f), 0.25f, 1e-5f);
  // The usual formula, 1 - 2^(-10t), gives about 0.999 at t = 1, so the end point must be exact
  // and not merely computed.
  EXPECT_FLOAT_EQ(EaseCurve::OutExpo()->Evaluate(1.0f), 1.0f);
  EXPECT_TRUE(UIExtensions::_inObjectList.empty());
  EXPECT_TRUE(UIExtensions::_outObjectList.empty());
}

TEST_F(FlowTest, StepsThatAreNotInstalledStillReachTheTitle) {
  // Drops the hooks that SetUp installed. Each empty step has to be skipped without an error in
  // the log.
  StartupSteps::Reset();
  ASSERT_TRUE(FlowStartup::Start());
  StepUntil([&] { return SequenceManager::Ins()->State() == SequenceManager::eState::Title; });
  EXPECT_EQ(ActiveScene(), "02_Title");
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// A second call must find the existing object and not add another.
TEST_F(FlowTest, RootStartMakesOneSequenceManagerObject) {
  FlowStartup::BeforeFirstScene();
  FlowStartup::BeforeFirstScene();
  EXPECT_EQ(engine::FindObjectsOfType<SequenceManager>().size(), 1u);
  EXPECT_EQ(SequenceManager::Ins()->gameObject()->Name(), "SequenceManagers");
}

}  // namespace
