/*
 * After construction, changes to the value pass through the virtual Set, whether they come from
 * dragging, from code or from a new range, so an override sees them all. Both rects are optional:
 * without either, the value still works from code, but a drag has no area to measure against.
 */
#pragma once
// A value between minValue and maxValue set by dragging along its fill
// area: the fill rect's anchors and the handle's follow the value.
#include "engine/core/Enum.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Camera;
}

namespace engine {

class RectTransform;

TW_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  TW_TYPE(Slider, Selectable)
 public:
  Slider() = default;
  Slider(const Slider& other);

  UIEvent<float> onValueChanged;

  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection d);
  float MinValue() const { return minValue_; }
  void SetMinValue(float v);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  float Value() const;
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;
  // Input may lie outside the range. onValueChanged fires only when sendCallback is true and the
  // clamped result differs from the stored value.
  virtual void Set(float input, bool sendCallback);

 private:
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e, const Camera* cam);
  bool MayDrag(const PointerEventData& e) const;
  // Index into a Vector2: 0 for horizontal, 1 for vertical.
  int Axis() const;
  bool Reversed() const;

  Ptr<RectTransform> fillRect_;
  Ptr<RectTransform> handleRect_;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  // Where inside the handle the press landed, in the handle's local space; it is subtracted from
  // the pointer during a drag.
  Vector2 offset_{0, 0};
};

}  // namespace engine
