#pragma once
// A view that moves its content by dragging and by the scroll wheel, on
// either or both axes. Elastic movement lets the content be pulled past its
// edges and springs it back (elasticity is the spring's time in seconds);
// clamped movement never lets it past; unrestricted, anything goes. With
// inertia the content glides on after a drag, slowing by decelerationRate
// each second. The normalised position is 0..1 per axis (0 left / bottom).
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/render/Bounds.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

TW_ENUM(ScrollMovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  TW_TYPE(ScrollRect, UIBehaviour)
 public:
  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  Ptr<RectTransform> content;
  Ptr<RectTransform> viewport;  // none: its own rect
  bool horizontal = true;
  bool vertical = true;
  ScrollMovementType movementType = ScrollMovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  UIEvent<Vector2> onValueChanged;

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsDragging() const { return dragging_; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 v);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }

  RectTransform* ViewRect() const;
  // Content and view boxes in the view's local space.
  Bounds ContentBounds() const { return contentBounds_; }
  Bounds ViewBounds() const { return viewBounds_; }
  void UpdateBounds();

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  virtual void SetContentAnchoredPosition(Vector2 position);
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetNormalizedPositionOnAxis(float value, int axis);
  Vector2 CalculateOffset(Vector2 delta) const;
  void EnsureLayoutHasRebuilt() const;
  void UpdatePrevData();

  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_{0, 0};
  Vector2 contentStartPosition_{0, 0};
  Bounds contentBounds_;
  Bounds viewBounds_;
  Bounds prevContentBounds_;
  Bounds prevViewBounds_;
  Vector2 prevPosition_{0, 0};
  bool hasPrev_ = false;
};

}  // namespace engine
