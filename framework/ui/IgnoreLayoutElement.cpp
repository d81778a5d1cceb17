/*
 * Does its whole job in Awake, reusing a layout element the object already has.
 */
#include "framework/ui/IgnoreLayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutElement.h"

TW_DEFINE_TYPE(IgnoreLayoutElement, "IgnoreLayoutElement") {}

void IgnoreLayoutElement::Awake() {
  engine::Behaviour::Awake();
  gameObject()->GetOrAddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  // This has to stay last: the component is gone afterwards, so no member may be touched.
  engine::Object::DestroyImmediate(this);
}
