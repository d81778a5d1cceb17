#pragma once
// ActorSelect.ConfirmInfoObject: one side of the confirm page: a
// character's level, first idle frame and skills.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"
#include "scenes/characters/select/SkillLineSet.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace UserDatas {
class ActorStatus;
}

namespace ActorSelect {

class ConfirmInfoObject : public engine::Reflectable {
  TW_TYPE(ConfirmInfoObject, engine::Reflectable)
 public:
  ConfirmInfoObject() = default;
  ConfirmInfoObject(const ConfirmInfoObject&) = default;
  ConfirmInfoObject& operator=(const ConfirmInfoObject&) = default;

  engine::Ptr<engine::Text> LvText;
  engine::Ptr<engine::Image> ActorImage;
  SkillLineSet SkillLines;

  void Initialize(const UserDatas::ActorStatus& status);
  void Retarget(const engine::CloneMap& map);
};

}  // namespace ActorSelect
