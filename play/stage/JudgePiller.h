#pragma once
// JudgePiller: the coloured bar that flashes across a lane where a note was
// judged and fades out along the effect settings' alpha curve; it hands
// itself back to its pool after the display time.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/IGameObjectPoolRentable.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/LaneID.h"

class JudgePiller : public engine::Behaviour, public IGameObjectPoolRentable {
  TW_TYPE(JudgePiller, engine::Behaviour)
 public:
  JudgePiller() = default;
  // A copy starts without its pool's return action.
  JudgePiller(const JudgePiller& other) : engine::Behaviour(other), Renderer(other.Renderer), Timer(other.Timer) {}

  // In sized draw mode.
  engine::Ptr<engine::SpriteRenderer> Renderer;
  // Seconds since it was set.
  float Timer = 0.0f;

  engine::Action OnReturn() const override { return onReturn_; }
  void OnReturn(engine::Action action) override { onReturn_ = std::move(action); }

  // Across laneID from startGrid over widthGrid chart width units (a whole
  // lane is the chart's width resolution), in the colour of the judgement.
  void SetWidth(ID::JudgeID color, ID::LaneID laneID, int startGrid, int widthGrid);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void Update() override;

 private:
  void SetAlpha();
  engine::Action onReturn_;
};
