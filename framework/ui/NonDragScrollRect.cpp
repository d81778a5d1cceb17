/*
 * Drops drag events and lets wheel events through by a flag.
 */
#include "framework/ui/NonDragScrollRect.h"

#include "engine/core/TypeInfo.h"

TW_DEFINE_TYPE(NonDragScrollRect, "NonDragScrollRect") { TW_FIELD(IsScrollable); }

// Not forwarding to the base is what disables dragging.
void NonDragScrollRect::OnDrag(engine::PointerEventData&) {}

void NonDragScrollRect::OnScroll(engine::PointerEventData& e) {
  if (IsScrollable) engine::ScrollRect::OnScroll(e);
}
