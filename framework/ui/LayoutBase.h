#pragma once
// Base of the fitters: components on a UI element that size, place or
// scale it from one source each (the screen, the safe area, the parent, a
// target, the canvas scaler, the aspect ratio). UpdateRect recomputes and
// applies now; scene code calls it after changing content.
//
// Turned on: UpdateRect, then a layout-rebuild mark. A size change of its
// own rect runs UpdateRect unless its own write caused it (the dimension
// lock); so do parent and canvas changes and the layout passes.
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
}

namespace ValsetEngine::UI {

class LayoutBase : public engine::UIBehaviour, public engine::ILayoutSelfController {
  TW_TYPE(LayoutBase, engine::UIBehaviour)
 public:
  LayoutBase() = default;
  LayoutBase(const LayoutBase& other)
      : engine::UIBehaviour(other), engine::ILayoutSelfController(other), m_DimensionLocked(other.m_DimensionLocked) {}

  virtual void UpdateRect() = 0;
  // Marks the element's rect for a layout rebuild.
  virtual void Rebuild();

  // The own rect transform (looked up once).
  engine::RectTransform* rect();
  float ScreenWidth() const;
  float ScreenHeight() const;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  bool m_DimensionLocked = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;
  void OnCanvasHierarchyChanged() override;

  // Runs write with the dimension lock held, then puts the lock back.
  template <class F>
  void Locked(F write) {
    bool saved = m_DimensionLocked;
    m_DimensionLocked = true;
    write();
    m_DimensionLocked = saved;
  }
  // Values closer than this (squared distance) count as unchanged.
  static bool Differs(engine::Vector2 a, engine::Vector2 b);
  static bool Differs(engine::Vector3 a, engine::Vector3 b);

  engine::Ptr<engine::RectTransform> m_Rect;
};

}  // namespace ValsetEngine::UI
