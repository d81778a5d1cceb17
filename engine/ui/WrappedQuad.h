#pragma once
// A quad that shows a texture over texture coordinates that may leave 0..1.
// With a repeating texture it is split where the coordinates cross whole
// numbers, so that every piece reads the texture within 0..1 (the drawing
// clamps); otherwise it is one quad and the edge texels stretch.
#include "engine/core/Math.h"

namespace engine {

class VertexHelper;

// area in local units; uvMin..uvMax the coordinates at its bottom-left and top-right corners.
void AddWrappedQuad(VertexHelper& vh, Vector2 areaMin, Vector2 areaMax, Vector2 uvMin, Vector2 uvMax, Color32 color,
                    bool repeat);

}  // namespace engine
