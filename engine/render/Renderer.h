#pragma once
// Base of everything a camera draws in the world. Draw order within a
// camera: sorting layer (its place in the layer list), then the material's
// render queue, then sortingOrder, then the order renderers were enabled.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Material;

class Renderer : public Behaviour {
  TW_TYPE(Renderer, Behaviour)
 public:
  Renderer() = default;
  Renderer(const Renderer& other);

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  std::shared_ptr<Material> sharedMaterial;

  // This renderer's own copy of its material, made on first use (changes to
  // it leave the shared material alone).
  Material* GetMaterial();
  // The material drawing uses: the own copy when made, else the shared one.
  const Material* ActiveMaterial() const;
  int SortingLayerValue() const;
  int RenderQueue() const;
  // World-space box around what it draws.
  virtual Bounds GetBounds() const { return {}; }

  // Adds its drawing for one camera.
  virtual void Draw(const Camera& camera, DrawList& list) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Also here: the children of a destroyed object are released without OnDisable.
  void OnDestroy() override;
  // Starts an item with this renderer's layer, queue, order and material.
  DrawItem& BeginItem(DrawList& list, const Texture* texture) const;

 private:
  std::shared_ptr<Material> instance_;
};

}  // namespace engine
