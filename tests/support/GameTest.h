#pragma once
// GameTest: the whole game as a player starts it, headless. The real
// start-up (master data, audio, the player's records, the root scene and the
// scene flow) over the built content, into a fresh temporary data folder;
// frames stepped on the virtual clock; scenes opened through the scene flow
// and the loading manager; scripted touches at screen points; screenshots.
// Any warning or error in the log fails the test (allow known ones with
// AllowLog).
//
//   class MyScene : public tw::test::GameTest {};
//   TEST_F(MyScene, Plays) {
//     ASSERT_TRUE(OpenScene(SequenceManager::eState::Play));
//     TapAt({640, 200});
//     StepUntil([] { return ...; }, 600);
//     SaveScreenshot("play-mid");
//   }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputScript.h"
#include "engine/render/Texture.h"
#include "flow/scene/SequenceManager.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"

namespace engine {
class Component;
}  // namespace engine

namespace tw::test {

class GameTest : public RuntimeTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps until pred holds, at most limit frames; whether it holds.
  bool StepUntil(const std::function<bool()>& pred, int limit = 3000);
  // Loads a scene as the scene flow does (its loader, the default
  // transition) and waits until its sequence runs with the transition open.
  bool OpenScene(SequenceManager::eState scene, int limit = 3000);
  // Quits the game and starts it again on the same data folder, up to the
  // title, as a player relaunching it (the log capture is kept).
  void Restart();

  // A finger down and up at a screen point (pixels, origin bottom-left), a
  // frame apart; the frames are stepped.
  void TapAt(engine::Vector2 point, int finger = 0);
  // The same at the centre of a UI control's rectangle.
  void TapControl(const engine::Component* control);
  // Scripted input for finer timing; events play from the next frame.
  engine::InputScript& Input();

  // The frame as drawn now.
  std::shared_ptr<engine::Texture> Capture();
  // A PNG of the frame now, under the build's test-screenshots folder.
  std::string SaveScreenshot(const std::string& name);
  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> DataFiles() const;

  // A logged warning or error holding this text does not fail the test.
  void AllowLog(std::string text) { allowed_.push_back(std::move(text)); }

  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  std::unique_ptr<TempDataFolder> data;

 private:
  // The start-up over the current runtime, up to the title.
  void StartGame();

  std::unique_ptr<engine::InputScript> input_;
  std::vector<std::string> allowed_;
};

}  // namespace tw::test
