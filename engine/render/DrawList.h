#pragma once
// A frame's drawing, gathered before it is sent to the device: vertices in
// screen pixels (origin bottom-left, y up) with 8-bit colours and texture
// coordinates (origin bottom-left), grouped into items that are sorted by
// (sorting layer, render queue, order) and then kept in submission order.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/StencilState.h"

namespace engine {

class Texture;

TW_ENUM(BlendMode, Alpha, Additive, Multiply, Opaque)

struct DrawVertex {
  Vector2 position{0, 0};
  Color32 color{255, 255, 255, 255};
  Vector2 uv{0, 0};
};

struct DrawItem {
  int layer = 0;  // sorting layer value (its place in the layer list)
  int queue = 3000;
  int order = 0;
  std::uint64_t sequence = 0;
  const Texture* texture = nullptr;  // none: untextured
  BlendMode blend = BlendMode::Alpha;
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;
  int clip = -1;  // index into clips, or -1
  // The box of the stencil masks above it, for devices without a stencil
  // (index into clips, or -1); a device with one uses the stencil instead.
  int maskClip = -1;
  StencilState stencil;
};

// The overlap of two rectangles (empty, not negative, when they miss).
Rect Intersect(const Rect& a, const Rect& b);

class DrawList {
 public:
  void Clear();
  // Starts an item; vertices and indices added until the next Begin belong to
  // it. Indices count from the item's first vertex.
  DrawItem& Begin(const Texture* texture, BlendMode blend, int layer = 0, int queue = 3000, int order = 0);
  void AddVertex(const DrawVertex& v);
  void AddTriangle(int a, int b, int c);
  // A quad as two triangles (corners in order around the quad).
  void AddQuad(const DrawVertex& v0, const DrawVertex& v1, const DrawVertex& v2, const DrawVertex& v3);
  // Clips the current item to a rectangle of screen pixels.
  void SetClip(const Rect& r);
  // The current item's stencil use and its masks' box (see DrawItem).
  void SetStencil(const StencilState& s);
  void SetMaskClip(const Rect& r);
  // Keeps every item inside r (intersected with any clip it has).
  void ClipAll(const Rect& r);
  // Drops the current item when it received no triangles.
  void End();
  // Stable sort by (layer, queue, order).
  void Sort();

  const std::vector<DrawItem>& Items() const { return items_; }
  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  const std::vector<Rect>& Clips() const { return clips_; }
  bool Empty() const { return items_.empty(); }

 private:
  std::vector<DrawItem> items_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Rect> clips_;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
