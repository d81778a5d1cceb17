#pragma once
// Map.MapActor: the player's main character standing on the current step of
// the world map; touching it is the same as touching that step.
#include <cstdint>

#include "engine/core/Ptr.h"
#include "framework/statemachine/SingletonStateInScene.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}
namespace Actor {
class ActorAnimePlayer;
}

namespace Map {

namespace MapActorStates {
TW_ENUM(eState, Loading = 0, Idle = 1, Walk = 2, Event = 3)
}

class MapActor : public SingletonStateInScene<MapActor, MapActorStates::eState> {
  TW_TYPE(MapActor, SingletonStateInScene<MapActor, MapActorStates::eState>)
 public:
  using eState = MapActorStates::eState;

  engine::Ptr<engine::Image> ActorImage;
  engine::Ptr<ValsetEngine::UI::TWButton> ActorButton;
  engine::Ptr<Actor::ActorAnimePlayer> Player;
  engine::Ptr<engine::Animator> Animator;
  std::int32_t StepID = -1;

  // Shows the saved main character walking.
  void Initialize();
  // Takes the saved main character again, as the character select may have
  // changed it while the map is open.
  void FollowMainActor();
  // Places the figure on a step at once.
  void SetStepID(std::int32_t step);

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteIdle();
  engine::Routine ExecuteWalk();
  engine::Routine ExecuteEvent();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Map
