/*
 * Runs scene changes through the loading manager frame by frame and checks what each state shows:
 * the active scene, the progress, the swipe's flags and the log. The fixture first brings the
 * start-up to the title, so a test begins with one load already finished. The main test then walks
 * the states in order, from the closing swipe through the scene switch and the opening swipe to
 * the destroyed transition. The others cover a load asked for during a load, and the progress
 * between loads.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneTransitionManager.h"
#include "flow/scene/SequenceManager.h"
#include "flow/startup/FlowStartup.h"
#include "flow/transition/SwipeTransition.h"
#include "tests/flow/support/FlowFixture.h"

namespace {

using tw::test::FlowTest;
using L = LoadingManager::eState;

// "<name> Done. <digits>.<digit>ms"
bool IsTimedLine(const std::string& line, const std::string& name) {
  const std::string head = name + " Done. ";
  // Five characters are the shortest tail, as in "0.0ms". The size check also keeps the
  // subtraction below from wrapping around.
  if (line.rfind(head, 0) != 0 || line.size() < head.size() + 5) return false;
  const std::string number = line.substr(head.size(), line.size() - head.size() - 2);
  if (line.substr(line.size() - 2) != "ms") return false;
  // For "12.3" the dot is at 2 and the size is 4, so dot + 2 == size holds: one digit after the
  // point and at least one before it.
  const std::size_t dot = number.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 2 != number.size()) return false;
  for (std::size_t i = 0; i < number.size(); ++i)
    if (i != dot && (number[i] < '0' || number[i] > '9')) return false;
  return true;
}

class LoadingFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    ASSERT_TRUE(FlowStartup::Start());
    // The manager is fetched only once the title is reached, when the start-up's own load has put
    // it in place.
    StepUntil([] { return SequenceManager::Ins()->State() == SequenceManager::eState::Title; });
    manager = LoadingManager::Ins();
  }
  LoadingManager* manager = nullptr;
};

TEST_F(LoadingFlowTest, SceneChangeUnderASwipeFrameByFrame) {
  auto* swipe = dynamic_cast<SwipeTransition*>(SceneTransitionManager::MakeDefaultTransition());
  ASSERT_TRUE(swipe);
  // The pointer turns false once its object is destroyed, which the raw pointer can't show.
  engine::Ptr<SwipeTransition> held(swipe);
  ASSERT_TRUE(swipe->Group && swipe->FilterImage);
  EXPECT_EQ(swipe->Group->gameObject(), swipe->gameObject()) << "the copy drives its own objects, not the template's";
  ASSERT_TRUE(manager->Load("03_Home", swipe, nullptr));
  EXPECT_TRUE(manager->IsExecute());
  // A limit of 10 ends a stuck run early; the state itself must come within 3 frames.
  EXPECT_LE(StepUntil([&] { return manager->State() == L::TransitionClose; }, 10), 3);
  EXPECT_FALSE(swipe->IsOpenable()) << "held before the swipe can reach its hold";

  // The new scene waits at 0.9, unactivated, while the screen closes.
  Step();
  // Starts at 1 because the Step above was already a closing frame. Half a second at 60 frames a
  // second is 30 frames.
  int closing = 1;
  while (manager->State() == L::TransitionClose) {
    EXPECT_FLOAT_EQ(manager->SceneLoadAsync->Progress(), 0.9f);
    EXPECT_FALSE(manager->SceneLoadAsync->IsDone());
    EXPECT_EQ(ActiveScene(), "02_Title");
    EXPECT_EQ(manager->TotalProgress(), 0.0f);
    EXPECT_EQ(manager->CurrentFactorStatus, "Screen Close Waiting");
    ++closing;
    Step();
  }
  EXPECT_TRUE(swipe->IsClosed());
  EXPECT_NEAR(closing, 30, 2) << "the swipe covers in 0.5 s";
  EXPECT_EQ(swipe->Group->Alpha(), 1.0f);
  EXPECT_TRUE(swipe->FilterImage->raycastTarget) << "touches stop at the transition";

  // Compares by order, so it relies on the states being declared in the sequence in which they
  // run.
  StepUntil([&] { return manager->State() > L::BeforeSceneRelease; });
  EXPECT_EQ(ActiveScene(), "03_Home");
  StepUntil([&] { return manager->State() == L::TransitionOpen; });
  Step();
  EXPECT_EQ(manager->FactorIndex, 4) << "three loader factors counted without a loader, then the scene's own";
  EXPECT_TRUE(swipe->IsOpenable());
  EXPECT_EQ(Current()->loads, 1);

  StepUntil([&] { return swipe->IsDone(); });
  Step();
  // The transition outlives its own end: it is still there a frame after the swipe is done, and
  // goes only after the manager reaches Done.
  ASSERT_TRUE(held);
  EXPECT_FALSE(held->FilterImage->raycastTarget) << "touches reach the scene again";
  StepUntil([&] { return manager->IsDone(); });
  EXPECT_EQ(manager->TotalProgress(), 1.0f);
  Step();
  EXPECT_FALSE(held) << "Done destroys the transition";

  std::istringstream lines(manager->Log);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  const char* names[] = {"SceneLoad", "TransitionClose", "BeforeSceneRelease", "AASLoad", "ResourcesLoad",
                         "AfterTask", "AASRelease", "SceneInitialize", "TransitionOpen"};
  ASSERT_EQ(got.size(), 9u) << manager->Log;
  for (std::size_t i = 0; i < 9; ++i) {
    const std::string name = names[i];
    // The two transition states log no duration, so their lines are compared as a whole.
    if (name == "TransitionClose" || name == "TransitionOpen")
      EXPECT_EQ(got[i], name + " Done.");
    else
      EXPECT_TRUE(IsTimedLine(got[i], name)) << got[i];
  }
}

// Load takes charge of the transition even when it refuses: it returns false, logs an error and
// destroys the one passed in, while the first load runs on to 03_Home.
TEST_F(LoadingFlowTest, ASecondLoadWhileLoadingIsRefusedAndItsTransitionRemoved) {
  ASSERT_TRUE(manager->Load("03_Home", nullptr, nullptr));
  Step();
  auto* second = dynamic_cast<SwipeTransition*>(SceneTransitionManager::MakeDefaultTransition());
  engine::Ptr<SwipeTransition> held(second);
  EXPECT_FALSE(manager->Load("04_SongSelect", second, nullptr));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "LoadingManager Is Executing SceneLoad"));
  StepUntil([&] { return manager->IsDone(); });
  EXPECT_EQ(ActiveScene(), "03_Home") << "the running change ends as asked";
  EXPECT_FALSE(held);
}

TEST_F(LoadingFlowTest, ProgressIsWholeOutsideALoad) {
  EXPECT_TRUE(manager->IsDone());
  // After a load the manager rests in Done, which is a different state from Idle.
  EXPECT_FALSE(manager->IsIdle());
  EXPECT_EQ(manager->TotalProgress(), 1.0f);
}

}  // namespace
