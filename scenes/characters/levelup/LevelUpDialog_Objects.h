#pragma once
// LevelUp.LevelUpDialog_Objects: what the level-up dialog shows: the
// character's icon, the old and the new level and one row per skill slot.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"
#include "masterdata/ids/ActorID.h"
#include "scenes/characters/levelup/LevelUp_StatusInfo.h"

class ActorIconImage;
namespace engine {
class Text;
}

namespace LevelUp {

class LevelUpDialog_Objects : public engine::Reflectable {
  TW_TYPE(LevelUpDialog_Objects, engine::Reflectable)
 public:
  LevelUpDialog_Objects() = default;
  LevelUpDialog_Objects(const LevelUpDialog_Objects&) = default;
  LevelUpDialog_Objects& operator=(const LevelUpDialog_Objects&) = default;

  engine::Ptr<::ActorIconImage> ActorIcon;
  engine::Ptr<engine::Text> BeforeLevelText;
  engine::Ptr<engine::Text> AfterLevelText;
  // Slot order.
  std::vector<engine::Ptr<LevelUp_StatusInfo>> StatusInfos;

  // Level indices (0 = level 1).
  void Initialize(ID::ActorID actorID, std::int32_t beforeLevel, std::int32_t afterLevel);
  // A copy of the dialog shows its own objects.
  void Retarget(const engine::CloneMap& map);
};

}  // namespace LevelUp
