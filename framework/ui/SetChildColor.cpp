/*
 * Writes Color to each sprite renderer that GetComponentsInChildren returns; changing Color alone
 * does nothing here until SetColor runs.
 */
#include "framework/ui/SetChildColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/SpriteRenderer.h"

TW_DEFINE_TYPE(SetChildColor, "SetChildColor") {
  TW_FIELD(Color);
  TW_FIELD(_btUpdate);
  TW_METHOD(SetColor);
}

void SetChildColor::SetColor() {
  for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) r->color = Color;
}
