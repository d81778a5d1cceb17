/*
 * Lists a renderer with the render system while it is enabled and starts its draw items. Queue and
 * blend mode come from ActiveMaterial, so a copy made by GetMaterial takes over from the shared
 * material. Without a render system the layer value is 0.
 */
#include "engine/render/Renderer.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace engine {

TW_DEFINE_TYPE(Renderer, "engine.Renderer") {
  TW_FIELD(sortingLayerName);
  TW_FIELD(sortingOrder);
  TW_FIELD(sharedMaterial);
}

// The copy starts on the material the other one draws with but leaves instance_ null, so its first
// GetMaterial clones again.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      sharedMaterial(other.instance_ ? other.instance_ : other.sharedMaterial) {}

Material* Renderer::GetMaterial() {
  if (!instance_) {
    instance_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    // From here on instance_ wins in ActiveMaterial, so assigning sharedMaterial later does not
    // change what is drawn.
    sharedMaterial = instance_;
  }
  return instance_.get();
}

const Material* Renderer::ActiveMaterial() const { return instance_ ? instance_.get() : sharedMaterial.get(); }

int Renderer::SortingLayerValue() const {
  auto* rs = RenderSystem::Find();
  return rs ? rs->SortingLayerValue(sortingLayerName) : 0;
}

int Renderer::RenderQueue() const {
  const Material* m = ActiveMaterial();
  return m ? m->renderQueue : 3000;
}

void Renderer::OnEnable() {
  Behaviour::OnEnable();
  RenderSystem::Get().AddRenderer(this);
}

void Renderer::OnDisable() {
  Behaviour::OnDisable();
  if (auto* rs = RenderSystem::Find()) rs->RemoveRenderer(this);
}

void Renderer::OnDestroy() {
  Behaviour::OnDestroy();
  if (auto* rs = RenderSystem::Find()) rs->RemoveRenderer(this);
}

DrawItem& Renderer::BeginItem(DrawList& list, const Texture* texture) const {
  const Material* m = ActiveMaterial();
  return list.Begin(texture, m ? m->blendMode : BlendMode::Alpha, SortingLayerValue(), RenderQueue(), sortingOrder);
}

}  // namespace engine
