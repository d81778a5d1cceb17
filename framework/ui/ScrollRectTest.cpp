/*
 * Moves the content by the pointer's travel and reports the result once a frame. OnBeginDrag
 * records the pointer and content positions, OnDrag turns the travel since then into a new
 * position, and SetContentAnchoredPosition limits it to the active axis. UpdateBounds keeps the
 * view and content boxes that the normalised positions are computed from. LateUpdate compares
 * those boxes and the content position with the values last reported and invokes onValueChanged
 * when something differs, whatever caused the move.
 */
#include "framework/ui/ScrollRectTest.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Retarget.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(ScrollRectTest, "ValsetEngine.UI.ScrollRectTest") {
  TW_FIELD(m_SliderType);
  TW_FIELD(m_Size);
  TW_FIELD(m_Spacing);
  TW_FIELD(m_Origin);
  TW_FIELD(m_IsLoop);
  TW_FIELD(m_Content);
  TW_FIELD(m_Viewport);
  // Reads the member itself and not LayoutGroup(), so reading the field never starts a lookup.
  t.Field<engine::Ptr<engine::HorizontalOrVerticalLayoutGroup>>(
      "m_LayoutGroup", [](const ScrollRectTest& s) { return s.m_LayoutGroup; },
      [](ScrollRectTest& s, engine::Ptr<engine::HorizontalOrVerticalLayoutGroup> g) { s.m_LayoutGroup = g; });
}

namespace {
constexpr float kMinChange = 1e-10f;
float SqrMagnitude(engine::Vector2 v) { return v.x * v.x + v.y * v.y; }
}  // namespace

// Copies the set-up only. Drag state, bounds and the onValueChanged listeners are left out, so a
// copy starts idle and with nobody listening.
ScrollRectTest::ScrollRectTest(const ScrollRectTest& other)
    : engine::UIBehaviour(other),
      engine::IBeginDragHandler(other),
      engine::IDragHandler(other),
      engine::IEndDragHandler(other),
      engine::IScrollHandler(other),
      m_SliderType(other.m_SliderType),
      m_Size(other.m_Size),
      m_Spacing(other.m_Spacing),
      m_Origin(other.m_Origin),
      m_IsLoop(other.m_IsLoop),
      m_Content(other.m_Content),
      m_Viewport(other.m_Viewport),
      m_LayoutGroup(other.m_LayoutGroup) {}

engine::HorizontalOrVerticalLayoutGroup* ScrollRectTest::LayoutGroup() {
  // A failed lookup is not remembered, so it is repeated on each call until the content has a
  // group.
  if (!m_LayoutGroup && m_Content) m_LayoutGroup = m_Content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
  return m_LayoutGroup.Get();
}

engine::RectTransform* ScrollRectTest::ViewRect() const { return m_Viewport ? m_Viewport.Get() : rectTransform(); }

