#pragma once
// A headless runtime whose null sound device reads a test sound root holding
// the game's project configuration and fixed sheets (level sounds: cue c of
// a fixed sheet sounds CueLevel(c)).
#include <memory>
#include <string>

#include "engine/audio/SoundSystem.h"
#include "flow/audio/SoundManager.h"
#include "tests/support/SoundRoot.h"
#include "tests/support/TestRuntime.h"

namespace tw::test {

class AudioTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    sound = &engine::SoundSystem::Get();
    sound->SetFileRoot(root.Dir());
    root.WriteProjectConfig();
    root.WriteFixedSheets();
  }

  // Makes the audio manager and runs its start-up, then the frame that
  // finishes loading the fixed sheets.
  SoundManager* StartManager() {
    SoundManager* manager = SoundManager::Ins();
    manager->StartCoroutine(manager->Initialize());
    Step();
    return manager;
  }

  // Sample i of what the null device rendered last frame (800 a frame).
  float Left(int i = 799) const { return sound->LastOutput()[static_cast<size_t>(i) * 2]; }
  float Right(int i = 799) const { return sound->LastOutput()[static_cast<size_t>(i) * 2 + 1]; }

  static float Level(int cue) { return SoundRoot::CueLevel(cue); }
  template <class E>
  static float Level(E cue) {
    return SoundRoot::CueLevel(static_cast<int>(cue));
  }

  SoundRoot root;
  engine::SoundSystem* sound = nullptr;
};

}  // namespace tw::test
