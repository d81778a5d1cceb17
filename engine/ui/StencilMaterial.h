#pragma once
// The shared stencil variants of materials: Add hands out (and counts) the
// copy of a base material with a stencil set; Remove gives one back, and the
// variant is dropped when nobody holds it any more. One cache per runtime.
#include <memory>

#include "engine/render/StencilState.h"

namespace engine {

class Material;

class StencilMaterial {
 public:
  // base none: a copy of the default material.
  static std::shared_ptr<Material> Add(const std::shared_ptr<Material>& baseMaterial, int stencilID, StencilOp operation,
                                       CompareFunction compareFunction, int colorWriteMask, int readMask = 255,
                                       int writeMask = 255);
  static void Remove(const std::shared_ptr<Material>& customMaterial);
  static void ClearAll();
};

}  // namespace engine
