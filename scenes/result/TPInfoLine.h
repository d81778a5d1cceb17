#pragma once
// ResultScene.TPInfoLine: one point bonus of the point panel.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}

namespace ResultScene {

class TPInfoLine : public engine::Behaviour {
  TW_TYPE(TPInfoLine, engine::Behaviour)
 public:
  engine::Ptr<engine::Text> LabelText;
  engine::Ptr<engine::Text> TPText;

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace ResultScene