void ScrollRectTest::UpdateBounds() {
  engine::RectTransform* view = ViewRect();
  if (!view) return;
  engine::Rect vr = view->GetRect();
  m_ViewBounds = engine::Bounds({vr.center().x, vr.center().y, 0}, {vr.width, vr.height, 0});
  engine::RectTransform* content = m_Content.Get();
  if (!content) {
    m_ContentBounds = engine::Bounds();
    return;
  }
  engine::Vector3 c[4];
  content->GetWorldCorners(c);
  // The content's corners are brought into the view's local space because the two boxes are
  // compared there. Taking the extremes of all four corners keeps the box right when the content
  // is rotated or scaled against the view.
  engine::Vector3 lo = view->InverseTransformPoint(c[0]), hi = lo;
  for (int i = 1; i < 4; ++i) {
    engine::Vector3 p = view->InverseTransformPoint(c[i]);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  m_ContentBounds.SetMinMax(lo, hi);
}

float ScrollRectTest::NormalizedOnAxis(int axis) {
  UpdateBounds();
  float content = m_ContentBounds.size[axis], view = m_ViewBounds.size[axis];
  float contentMin = m_ContentBounds.min()[axis], viewMin = m_ViewBounds.min()[axis];
  // Content no longer than the view leaves nothing to scroll and could make the divisor below 0,
  // so the answer is just 0 or 1.
  if (content <= view) return viewMin > contentMin ? 1.0f : 0.0f;
  // Content 1000 long starting at -500 and a view 400 long starting at -200 give 300 / 600 = 0.5.
  // The result is not clamped: content dragged past an end reports less than 0 or more than 1.
  return (viewMin - contentMin) / (content - view);
}

float ScrollRectTest::horizontalNormalizedPosition() { return NormalizedOnAxis(0); }
float ScrollRectTest::verticalNormalizedPosition() { return NormalizedOnAxis(1); }
engine::Vector2 ScrollRectTest::normalizedPosition() {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRectTest::OnBeginDrag(engine::PointerEventData& e) {
  if (e.button != engine::PointerButton::Left || !IsActive()) return;
  UpdateBounds();
  m_PointerStartLocalCursor = {0, 0};
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera(),
                                                                   m_PointerStartLocalCursor);
  if (m_Content) m_ContentStartPosition = m_Content->AnchoredPosition();
  m_Dragging = true;
}

void ScrollRectTest::OnDrag(engine::PointerEventData& e) {
  if (!m_Dragging || e.button != engine::PointerButton::Left || !IsActive() || !m_Content) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera(),
                                                                        local))
    return;
  // Measured from the start of the drag and not from the last event, so rounding does not build
  // up. Content that began at 100 with the pointer going from 40 to 65 lands at 125.
  SetContentAnchoredPosition(m_ContentStartPosition + (local - m_PointerStartLocalCursor));
}

void ScrollRectTest::OnEndDrag(engine::PointerEventData& e) {
  if (e.button != engine::PointerButton::Left) return;
  m_Dragging = false;
}

void ScrollRectTest::OnScroll(engine::PointerEventData&) {
  if (!IsActive()) return;
  engine::LayoutRebuilder::RebuildPending();
  UpdateBounds();
}

void ScrollRectTest::SetContentAnchoredPosition(engine::Vector2 position) {
  engine::RectTransform* content = m_Content.Get();
  if (!content) return;
  engine::Vector2 current = content->AnchoredPosition();
  if (!horizontal()) position.x = current.x;
  if (!vertical()) position.y = current.y;
  if (SqrMagnitude(position - current) >= kMinChange) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRectTest::LateUpdate() {
  engine::UIBehaviour::LateUpdate();
  engine::RectTransform* content = m_Content.Get();
  if (!content) return;
  // Pending layout must be applied before the bounds are read, or a resized content would be
  // measured at its old size.
  engine::LayoutRebuilder::RebuildPending();
  UpdateBounds();
  engine::Vector2 position = content->AnchoredPosition();
  if (!(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) ||
      SqrMagnitude(position - m_PrevPosition) >= kMinChange) {
    onValueChanged.Invoke(normalizedPosition());
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    // This is the position read before the listeners ran. If a listener moves the content, the
    // next LateUpdate sees a difference and reports again.
    m_PrevPosition = position;
  }
}

void ScrollRectTest::OnDisable() {
  // Without this, a drag cut short by disabling would carry on at the next OnDrag after enabling.
  m_Dragging = false;
  engine::UIBehaviour::OnDisable();
}

void ScrollRectTest::OnCloned(const engine::CloneMap& map) {
  engine::UIBehaviour::OnCloned(map);
  engine::Retarget(m_Content, map);
  engine::Retarget(m_Viewport, map);
  // A cached group must follow the copy too: LayoutGroup() looks again only when the pointer is
  // empty.
  engine::Retarget(m_LayoutGroup, map);
}

}  // namespace ValsetEngine::UI
