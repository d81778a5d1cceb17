#pragma once
// A scroll rect cut down to one axis: the content follows the pointer while
// dragged, with no movement limits, elasticity, inertia, scroll bars or
// wheel scrolling. onValueChanged reports the normalised position when the
// content or the view moved. The base of the carousel.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/render/Bounds.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class HorizontalOrVerticalLayoutGroup;
class RectTransform;
}  // namespace engine

namespace ValsetEngine::UI {

class ScrollRectTest : public engine::UIBehaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IScrollHandler {
  TW_TYPE(ScrollRectTest, engine::UIBehaviour)
 public:
  TW_NESTED_ENUM(eSliderType, Vertical, Horizontal)

  ScrollRectTest() = default;
  ScrollRectTest(const ScrollRectTest& other);

  eSliderType m_SliderType = eSliderType::Vertical;
  float m_Size = 0;     // one item view's length along the axis
  float m_Spacing = 0;  // copied to the layout group when made
  engine::Vector2 m_Origin{0, 0};
  bool m_IsLoop = false;
  engine::Ptr<engine::RectTransform> m_Content;
  engine::Ptr<engine::RectTransform> m_Viewport;  // none: its own rect
  engine::UIEvent<engine::Vector2> onValueChanged;

  // The layout group on the content, found on first use.
  engine::HorizontalOrVerticalLayoutGroup* LayoutGroup();
  bool horizontal() const { return m_SliderType == eSliderType::Horizontal; }
  void SetHorizontal(bool on) { m_SliderType = on ? eSliderType::Horizontal : eSliderType::Vertical; }
  bool vertical() const { return m_SliderType == eSliderType::Vertical; }
  void SetVertical(bool on) { m_SliderType = on ? eSliderType::Vertical : eSliderType::Horizontal; }

  engine::RectTransform* ViewRect() const;
  engine::Vector2 normalizedPosition();
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  bool IsDraggingContent() const { return m_Dragging; }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  // Only refreshes layout and bounds: the wheel does not scroll it.
  void OnScroll(engine::PointerEventData& e) override;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
  // Keeps the other axis; applies only a real change.
  virtual void SetContentAnchoredPosition(engine::Vector2 position);
  void UpdateBounds();

  engine::Vector2 m_PointerStartLocalCursor{0, 0};
  engine::Vector2 m_ContentStartPosition{0, 0};
  engine::Bounds m_ContentBounds;
  engine::Bounds m_ViewBounds;
  engine::Bounds m_PrevContentBounds;
  engine::Bounds m_PrevViewBounds;
  engine::Vector2 m_PrevPosition{0, 0};
  bool m_Dragging = false;

 private:
  float NormalizedOnAxis(int axis);
  engine::Ptr<engine::HorizontalOrVerticalLayoutGroup> m_LayoutGroup;
};

}  // namespace ValsetEngine::UI
