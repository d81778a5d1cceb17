#pragma once
// JudgePointFx: the particles of the play field: a small burst at every new
// touch, a burst on a note at every good judgement, and the judge pillars
// that rise from the lanes. It owns their pools (one of pillars, one of
// particles per kind), rents and places them; they hand themselves back.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "framework/core/GameObjectPool.h"
#include "framework/statemachine/SingletonInScene.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/LaneID.h"
#include "masterdata/ids/NoteID.h"
#include "play/stage/JudgePiller.h"
#include "play/stage/TouchParticle.h"

class JudgePointFx : public SingletonInScene<JudgePointFx> {
  TW_TYPE(JudgePointFx, SingletonInScene<JudgePointFx>)
 public:
  TW_NESTED_ENUM(FxKind, TouchPoint = 0, TapGreat = 1, TapGood = 2, TapBad = 3)

  JudgePointFx() = default;
  // A copy has pools of its own, made when it wakes.
  JudgePointFx(const JudgePointFx& other)
      : SingletonInScene<JudgePointFx>(other),
        Piller(other.Piller),
        Particles(other.Particles),
        Magnification(other.Magnification) {}

  engine::Ptr<JudgePiller> Piller;
  // By FxKind (4 entries).
  std::vector<engine::Ptr<TouchParticle>> Particles = std::vector<engine::Ptr<TouchParticle>>(4);
  // Scale of the tap burst's emitter width.
  float Magnification = 1.0f;

  // The pools from their templates under this object (capacity 20); then
  // 20 touch, great and pillar instances, five a frame.
  engine::Routine PreLoad();

  JudgePiller* CreateJudgePiller(ID::JudgeID id, ID::LaneID laneID, int startGrid, int widthGrid);
  // A particle of the kind at (x, y) under this object; z is not used.
  TouchParticle* Create(FxKind kind, float x, float y, float z);
  // The burst of a good judgement (Just or JustPlus) on a note, its emitter
  // fitted across the note; nothing for other grades.
  TouchParticle* CreateTap(ID::JudgeID grade, float x, float y, float z, ID::LaneID lane, float widthRatio,
                           ID::NoteID noteKind);
  // Every rented pillar and particle back to its pool.
  void Reset();

  const GameObjectPool<JudgePiller>& PillerPool() const { return pillerPool_; }
  const GameObjectPool<TouchParticle>& ParticlePool(FxKind kind) const {
    return particlePools_[static_cast<size_t>(kind)];
  }

 protected:
  void Awake() override;
  void Start() override;
  // A touch burst at every new touch of the frame.
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  GameObjectPool<JudgePiller> pillerPool_;
  std::array<GameObjectPool<TouchParticle>, 4> particlePools_;
  bool subscribed_ = false;
};
