#pragma once
// Option.JudgeAdjustLine: one scrolling beat line of the tapping lane, kept in
// the lane's pool. It crosses x = 0 at its beat and goes back to the pool
// once it has passed the lane's width.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "framework/core/IGameObjectPoolRentable.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace Option {

class JudgeAdjustLane;

class JudgeAdjustLine : public engine::Behaviour, public IGameObjectPoolRentable {
  TW_TYPE(JudgeAdjustLine, engine::Behaviour)
 public:
  static constexpr float kNearSecond = 0.05f;
  static constexpr float kNearScale = 1.5f;

  JudgeAdjustLine() = default;
  // A copy starts without its lane and its pool's return action.
  JudgeAdjustLine(const JudgeAdjustLine& other) : engine::Behaviour(other), TargetGraphic(other.TargetGraphic) {}

  // The beat time of the line (lane time, s).
  float TargetSecond = 0;
  engine::Ptr<JudgeAdjustLane> Player;
  engine::Ptr<engine::RectTransform> RectTransform;
  engine::Ptr<engine::Graphic> TargetGraphic;

  engine::Action OnReturn() const override { return onReturn_; }
  void OnReturn(engine::Action action) override { onReturn_ = std::move(action); }

  // Places the line against the lane time.
  void UpdatePosition();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Action onReturn_;
};

}  // namespace Option
