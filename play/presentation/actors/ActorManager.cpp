/*
 * Builds the two stage characters from the saved main and partner ids and switches their animation
 * on and off. Reset replaces the old pair, then gives each new actor its index, its id and the
 * running sequence's score. Pause and Resume share one walk over both sides.
 */
#include "play/presentation/actors/ActorManager.h"

#include "engine/assets/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "play/presentation/actors/ActorAnimator.h"
#include "play/presentation/actors/ActorBase.h"
#include "play/sequence/PlaySequence.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"

TW_DEFINE_TYPE(Actor::ActorManager, "Actor.ActorManager") {}

namespace Actor {

namespace {

// Null means failure, already logged. An instance without an ActorBase is destroyed, so no stray
// object stays under the parent.
ActorBase* MakeActor(ID::ActorID actor, engine::Transform* parent) {
  const std::shared_ptr<engine::Layout>& prefab = actor.ActorPrefab();
  if (!prefab) {
    engine::Log::Error("ActorManager: " + actor.EnumName() + " has no stage object.");
    return nullptr;
  }
  engine::GameObject* object = prefab->Instantiate(parent);
  ActorBase* base = object ? object->GetComponent<ActorBase>() : nullptr;
  if (!base && object) {
    engine::Log::Error("ActorManager: the stage object of " + actor.EnumName() + " has no Actor.ActorBase.");
    engine::Object::Destroy(object);
  }
  return base;
}

}  // namespace

void ActorManager::Reset() {
  const PlaySequence* sequence = PlaySequence::Ins();
  const Score::ScoreResource* score = sequence ? sequence->ScoreResource() : nullptr;
  UserDatas::ActorData* actors = UserData::Actor();
  // Comes before the check, so a Reset without a score or user data still clears the old pair.
  Actors.Destroy();
  if (!score || !actors) return;
  Actors.Left = MakeActor(actors->MainID, transform());
  Actors.Right = MakeActor(actors->PartnerID, transform());
  if (Actors.Left) Actors.Left->Initialize(0, actors->MainID, *score);
  if (Actors.Right) Actors.Right->Initialize(1, actors->PartnerID, *score);
}

void ActorManager::SetAnimating(bool on) {
  for (const engine::Ptr<ActorBase>& side : {Actors.Left, Actors.Right}) {
    if (!side || !side->ActorAnimator) continue;
    side->ActorAnimator->SetEnabled(on);
    // The ActorAnimator component and the engine animator it holds have separate switches; both
    // must follow the pause.
    if (side->ActorAnimator->Animator) side->ActorAnimator->Animator->SetEnabled(on);
  }
}

void ActorManager::Pause() { SetAnimating(false); }

void ActorManager::Resume() { SetAnimating(true); }

}  // namespace Actor
