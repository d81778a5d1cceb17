#pragma once
// A scroll rect that cannot be dragged and scrolls by the wheel only while
// IsScrollable.
#include "engine/ui/ScrollRect.h"

class NonDragScrollRect : public engine::ScrollRect {
  TW_TYPE(NonDragScrollRect, engine::ScrollRect)
 public:
  NonDragScrollRect() = default;
  NonDragScrollRect(const NonDragScrollRect& other) = default;

  bool IsScrollable = true;

  void OnDrag(engine::PointerEventData& e) override;
  void OnScroll(engine::PointerEventData& e) override;
};
