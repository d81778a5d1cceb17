/*
 * Exercises persistent and in-scene singleton components, plain and with a state machine, against
 * a scripted scene source. Loading a scene by name runs the fixture's lambda, which builds at most
 * one object for that name, so a test stages a duplicate or a replacement just by choosing names.
 * Sequencer reports through the shared g_log, which is emptied before each test, while the other
 * components keep their evidence in fields. The TW_DEFINE_TYPE blocks at the end list by name the
 * Enter and Execute methods of the two state classes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/statemachine/SingletonDontDestroy.h"
#include "framework/statemachine/SingletonInScene.h"
#include "framework/statemachine/SingletonStateDontDestory.h"
#include "framework/statemachine/SingletonStateInScene.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "tests/support/TestRuntime.h"

namespace {

std::vector<std::string> g_log;

class Manager : public SingletonDontDestroy<Manager> {
 public:
  int created = 0;
  void OnCreateInstance() override { ++created; }
};

namespace SequencerStates {
TW_ENUM(eState, Boot, Idle)
}
class Sequencer : public SingletonStateDontDestory<Sequencer, SequencerStates::eState> {
  TW_TYPE(Sequencer, SingletonStateDontDestory<Sequencer, SequencerStates::eState>)
  using eState = SequencerStates::eState;
  int created = 0;
  void OnCreateInstance() override { ++created; }
  // Records whether the instance is already set when the first enter action runs, which happens
  // inside Ins() and before any frame.
  void EnterBoot() { g_log.push_back(std::string("EnterBoot instance=") + (ExistInstance() ? "set" : "none")); }
  void ExecuteBoot() {}
  void ExecuteIdle() {}
};

class SceneManagerThing : public SingletonInScene<SceneManagerThing> {
 public:
  int id = 0;
};

namespace PlayStates {
TW_ENUM(eState, Start, Play, Left, Right)
}
class Play : public SingletonStateInScene<Play, PlayStates::eState> {
  TW_TYPE(Play, SingletonStateInScene<Play, PlayStates::eState>)
  using eState = PlayStates::eState;
  Play* seenInEnter = nullptr;
  int enters = 0;
  void EnterStart() {
    // Looks itself up from inside its own enter action, so the test can tell that the lookup
    // already works at that moment.
    seenInEnter = Ins();
    ++enters;
  }
  void ExecuteStart() {}
  void EnterPlay() { ++enters; }
  void ExecutePlay() {}
  void ExecuteLeft() {}
  void ExecuteRight() {}
};

class Scenes : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_log.clear();
    // An unknown name returns false, while "Empty" is a known scene that creates nothing. The
    // lambda keeps the fixture pointer for thingIds.
    runtime->Scenes().SetSceneSource([this](const std::string& name, engine::Scene&) {
      if (name == "WithManager") {
        engine::GameObject::Create("dup")->AddComponent<Manager>();
      } else if (name == "WithThing") {
        // Numbering the objects lets a test tell a freshly loaded one from its predecessor.
        engine::GameObject::Create("thing")->AddComponent<SceneManagerThing>()->id = ++thingIds;
      } else if (name == "WithPlay") {
        engine::GameObject::Create("play")->AddComponent<Play>();
      } else if (name != "Empty") {
        return false;
      }
      return true;
    });
  }
  int thingIds = 0;
};

TEST_F(Scenes, PersistentSingletonIsMadeOnceAndSurvivesLoads) {
  // No scene has been loaded, so Ins() itself has to create the object, which takes the class
  // name.
  Manager* m = Manager::Ins();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->created, 1);
  EXPECT_EQ(m->gameObject()->Name(), "Manager");
  EXPECT_EQ(Manager::Ins(), m);
  EXPECT_EQ(m->created, 1);
  runtime->Scenes().LoadScene("Empty");
  Step();
  EXPECT_EQ(Manager::Ins(), m);
}

TEST_F(Scenes, ADuplicateFromASceneLeavesTheLiveInstanceInPlace) {
  Manager* m = Manager::Ins();
  runtime->Scenes().LoadScene("WithManager");
  Step();  // the duplicate destroys itself at the end of the frame
  EXPECT_EQ(engine::GameObject::Find("dup"), nullptr);
  EXPECT_TRUE(Manager::IsExist());
  EXPECT_EQ(Manager::Ins(), m) << "the duplicate's destroy hook must not clear the live instance";
  EXPECT_EQ(m->created, 1);
}

TEST_F(Scenes, PersistentStateSingletonEntersItsFirstStateWithTheInstanceSet) {
  Sequencer* s = Sequencer::Ins();
  ASSERT_NE(s, nullptr);
  // A single entry shows that Ins() entered Boot exactly once.
  EXPECT_EQ(g_log, (std::vector<std::string>{"EnterBoot instance=set"}));
  EXPECT_EQ(s->created, 1);
  EXPECT_EQ(s->gameObject()->Name(), "Sequencer");
  EXPECT_EQ(s->State(), SequencerStates::eState::Boot);
}

TEST_F(Scenes, InSceneSingletonFollowsTheLoadedScene) {
  // Unlike the persistent kind, the lookup returns null here instead of creating an object.
  EXPECT_EQ(SceneManagerThing::Ins(), nullptr);
  runtime->Scenes().LoadScene("WithThing");
  ASSERT_NE(SceneManagerThing::Ins(), nullptr);
  EXPECT_EQ(SceneManagerThing::Ins()->id, 1);
  // Loading the same name again replaces the object: id 2 shows that no pointer to the first one
  // was kept.
  runtime->Scenes().LoadScene("WithThing");
  ASSERT_NE(SceneManagerThing::Ins(), nullptr);
  EXPECT_EQ(SceneManagerThing::Ins()->id, 2);
  runtime->Scenes().LoadScene("Empty");
  EXPECT_EQ(SceneManagerThing::Ins(), nullptr);
}

TEST_F(Scenes, StateInSceneEnterActionIsServedByTheSceneSearch) {
  runtime->Scenes().LoadScene("WithPlay");
  Play* p = Play::Ins();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->seenInEnter, p);
}

TEST_F(Scenes, GoNextBlockSameStateAndErrorsAreLogged) {
  runtime->Scenes().LoadScene("WithPlay");
  Play* p = Play::Ins();
  // With true, a move to the current state is ignored, so enters stays 1 from the initial entry;
  // without it the state is entered again.
  p->GoNext(PlayStates::eState::Start, true);
  EXPECT_EQ(p->enters, 1);
  p->GoNext(PlayStates::eState::Start);
  EXPECT_EQ(p->enters, 2);
  // 77 is no enumerator. The failure must end up in the log and not leave GoNext as an exception.
  p->GoNext(static_cast<PlayStates::eState>(77));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "77"));
}

TEST_F(Scenes, StateTimerHelpers) {
  runtime->Scenes().LoadScene("WithPlay");
  Play* p = Play::Ins();
  SetFrameDelta(0.02f);
  int fired = 0;
  for (int i = 0; i < 100; ++i) {
    Step();
    // True just in the frame that crosses the limit: the timer has reached 1 s but was below it
    // one delta earlier. The 100 frames cover 2 s, yet fired ends at 1.
    if (p->IsElap(1.0f)) {
      ++fired;
      EXPECT_GE(p->StateTimer(), 1.0f);
      EXPECT_LT(p->StateTimer() - 0.02f, 1.0f);
    }
  }
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(p->IsBw(0, 10));
  // The interval has zero length, so the ratio is not finite; callers have to keep the bounds
  // apart.
  EXPECT_FALSE(std::isfinite(p->RatioBw(1, 1)));

  int extra = 0;
  engine::Action add([&] { ++extra; });
  p->AddEnter(add);
  EXPECT_EQ(extra, 1) << "run at once";
  p->GoNext(PlayStates::eState::Play);
  p->GoNext(PlayStates::eState::Left);
  // One immediate run plus two transitions make 3. Removal takes the same Action object that was
  // added.
  EXPECT_EQ(extra, 3);
  p->RemoveEnter(add);
  p->GoNext(PlayStates::eState::Right);
  EXPECT_EQ(extra, 3);
}

}  // namespace

TW_DEFINE_TYPE(Sequencer, "test.Sequencer") {
  TW_METHOD(EnterBoot);
  TW_METHOD(ExecuteBoot);
  TW_METHOD(ExecuteIdle);
}
TW_DEFINE_TYPE(Play, "test.Play") {
  TW_METHOD(EnterStart);
  TW_METHOD(ExecuteStart);
  TW_METHOD(EnterPlay);
  TW_METHOD(ExecutePlay);
  TW_METHOD(ExecuteLeft);
  TW_METHOD(ExecuteRight);
}
