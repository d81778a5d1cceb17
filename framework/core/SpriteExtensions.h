#pragma once
// Fitting sprite renderers to world units. "Bounds" are the sprite's size in
// world units at scale 1.
#include "engine/core/Math.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class SpriteExtensions {
 public:
  static void SetScaleUnit(engine::SpriteRenderer* sprite, float xUnit, float yUnit);
  static void SetScaleUnitX(engine::SpriteRenderer* sprite, float unit);
  static void SetScaleUnitY(engine::SpriteRenderer* sprite, float unit);
  static void SetSizeX(engine::SpriteRenderer* sprite, float value);
  static void SetSizeY(engine::SpriteRenderer* sprite, float value);
  static void SetPositionX(engine::SpriteRenderer* sprite, float x, bool centering);
  static void SetPositionY(engine::SpriteRenderer* sprite, float y, bool centering);
  static void SetPositionZ(engine::SpriteRenderer* sprite, float z, bool centering);
  static void SetLPositionX(engine::SpriteRenderer* sprite, float value, bool centering);
  static void SetLPositionY(engine::SpriteRenderer* sprite, float value, bool centering);
  static void SetLPositionZ(engine::SpriteRenderer* sprite, float value, bool centering);
  // The pixel pivot as a fraction of the whole texture.
  static engine::Vector2 GetPivot(engine::Sprite* sprite);
};
