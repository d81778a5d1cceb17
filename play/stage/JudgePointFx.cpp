#include "play/stage/JudgePointFx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"

TW_DEFINE_TYPE(JudgePointFx, "JudgePointFx") {
  TW_FIELD(Piller);
  TW_FIELD(Particles);
}

void JudgePointFx::Awake() {
  engine::Behaviour::Awake();
  pillerPool_.Initialize(Piller.Get(), transform());
  for (size_t i = 0; i < particlePools_.size(); ++i)
    particlePools_[i].Initialize(i < Particles.size() ? Particles[i].Get() : nullptr, transform());
}

void JudgePointFx::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Piller, map);
  for (auto& particle : Particles) engine::Retarget(particle, map);
}

JudgePiller* JudgePointFx::CreateJudgePiller(ID::JudgeID id, ID::LaneID laneID, int startGrid, int widthGrid) {
  JudgePiller* piller = pillerPool_.Rent();
  piller->SetWidth(id, laneID, startGrid, widthGrid);
  return piller;
}

TouchParticle* JudgePointFx::Create(FxKind kind, float x, float y, float /*z*/) {
  TouchParticle* particle = particlePools_[static_cast<size_t>(kind)].Rent();
  particle->transform()->SetPosition({x, y, 0.0f});
  particle->gameObject()->SetActive(true);
  particle->transform()->SetParent(transform(), false);
  return particle;
}

void JudgePointFx::Reset() {
  pillerPool_.ReturnAll();
  for (auto& pool : particlePools_) pool.ReturnAll();
}
