/*
 * Keeps the main character's figure on the map in line with the player's progress. Initialize
 * binds the saved character's sprites and starts the walking animation; LateUpdate then copies the
 * current frame into the image, and SetStepID moves the figure. The state routines are empty, so
 * the states run no logic of their own.
 */
#include "story/map/MapActor.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "play/actor/ActorAnimePlayer.h"
#include "play/actor/IActorSpriteResource.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "story/map/MapManager.h"
#include "story/map/MapView.h"
#include "story/map/MapViewScroll.h"
#include "story/map/StepObject.h"

namespace Map {

TW_DEFINE_TYPE(MapActor, "Map.MapActor") {
  TW_FIELD(ActorImage);
  TW_FIELD(ActorButton);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteWalk);
  TW_METHOD(ExecuteEvent);
}

void MapActor::Awake() {
  SingletonStateInScene::Awake();
  // Hidden until Initialize has chosen the character to show.
  if (ActorImage) ActorImage->SetEnabled(false);
  Animator = gameObject()->GetComponent<engine::Animator>();
  Player = gameObject()->GetComponent<Actor::ActorAnimePlayer>();
  if (ActorButton)
    ActorButton->SetCallback([this] {
      // The manager is handed its own StepID, so OnStepTouch takes the branch that starts the
      // current step's event, not a move.
      if (MapScene::MapManager* manager = MapScene::MapManager::Ins()) manager->OnStepTouch(manager->StepID);
      if (MapScene::MapViewScroll* scroll = MapScene::MapViewScroll::Ins(); scroll && ActorImage)
        scroll->SetTarget(ActorImage->rectTransform(), false);
    });
}

void MapActor::LateUpdate() {
  SingletonStateInScene::LateUpdate();
  if (ActorImage && Player && Player->IsVaild()) ActorImage->SetSprite(Player->CurrentSprite());
}

void MapActor::Initialize() {
  FollowMainActor();
  if (Player) Player->AnimeID = ID::ActorCommonAnimeID::Walk.IntValue();
  if (ActorImage) ActorImage->SetEnabled(true);
  if (Animator) Animator->Play("Walk");
  GoNext(eState::Idle);
}

void MapActor::FollowMainActor() {
  UserDatas::ActorData* actor = UserData::Actor();
  // Without a saved actor the previous sprites stay in use.
  if (Player && actor) Player->CommonSpriteResource = Actor::SpriteResourceOf(ID::AnyID(actor->MainID));
}

void MapActor::SetStepID(std::int32_t step) {
  // Stored before the step object is looked up: if there is none, StepID still changes but the
  // figure stays where it was.
  StepID = step;
  MapScene::MapView* view = MapScene::MapView::Ins();
  MapScene::StepObject* object = view ? view->FindStepObject(step) : nullptr;
  if (!object) return;
  const engine::Vector2 centre = object->Center();
  auto* parent = dynamic_cast<engine::RectTransform*>(transform()->Parent());
  const engine::Rect r = parent ? parent->GetRect() : engine::Rect{0, 0, 0, 0};
  // The parent's rect shifts the centre, x added and y subtracted: with r at (-960, -491), a
  // centre of (100, -200) becomes (-860, 291). Without a RectTransform as parent the shift is
  // zero.
  transform()->SetLocalPosition({centre.x + r.x, centre.y - r.y, 0});
}

engine::Routine MapActor::ExecuteLoading() { co_return; }
engine::Routine MapActor::ExecuteIdle() { co_return; }
engine::Routine MapActor::ExecuteWalk() { co_return; }
engine::Routine MapActor::ExecuteEvent() { co_return; }

void MapActor::OnCloned(const engine::CloneMap& map) {
  SingletonStateInScene::OnCloned(map);
  engine::Retarget(ActorImage, map);
  engine::Retarget(ActorButton, map);
  engine::Retarget(Player, map);
  engine::Retarget(Animator, map);
}

}  // namespace Map
