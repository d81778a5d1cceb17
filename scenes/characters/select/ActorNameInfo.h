#pragma once
// ActorSelect.ActorNameInfo: a character's name, level and experience gauge.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace UserDatas {
class ActorStatus;
}

namespace ActorSelect {

class ActorNameInfo : public engine::Reflectable {
  TW_TYPE(ActorNameInfo, engine::Reflectable)
 public:
  ActorNameInfo() = default;
  ActorNameInfo(const ActorNameInfo&) = default;
  ActorNameInfo& operator=(const ActorNameInfo&) = default;

  engine::Ptr<engine::Text> NameText;
  engine::Ptr<engine::Text> LvText;
  // A filled image.
  engine::Ptr<engine::Image> ExpGaugeImage;

  void Initialize(const UserDatas::ActorStatus& status);
  void Retarget(const engine::CloneMap& map);
};

}  // namespace ActorSelect
