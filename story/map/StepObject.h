#pragma once
// MapScene.StepObject: one step of the world map, a button the player
// touches. Its tint tells whether it is reached, reachable and affordable;
// it reacts only while the manager is idle and a neighbour (or its own
// opening event) allows entering it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "story/map/MapInfo.h"

namespace engine {
class Graphic;
class Image;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace MapScene {

class WayObject;
class MapIcon;

class StepObject : public engine::Behaviour {
  TW_TYPE(StepObject, engine::Behaviour)
 public:
  TW_NESTED_ENUM(eState, NoArrival = 0, NewStep = 1, Arrival = 2)
  static constexpr float BlinkPeriod = 1.2f;

  engine::Ptr<engine::Image> StepImage;
  Map::StepInfo Info;
  std::vector<engine::Ptr<WayObject>> InWays;
  std::vector<engine::Ptr<WayObject>> OutWays;
  engine::Ptr<MapIcon> IconObject;
  engine::Ptr<ValsetEngine::UI::TWButton> StepButton;
  engine::Ptr<engine::Graphic> StepGraphic;
  eState State = eState::NoArrival;
  std::int32_t RequireTP = 0;

  // The player's balance pays RequireTP.
  bool EnoughTP() const;
  // The step's local position moved down by half the picture's height times its pivot's y.
  engine::Vector2 Center() const;

  void Initialize(const Map::StepInfo& info);
  void UpdateInfo();
  void SetState(eState state) { State = state; }
  // A way ending here or starting here has its other step's event done.
  bool IsNeighbourDone() const;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace MapScene
