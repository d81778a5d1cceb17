#pragma once
// Draws a sprite in the world: its pivot at the transform's origin, one world
// unit per pixelsPerUnit pixels. Sliced and tiled drawing cover `size`.
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

TW_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

class SpriteRenderer : public Renderer {
  TW_TYPE(SpriteRenderer, Renderer)
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer& other) = default;

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size{1, 1};  // world units, for sliced and tiled drawing

  // The drawn rectangle in local units, relative to the pivot.
  Rect LocalArea() const;
  Bounds GetBounds() const override;
  void Draw(const Camera& camera, DrawList& list) override;
};

}  // namespace engine
