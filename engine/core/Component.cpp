/*
 * Turns enable, disable and destroy requests on a behaviour into hook calls, guided by flags that
 * record how far it has come. The Do methods for awake, enable, disable and start set their flag
 * before the guarded hook runs, so a hook that asks for the same change again finds it already
 * made. Destruction runs OnDisable, then OnDestroy, then stops the routines and has the game
 * object give the component up.
 */
#include "engine/core/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(Component, "engine.Component") {}
TW_DEFINE_TYPE(Behaviour, "engine.Behaviour") {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::DestroyNow() {
  if (!IsAlive()) return;
  if (gameObject_ && gameObject_->transform() == static_cast<const void*>(this)) {
    Log::Error("Destroying the transform of a game object is not allowed; destroy the game object instead");
    return;
  }
  if (gameObject_) gameObject_->RemoveComponent(this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; ActivateComponents reads it when the object is
  // switched on.
  if (!gameObject() || !gameObject()->ActiveInHierarchy() || destroyed_) return;
  if (Runtime* rt = Runtime::Current(); rt && rt->InActivationBatch()) {
    rt->QueueActivation(gameObject());
    if (!enabled && live_) DoDisable();
    return;
  }
  if (enabled) {
    if (!awoken_) DoAwake();
    // Awake may itself have changed the enabled state, so both flags are read again.
    if (!live_ && enabled_) DoEnable();
  } else if (live_) {
    DoDisable();
  }
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && live_ && gameObject() && gameObject()->ActiveInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  Runtime* rt = Runtime::Current();
  if (!rt) return {};
  if (!gameObject() || !gameObject()->ActiveInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the the game object '" + gameObject()->Name() +
               "' is inactive!");
    return {};
  }
  return rt->StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
  // Only marks the routine as finished; an expired handle does nothing.
  if (auto r = routine.lock()) r->finished = true;
}

void Behaviour::StopAllCoroutines() {
  if (Runtime* rt = Runtime::Current()) rt->StopRoutines(this);
}

void Behaviour::DoAwake() {
  awoken_ = true;
  RunGuarded([this] { Awake(); });
}

void Behaviour::DoEnable() {
  live_ = true;
  RunGuarded([this] { OnEnable(); });
}

void Behaviour::DoDisable() {
  live_ = false;
  RunGuarded([this] { OnDisable(); });
}

void Behaviour::DoStart() {
  started_ = true;
  RunGuarded([this] { Start(); });
}

void Behaviour::DoDestroy() {
  RunGuarded([this] { OnDestroy(); });
}

void Behaviour::DestroyNow() {
  if (!IsAlive() || destroyed_) return;
  // Set before the hooks, so a DestroyNow from inside one returns at once.
  destroyed_ = true;
  if (live_) DoDisable();
  if (awoken_) DoDestroy();
  StopAllCoroutines();
  Component::DestroyNow();
}

}  // namespace engine
