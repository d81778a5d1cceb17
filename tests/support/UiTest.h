#pragma once
// A headless runtime with a screen of known size and helpers that build UI
// trees and read the drawn frame.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "tests/support/TestRuntime.h"

namespace engine {
class Canvas;
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace tw::test {

class UiTest : public RuntimeTest {
 public:
  void SetUp() override;

  // An overlay canvas over the whole screen (scale 1).
  engine::Canvas* MakeCanvas(const std::string& name = "Canvas");
  // A child with a rect transform, centred on its anchors at `position`.
  engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                  engine::Vector2 size);
  engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           engine::Vector2 size, engine::Color color);
  // Draws the frame now.
  std::shared_ptr<engine::Texture> Capture();
  // Pixel of a captured frame at screen point (x, y), origin bottom-left.
  static engine::Color32 PixelAt(const engine::Texture& frame, int x, int y);

  int width = 320;
  int height = 240;
};

}  // namespace tw::test
