#pragma once
// A component that changes the material its object's graphic draws with
// (masks give it their stencil). The graphic asks every one on its object,
// in component order, each time it draws.
#include <memory>

namespace engine {

class Material;

class IMaterialModifier {
 public:
  virtual ~IMaterialModifier() = default;
  // base may be none (the default material).
  virtual std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) = 0;
};

}  // namespace engine
