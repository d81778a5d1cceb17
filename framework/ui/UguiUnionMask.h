#pragma once
// A stencil mask that adds its graphic's shape to the area in which a
// target graphic, under masks of its own, shows: its graphic writes the bits
// the target's masks test (from the target's stencil depth), so the target
// draws within the union. Its graphic always shows (colour is written).
#include <memory>
#include <tuple>

#include "engine/core/Ptr.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/IMaterialModifier.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace ValsetEngine::UI {

class UguiUnionMask : public engine::UIBehaviour, public engine::ICanvasRaycastFilter, public engine::IMaterialModifier {
  TW_TYPE(UguiUnionMask, engine::UIBehaviour)
 public:
  UguiUnionMask() = default;
  UguiUnionMask(const UguiUnionMask& other) : engine::UIBehaviour(other), m_TargetRenderer(other.m_TargetRenderer) {}
  ~UguiUnionMask() override;

  // The graphic whose masks the union extends.
  engine::Ptr<engine::Graphic> m_TargetRenderer;

  engine::Graphic* graphic();
  // Active, with a graphic on its object.
  bool MaskEnabled();
  std::shared_ptr<engine::Material> MaskMaterial() const { return m_MaskMaterial; }
  std::shared_ptr<engine::Material> UnmaskMaterial() const { return m_UnmaskMaterial; }

  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;
  std::shared_ptr<engine::Material> GetModifiedMaterial(std::shared_ptr<engine::Material> baseMaterial) override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Release();

  engine::Ptr<engine::RectTransform> m_Rect;
  engine::Ptr<engine::Graphic> m_Graphic;
  std::shared_ptr<engine::Material> m_MaskMaterial;
  std::shared_ptr<engine::Material> m_UnmaskMaterial;
  std::tuple<int, int, int> logged_{-1, -1, -1};
};

}  // namespace ValsetEngine::UI
