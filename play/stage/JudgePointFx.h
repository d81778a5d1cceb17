#pragma once
// JudgePointFx: the owner of the judge effects' pools: one of judge pillars
// and one of touch particles per kind. It rents and places them; they hand
// themselves back.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "framework/core/GameObjectPool.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/LaneID.h"
#include "play/stage/JudgePiller.h"
#include "play/stage/TouchParticle.h"

class JudgePointFx : public engine::Behaviour {
  TW_TYPE(JudgePointFx, engine::Behaviour)
 public:
  TW_NESTED_ENUM(FxKind, TouchPoint = 0, TapGreat = 1, TapGood = 2, TapBad = 3)

  JudgePointFx() = default;
  // A copy has pools of its own, made when it wakes.
  JudgePointFx(const JudgePointFx& other)
      : engine::Behaviour(other), Piller(other.Piller), Particles(other.Particles) {}

  engine::Ptr<JudgePiller> Piller;
  // By FxKind (4 entries).
  std::vector<engine::Ptr<TouchParticle>> Particles = std::vector<engine::Ptr<TouchParticle>>(4);

  JudgePiller* CreateJudgePiller(ID::JudgeID id, ID::LaneID laneID, int startGrid, int widthGrid);
  // A particle of the kind at (x, y) under this object; z is not used.
  TouchParticle* Create(FxKind kind, float x, float y, float z);
  // Every rented pillar and particle back to its pool.
  void Reset();

  const GameObjectPool<JudgePiller>& PillerPool() const { return pillerPool_; }
  const GameObjectPool<TouchParticle>& ParticlePool(FxKind kind) const {
    return particlePools_[static_cast<size_t>(kind)];
  }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  GameObjectPool<JudgePiller> pillerPool_;
  std::array<GameObjectPool<TouchParticle>, 4> particlePools_;
};
