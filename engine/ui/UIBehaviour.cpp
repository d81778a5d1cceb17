/*
 * Gives UI components their rect transform, an enabled property and a way to run a hook over the
 * active ones on an object.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TW_DEFINE_TYPE(UIBehaviour, "engine.UIBehaviour") {
  // Reads as 1 or 0; writing anything but 0 enables, so 0.5 counts as on.
  t.Property("enabled", [](const UIBehaviour& b) { return b.Enabled() ? 1.0f : 0.0f; },
             [](UIBehaviour& b, float v) { b.SetEnabled(v != 0.0f); });
}

// Null when the object's transform is not a RectTransform.
RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void UIBehaviour::ForEachActive(GameObject* go, const std::function<void(UIBehaviour&)>& hook) {
  if (!go) return;
  std::vector<Ptr<UIBehaviour>> list;
  for (auto& c : go->Components())
    if (auto* u = dynamic_cast<UIBehaviour*>(c.get())) list.emplace_back(u);
  for (auto& u : list)
    if (u && u->IsActiveAndEnabled()) hook(*u);
}

}  // namespace engine
