#pragma once
// ActorSelect.ItemInfoObjectLine: one item of the detail page's item line:
// its label, the owned count and the use button.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"

namespace engine {
class Text;
}
namespace ValsetEngine::UI {
class AnimButton;
}

namespace ActorSelect {

class ItemInfoObjectLine : public engine::Reflectable {
  TW_TYPE(ItemInfoObjectLine, engine::Reflectable)
 public:
  ItemInfoObjectLine() = default;
  ItemInfoObjectLine(const ItemInfoObjectLine&) = default;
  ItemInfoObjectLine& operator=(const ItemInfoObjectLine&) = default;

  engine::Ptr<ValsetEngine::UI::AnimButton> UseButton;
  // Set in content.
  engine::Ptr<engine::Text> LabelText;
  engine::Ptr<engine::Text> CountText;

  void Retarget(const engine::CloneMap& map);
};

}  // namespace ActorSelect
