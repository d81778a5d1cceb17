#pragma once
// Fits a target to the canvas scaler's reference resolution: on a canvas
// smaller than the reference the target is scaled down by the canvas's share
// of it (never below 0.01, never above 1) and widened (or heightened) so that
// it still spans the canvas.
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "framework/ui/LayoutElementBase.h"

namespace engine {
class CanvasScaler;
}

namespace ValsetEngine::UI {

class ReferenceSizeFitScaler : public LayoutElementBase {
  TW_TYPE(ReferenceSizeFitScaler, LayoutElementBase)
 public:
  ReferenceSizeFitScaler() = default;
  ReferenceSizeFitScaler(const ReferenceSizeFitScaler& other)
      : LayoutElementBase(other),
        m_ReferenceSize(other.m_ReferenceSize),
        m_Scaler(other.m_Scaler),
        m_ScaleTarget(other.m_ScaleTarget),
        m_IsFixOther(other.m_IsFixOther),
        m_IsFixPosition(other.m_IsFixPosition) {}

  engine::Vector2 m_ReferenceSize{0, 0};
  engine::Ptr<engine::CanvasScaler> m_Scaler;
  engine::Ptr<engine::RectTransform> m_ScaleTarget;
  bool m_IsFixOther = false;
  bool m_IsFixPosition = true;
  engine::Vector2 m_CalclatedSize{0, 0};

  engine::Vector2 referenceSize() const { return m_ReferenceSize; }
  void SetReferenceSize(engine::Vector2 v) { m_ReferenceSize = v; }
  engine::CanvasScaler* scaler() const { return m_Scaler.Get(); }
  void SetScaler(engine::CanvasScaler* s);
  engine::RectTransform* scaleTarget() const { return m_ScaleTarget.Get(); }
  void SetScaleTarget(engine::RectTransform* t) { m_ScaleTarget = t; }
  bool isFixOther() const { return m_IsFixOther; }
  void SetIsFixOther(bool on) { m_IsFixOther = on; }
  bool isFixPosition() const { return m_IsFixPosition; }
  void SetIsFixPosition(bool on) { m_IsFixPosition = on; }
  // The canvas's share of the reference height / width, within 0.01 .. 1.
  float ratioX();
  float ratioY();

  void UpdateRect() override;
  void CalculateLayoutInputHorizontal() override { CalculateImpl(); }
  void CalculateLayoutInputVertical() override { CalculateImpl(); }
  float MinWidth() const override { return m_CalclatedSize.x; }
  float MinHeight() const override { return m_CalclatedSize.y; }
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  virtual void CalculateImpl();

 private:
  engine::RectTransform* ScalerTransform();
  engine::Ptr<engine::RectTransform> m_ScalerTransform;
};

}  // namespace ValsetEngine::UI
