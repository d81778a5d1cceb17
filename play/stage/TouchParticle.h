#pragma once
// TouchParticle: a particle burst at a touch or a judged tap. It plays
// whenever it is turned on and hands itself back to its pool after a fixed
// time.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/IGameObjectPoolRentable.h"

class TouchParticle : public engine::Behaviour, public IGameObjectPoolRentable {
  TW_TYPE(TouchParticle, engine::Behaviour)
 public:
  TouchParticle() = default;
  // A copy starts without its pool's return action.
  TouchParticle(const TouchParticle& other)
      : engine::Behaviour(other), _particle(other._particle), _autoDeleteTime(other._autoDeleteTime) {}

  engine::Ptr<engine::ParticleSystem> _particle;
  // Seconds.
  float _autoDeleteTime = 2.0f;
  // Seconds since it was turned on.
  float DeleteTimer = 0.0f;

  engine::ParticleSystem* Particle() const { return _particle.Get(); }
  engine::Action OnReturn() const override { return onReturn_; }
  void OnReturn(engine::Action action) override { onReturn_ = std::move(action); }

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Action onReturn_;
};
