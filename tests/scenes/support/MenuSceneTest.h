#pragma once
// A menu scene's ground as the game has it after start-up: the built content,
// its master data, the player's records loaded by the start-up load from a
// fresh data folder, a scene canvas at the style's reference resolution, and
// touches through the event system. Every warning or error in the log fails
// the test.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputScript.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"

namespace engine {
class Component;
class RectTransform;
class Texture;
}  // namespace engine
class HeaderObject;

namespace tw::test {

class MenuSceneTest : public RuntimeTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The start-up load of the player's records (from the files in the data
  // folder where there are some), and the rating over the saved results.
  void LoadUserData();
  void SetScreen(int width, int height);
  // An overlay canvas as the scenes have it (1920 x 1080, match 0.5).
  engine::RectTransform* SceneCanvas();
  // A copy of the header layout under the scene canvas.
  HeaderObject* MakeHeader();

  template <class Pred>
  bool StepUntil(Pred pred, int limit = 300) {
    for (int n = 0; n < limit && !pred(); ++n) Step();
    return pred();
  }
  static engine::Vector2 Centre(const engine::Component* c);
  // A finger down and up on the control's centre, a few frames for the click.
  void Tap(const engine::Component* c);
  // A finger pressed at from, dragged to to over some frames, and lifted.
  void Swipe(engine::Vector2 from, engine::Vector2 to);
  // Draws the frame, writes it as <name>.png among the test screenshots and returns it.
  std::shared_ptr<engine::Texture> Screenshot(const std::string& name);

  TempDataFolder data;
  std::unique_ptr<engine::InputScript> input;
  engine::RectTransform* canvas = nullptr;
};

}  // namespace tw::test
