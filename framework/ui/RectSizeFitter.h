/*
 * Declares a fitter that follows another element, with flags choosing which of its values are
 * followed. The setters only store, so UpdateRect has to run before a change shows.
 */
#pragma once
// Covers a target element: takes its size and position (per flag) plus
// Padding.
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/ui/RectOffset.h"
#include "framework/ui/LayoutEnums.h"
#include "framework/ui/LayoutSelfControllerBase.h"

namespace ValsetEngine::UI {

class RectSizeFitter : public LayoutSelfControllerBase {
  TW_TYPE(RectSizeFitter, LayoutSelfControllerBase)
 public:
  // Inside this class the name hides the two-value eAxis of LayoutEnums.h, whose bits mean
  // different axes.
  TW_NESTED_ENUM(eAxis, PositionX = 1, PositionY = 2, SizeX = 4, SizeY = 8)

  RectSizeFitter() = default;
  RectSizeFitter(const RectSizeFitter& other) = default;

  engine::Ptr<engine::RectTransform> m_Target;
  // All bits set, so size and position are both followed by default.
  eAxis m_Axis = AllFlags<eAxis>();
  engine::RectOffset Padding;

  eAxis axis() const { return m_Axis; }
  void SetAxis(eAxis a) { m_Axis = a; }
  engine::RectTransform* target() const { return m_Target.Get(); }
  void SetTarget(engine::RectTransform* t) { m_Target = t; }

  void UpdateRect() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace ValsetEngine::UI
