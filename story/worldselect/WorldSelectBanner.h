#pragma once
// One world's banner in the world select: a button showing the world's banner picture.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/MapID.h"

namespace engine {
class RectTransform;
}
namespace ValsetEngine::UI {
class AnimButton;
}

namespace WorldSelect {

class WorldSelectBanner : public engine::Behaviour {
  TW_TYPE(WorldSelectBanner, engine::Behaviour)
 public:
  WorldSelectBanner() = default;
  WorldSelectBanner(const WorldSelectBanner& other) : engine::Behaviour(other), Button(other.Button), MapID(other.MapID) {}

  engine::Ptr<ValsetEngine::UI::AnimButton> Button;
  ID::MapID MapID;

  engine::RectTransform* RectTransform();
  // Shows the world's banner (the all-worlds banner for All) from the asset cache.
  void SetMapID(ID::MapID world);
  void OnIndexChanged(int index);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ptr<engine::RectTransform> rectTransform_;
};

}  // namespace WorldSelect
