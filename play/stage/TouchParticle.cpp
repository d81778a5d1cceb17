/*
 * Plays a particle effect each time it is enabled, counts the time since then and calls the return
 * action once _autoDeleteTime has passed.
 */
#include "play/stage/TouchParticle.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/Time.h"
#include "engine/ui/Retarget.h"

TW_DEFINE_TYPE(TouchParticle, "TouchParticle") {
  t.Implements<IGameObjectPoolRentable>();
  TW_FIELD(_particle);
  TW_FIELD(_autoDeleteTime);
}

void TouchParticle::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(_particle, map);
}

void TouchParticle::OnEnable() {
  engine::Behaviour::OnEnable();
  if (_particle) _particle->Play();
  // Starts the count again, so a reused object gets its full time.
  DeleteTimer = 0.0f;
}

void TouchParticle::Update() {
  engine::Behaviour::Update();
  DeleteTimer += engine::Time::DeltaTime();
  if (DeleteTimer > _autoDeleteTime && onReturn_) onReturn_();
}
