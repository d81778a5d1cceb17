/*
 * Scrolls a content rectangle behind a view by drag, wheel, inertia and spring. The bounds of both
 * are kept in the view's local space, and CalculateOffset compares them to tell how far a move
 * would leave a gap at an edge. Input handlers move the content through
 * SetContentAnchoredPosition, while LateUpdate applies glide and spring-back, measures drag
 * velocity and raises onValueChanged. Bounds are cached, so UpdateBounds has to run after a layout
 * or position change and before CalculateOffset.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Retarget.h"

namespace engine {

// The normalised positions are registered through their getters and setters because no member
// stores them; they are derived from the bounds.
TW_DEFINE_TYPE(ScrollRect, "engine.ScrollRect") {
  TW_FIELD(content);
  TW_FIELD(viewport);
  TW_FIELD(horizontal);
  TW_FIELD(vertical);
  TW_FIELD(movementType);
  TW_FIELD(elasticity);
  TW_FIELD(inertia);
  TW_FIELD(decelerationRate);
  TW_FIELD(scrollSensitivity);
  t.Property("horizontalNormalizedPosition", [](const ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
             [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); });
  t.Property("verticalNormalizedPosition", [](const ScrollRect& s) { return s.VerticalNormalizedPosition(); },
             [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}

namespace {

// A critically damped spring towards target (from "Game Programming Gems 4").
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The lower limit keeps omega finite when elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True when the step has passed the target, from either side. Landing exactly on it, with a
  // velocity of zero, prevents oscillation.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

// How far a pull past the edge moves the content: less and less as it grows.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

void ComputeBounds(const RectTransform* view, const RectTransform* content, Bounds& viewBounds, Bounds& contentBounds) {
  if (!view) {
    viewBounds = contentBounds = Bounds();
    return;
  }
  Rect vr = view->GetRect();
  viewBounds = Bounds({vr.center().x, vr.center().y, 0}, {vr.width, vr.height, 0});
  if (!content) {
    contentBounds = Bounds();
    return;
  }
  // Going through world space takes in the content's own scale and rotation; the result is the
  // axis-aligned box around the four corners as the view sees them.
  Vector3 c[4];
  content->GetWorldCorners(c);
  Vector3 lo = view->InverseTransformPoint(c[0]), hi = lo;
  for (int i = 1; i < 4; ++i) {
    Vector3 p = view->InverseTransformPoint(c[i]);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  contentBounds.SetMinMax(lo, hi);
  // Content smaller than the view counts as filling it, around its pivot.
  Vector3 size = contentBounds.size, pos = contentBounds.center;
  Vector2 pivot = content->Pivot();
  // The padding is shared out by the pivot, so the pivot's edge stays put. With a view 200 wide,
  // content 100 wide and pivot x 0, the centre moves right by 50 and the left edge does not move.
  Vector3 excess = viewBounds.size - size;
  if (excess.x > 0) {
    pos.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds.size.x;
  }
  if (excess.y > 0) {
    pos.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds.size.y;
  }
  contentBounds = Bounds(pos, size);
}

}  // namespace

// Only settings are copied. Velocity, drag state, cached bounds and onValueChanged start afresh,
// and content and viewport still name the original's objects until OnCloned retargets them.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity) {}

RectTransform* ScrollRect::ViewRect() const { return viewport ? viewport.Get() : rectTransform(); }

void ScrollRect::UpdateBounds() { ComputeBounds(ViewRect(), content.Get(), viewBounds_, contentBounds_); }

// A pending layout can still change sizes, so callers run this before UpdateBounds.
void ScrollRect::EnsureLayoutHasRebuilt() const { LayoutRebuilder::RebuildPending(); }

// Returns the correction that closes the gap left at an edge if the content moved by delta;
// nothing is moved here. With a view from 0 to 100 and content from 0 to 300, a delta of +20 opens
// a gap on the left and gives -20. ComputeBounds makes the content at least as large as the view,
// so an axis has a gap on one side at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset(0, 0);
  if (movementType == ScrollMovementType::Unrestricted) return offset;
  Vector3 lo = contentBounds_.min(), hi = contentBounds_.max();
  Vector3 vlo = viewBounds_.min(), vhi = viewBounds_.max();
  if (horizontal) {
    lo.x += delta.x;
    hi.x += delta.x;
    float maxOffset = vhi.x - hi.x, minOffset = vlo.x - lo.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    lo.y += delta.y;
    hi.y += delta.y;
    float maxOffset = vhi.y - hi.y, minOffset = vlo.y - lo.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// Works on fresh local bounds, so the cached ones stay untouched. With a view from 0 to 100 and
// content from -50 to 250, the result is 50 / 200 = 0.25. Content pulled past an edge gives values
// outside 0..1.
float ScrollRect::HorizontalNormalizedPosition() const {
  Bounds vb, cb;
  ComputeBounds(ViewRect(), content.Get(), vb, cb);
  // With nothing hidden the division would be by zero or nearly so; the answer is then one end or
  // the other.
  if (cb.size.x <= vb.size.x || std::abs(cb.size.x - vb.size.x) < 1e-4f) return vb.min().x > cb.min().x ? 1.0f : 0.0f;
  return (vb.min().x - cb.min().x) / (cb.size.x - vb.size.x);
}

float ScrollRect::VerticalNormalizedPosition() const {
  Bounds vb, cb;
  ComputeBounds(ViewRect(), content.Get(), vb, cb);
  if (cb.size.y <= vb.size.y || std::abs(cb.size.y - vb.size.y) < 1e-4f) return vb.min().y > cb.min().y ? 1.0f : 0.0f;
  return (vb.min().y - cb.min().y) / (cb.size.y - vb.size.y);
}

Vector2 ScrollRect::NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPositionOnAxis(v.x, 0);
  SetNormalizedPositionOnAxis(v.y, 1);
}

// Inverts the getter: it finds where the content's lower edge must lie and shifts the local
// position by the difference. With 200 hidden and a view starting at 0, a value of 0.25 puts that
// edge at -50. The value is not clamped, and the horizontal and vertical switches are not
// consulted.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  if (!content) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float hidden = contentBounds_.size[axis] - viewBounds_.size[axis];
  float minPosition = viewBounds_.min()[axis] - value * hidden;
  Vector3 lp = content->LocalPosition();
  float next = lp[axis] + minPosition - contentBounds_.min()[axis];
  if (std::abs(lp[axis] - next) > 0.01f) {
    lp[axis] = next;
    content->SetLocalPosition(lp);
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  Vector2 cur = content->AnchoredPosition();
  if (!horizontal) position.x = cur.x;
  if (!vertical) position.y = cur.y;
  Vector2 d = position - cur;
  // Moves shorter than 1e-5 are dropped, which avoids needless layout and bounds work.
  if (d.x * d.x + d.y * d.y >= 1e-10f) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsActive() || !content) return;
  UpdateBounds();
  // If the screen point misses the view's plane, the start cursor stays at zero.
  pointerStartLocalCursor_ = {0, 0};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerButton::Left || !IsActive() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  // Measured from the start of the drag rather than from the last event, so the rubber resistance
  // is not applied on top of itself.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  // The offset first brings the content back to the edge; the elastic case then lets it out again
  // by the reduced amount. A pull of 100 past the left edge of a 200 wide view has offset -100 and
  // ends about 43 past it.
  position += offset;
  if (movementType == ScrollMovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  // The velocity is kept, so LateUpdate can carry on the glide.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActive() || !content) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  // Wheel up is positive; it shows what lies above, so the content moves down.
  delta.y *= -1;
  // With one axis enabled, the stronger wheel direction drives it. A delta of (3, -1) on a
  // vertical view becomes (0, 3).
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (dragging_) return;
  Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  if (movementType == ScrollMovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
  // Tells the next LateUpdate to use a softer spring; that call clears it again.
  scrolling_ = true;
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content ? content->AnchoredPosition() : Vector2(0, 0);
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
  UIBehaviour::LateUpdate();
  if (!content) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float dt = engine::Time::UnscaledDeltaTime();
  // A zero delta asks how far the content is out of place right now.
  Vector2 offset = CalculateOffset({0, 0});
  if (dt > 0 && !dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == ScrollMovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        float smooth = elasticity * (scrolling_ ? 3.0f : 1.0f);
        position[axis] = SmoothDamp(content->AnchoredPosition()[axis], content->AnchoredPosition()[axis] + offset[axis],
                                    speed, smooth, dt);
        if (std::abs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate. At 0.135, a speed
        // of 1000 falls to 135 after one second, however many frames that took.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == ScrollMovementType::Clamped) {
      Vector2 o = CalculateOffset(position - content->AnchoredPosition());
      position += o;
    }
    SetContentAnchoredPosition(position);
  }
  // Blends towards the speed since the last recorded position, by 16% for a 0.016 s frame and
  // fully from 0.1 s up. Holding still before release therefore fades the glide. It has to run
  // before UpdatePrevData overwrites prevPosition_.
  if (dragging_ && inertia && dt > 0) {
    Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
    velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      content->AnchoredPosition() != prevPosition_) {
    onValueChanged.Invoke(NormalizedPosition());
    // Recorded after the listeners have run, so a move they make through this object does not
    // raise a second event next frame.
    UpdatePrevData();
  }
  scrolling_ = false;
}

void ScrollRect::OnCloned(const CloneMap& map) {
  UIBehaviour::OnCloned(map);
  Retarget(content, map);
  Retarget(viewport, map);
}

void ScrollRect::OnEnable() {
  UIBehaviour::OnEnable();
  // Sets the baseline for change detection, so enabling by itself does not count as a scroll.
  UpdateBounds();
  UpdatePrevData();
}

void ScrollRect::OnDisable() {
  velocity_ = {0, 0};
  dragging_ = false;
  UIBehaviour::OnDisable();
}

}  // namespace engine
