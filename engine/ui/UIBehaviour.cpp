#include "engine/ui/UIBehaviour.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TW_DEFINE_TYPE(UIBehaviour, "engine.UIBehaviour") {
  t.Property("enabled", [](const UIBehaviour& b) { return b.Enabled() ? 1.0f : 0.0f; },
             [](UIBehaviour& b, float v) { b.SetEnabled(v != 0.0f); });
}

RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace engine
