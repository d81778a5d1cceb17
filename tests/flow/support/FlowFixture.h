#pragma once
// A headless runtime over a content folder of its own: the nine scenes, each
// holding a stand-in sequence of the scene (the real root sequence in
// 00_Root and the real play sequence in 05_Play), the swipe transition's
// template, and the OK and Yes-No dialogs.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "flow/scene/ISequance.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace tw::test {

// A scene's sequence that the test finishes by hand.
class FakeSequence : public engine::Behaviour, public ISequance, public ISequanceExit {
  TW_TYPE(FakeSequence, engine::Behaviour)
 public:
  bool done = false;
  int exitCode = 0;
  float progress = 1;
  int loads = 0;
  int releases = 0;

  engine::Routine OnLoad() override;
  engine::Routine OnRelease() override;
  float LoadProgress() const override { return progress; }
  bool IsDone() const override { return done; }
  engine::GameObject* gameObject() const override { return engine::Component::gameObject(); }
  int ExitCodeValue() const override { return exitCode; }
  void Finish(int code) {
    exitCode = code;
    done = true;
  }
};

class FlowTest : public RuntimeTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps until pred holds (at most limit frames); the frames taken.
  template <class Pred>
  int StepUntil(Pred pred, int limit = 2000) {
    int n = 0;
    while (!pred() && n < limit) {
      Step();
      ++n;
    }
    return n;
  }
  // The stand-in sequence of the active scene.
  FakeSequence* Current() const;
  std::string ActiveScene() const;

  TempContent content;
  std::vector<std::string> steps;
};

}  // namespace tw::test
