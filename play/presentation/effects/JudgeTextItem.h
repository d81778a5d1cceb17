#pragma once
// JudgeTextItem: one pop-up of a judge grade's word. It rises for 0.6 s and
// then hands itself back to its pool; taken back early, its rise stops.
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Image.h"
#include "framework/core/IGameObjectPoolRentable.h"

class JudgeTextItem : public engine::Behaviour, public IGameObjectPoolRentable {
  TW_TYPE(JudgeTextItem, engine::Behaviour)
 public:
  static constexpr float kLifeSeconds = 0.6f;
  static constexpr float kRise = 100.0f;

  JudgeTextItem() = default;
  // A copy starts without its pool's return action.
  JudgeTextItem(const JudgeTextItem& other) : engine::Behaviour(other), Image(other.Image) {}

  engine::Ptr<engine::Image> Image;

  engine::Action OnReturn() const override { return onReturn_; }
  void OnReturn(engine::Action action) override { onReturn_ = std::move(action); }

  // Rises from start (canvas units in its parent) and goes back when done.
  void Play(engine::Vector2 start);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnDisable() override;

 private:
  engine::Action onReturn_;
  engine::Tween rise_;
};
