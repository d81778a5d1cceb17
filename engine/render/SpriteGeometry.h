#pragma once
// Axis-aligned pieces of a sprite laid over an area: whole (simple), nine
// slices (sliced: borders keep their size, the middle stretches) or repeated
// at its own size (tiled). Positions are in the caller's units, texture
// coordinates 0..1 from the texture's bottom-left corner.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

struct SpritePiece {
  Vector2 min{0, 0};
  Vector2 max{0, 0};
  Vector2 uvMin{0, 0};
  Vector2 uvMax{1, 1};
};

void BuildSimple(const Sprite* sprite, const Rect& area, std::vector<SpritePiece>& out);
// unitsPerPixel turns the sprite's pixel borders into area units; borders
// that do not fit shrink in proportion.
void BuildSliced(const Sprite* sprite, const Rect& area, float unitsPerPixel, bool fillCenter,
                 std::vector<SpritePiece>& out);
void BuildTiled(const Sprite* sprite, const Rect& area, float unitsPerPixel, std::vector<SpritePiece>& out);

}  // namespace engine
