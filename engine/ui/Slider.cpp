/*
 * Turns pointer positions into a value and the value into anchors. A press or drag reaches
 * UpdateDrag, which maps the pointer to 0..1 inside the parent of the handle or fill;
 * SetNormalizedValue scales that into the range, and Set clamps, stores, refreshes the rects and
 * notifies. Changes of range or rounding pass the current value through Set again without
 * notifying.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Retarget.h"

namespace engine {

TW_DEFINE_TYPE(Slider, "engine.Slider") {
  t.Field<Ptr<RectTransform>>("fillRect", [](const Slider& s) { return s.fillRect_; },
                              [](Slider& s, Ptr<RectTransform> r) { s.SetFillRect(r.Get()); });
  t.Field<Ptr<RectTransform>>("handleRect", [](const Slider& s) { return s.handleRect_; },
                              [](Slider& s, Ptr<RectTransform> r) { s.SetHandleRect(r.Get()); });
  t.Field<SliderDirection>("direction", [](const Slider& s) { return s.direction_; },
                           [](Slider& s, SliderDirection d) { s.SetDirection(d); });
  t.Field<float>("minValue", [](const Slider& s) { return s.minValue_; }, [](Slider& s, float v) { s.SetMinValue(v); });
  t.Field<float>("maxValue", [](const Slider& s) { return s.maxValue_; }, [](Slider& s, float v) { s.SetMaxValue(v); });
  t.Field<bool>("wholeNumbers", [](const Slider& s) { return s.wholeNumbers_; },
                [](Slider& s, bool v) { s.SetWholeNumbers(v); });
  // The field writes silently, while the property of the same name fires onValueChanged. Set
  // clamps to the range held at that moment, so the range has to be in place first: 50 written
  // while the range is still 0 to 1 is stored as 1.
  t.Field<float>("value", [](const Slider& s) { return s.value_; }, [](Slider& s, float v) { s.Set(v, false); });
  t.Property("value", [](const Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

// The rects still refer to the source's objects until OnCloned runs. Listeners and the drag offset
// are not carried over.
Slider::Slider(const Slider& other)
    : Selectable(other),
      IDragHandler(other),
      IInitializePotentialDragHandler(other),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_),
      direction_(other.direction_),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

int Slider::Axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float v) const {
  // The bounds are sorted because std::clamp needs lo <= hi. With minValue 10 and maxValue 0, an
  // input of 12 gives 10.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  float c = std::clamp(v, lo, hi);
  if (wholeNumbers_) c = std::round(c);
  return c;
}

float Slider::Value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::NormalizedValue() const {
  // Equal bounds would divide by zero below. An inverted range works: min 10, max 0 and value 4
  // give -6 / -10 = 0.6.
  if (minValue_ == maxValue_) return 0;
  return std::clamp((Value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * v); }

void Slider::Set(float input, bool sendCallback) {
  float v = ClampValue(input);
  // Compared after clamping, so dragging on past the end raises no further events. The value and
  // visuals are updated before listeners run, so they read the new state.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}
void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, false);
  // Needed because Set returns early when the value still fits. With value 5 and max 10, raising
  // min from 0 to 2 keeps 5 but moves the normalized value from 0.5 to 0.375.
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, false);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int a = Axis();
  float n = NormalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 amin(0, 0), amax(1, 1);
    auto* img = fill->gameObject()->GetComponent<Image>();
    // A Filled image shows the amount itself and keeps its anchors fully stretched. Otherwise one
    // anchor edge moves: 0.3 spans 0 to 0.3, or 0.7 to 1 when reversed.
    if (img && img->GetType() == ImageType::Filled) {
      img->SetFillAmount(n);
    } else if (Reversed()) {
      amin[a] = 1 - n;
    } else {
      amax[a] = n;
    }
    fill->SetAnchorMin(amin);
    fill->SetAnchorMax(amax);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 amin(0, 0), amax(1, 1);
    // Both anchors meet at one point along the axis, while the other axis stays stretched over the
    // parent.
    amin[a] = amax[a] = Reversed() ? 1 - n : n;
    handle->SetAnchorMin(amin);
    handle->SetAnchorMax(amax);
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
  Selectable::OnRectTransformDimensionsChange();
  UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e, const Camera* cam) {
  RectTransform* handle = handleRect_.Get();
  RectTransform* fill = fillRect_.Get();
  // The handle's parent is preferred as the drag area; the fill's parent serves only when there is
  // no handle.
  auto* clickRect = handle ? dynamic_cast<RectTransform*>(handle->Parent())
                           : fill ? dynamic_cast<RectTransform*>(fill->Parent()) : nullptr;
  if (!clickRect) return;
  int a = Axis();
  Rect r = clickRect->GetRect();
  float size = a == 0 ? r.width : r.height;
  if (size <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, e.position, cam, local)) return;
  // Moves the origin from the pivot to the rect's corner. In a rect with x -100 and width 200, a
  // local x of 50 becomes 150, so v is 0.75 when offset_ is zero.
  local -= Vector2(r.x, r.y);
  float v = std::clamp((local - offset_)[a] / size, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  offset_ = {0, 0};
  RectTransform* handle = handleRect_.Get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.enterEventCamera())) {
    Vector2 local;
    // Remembers where the handle was grabbed, so that the value does not jump on the press. A
    // press elsewhere keeps a zero offset and moves the value at once.
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(), local))
      offset_ = local;
  } else {
    UpdateDrag(e, e.pressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!MayDrag(e)) return;
  UpdateDrag(e, e.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  Retarget(fillRect_, map);
  Retarget(handleRect_, map);
}

}  // namespace engine
