/*
 * Rents, places and takes back the effects shown for touches and judgements. Awake binds each pool
 * to its template, and Update turns new touches from the score player into bursts, while
 * CreateJudgePiller and CreateTap serve callers that report a judgement. Start ties Reset to the
 * sequence's restart event, so a replay begins with no effects left over. A missing template turns
 * its effect off, and the create methods then return null, which callers must expect.
 */
#include "play/stage/JudgePointFx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Retarget.h"
#include "masterdata/settings/LaneSO.h"
#include "play/sequence/PlaySequence.h"

TW_DEFINE_TYPE(JudgePointFx, "JudgePointFx") {
  TW_FIELD(Piller);
  TW_FIELD(Particles);
  TW_FIELD(Magnification);
}

namespace {

// Gives null both for a kind beyond the end of the list and for an empty entry, so callers need
// one test.
TouchParticle* ParticleOf(const std::vector<engine::Ptr<TouchParticle>>& list, size_t kind) {
  return kind < list.size() ? list[kind].Get() : nullptr;
}

}  // namespace

void JudgePointFx::Awake() {
  SingletonInScene<JudgePointFx>::Awake();
  pillerPool_.Initialize(Piller.Get(), transform());
  for (size_t i = 0; i < particlePools_.size(); ++i) particlePools_[i].Initialize(ParticleOf(Particles, i), transform());
}

void JudgePointFx::Start() {
  SingletonInScene<JudgePointFx>::Start();
  // The flag keeps a second Start from adding a second handler; without a sequence it stays false.
  if (PlaySequence* sequence = PlaySequence::Ins(); sequence && !subscribed_) {
    engine::Ptr<JudgePointFx> self(this);
    sequence->OnRestart += engine::Action([self] {
      // The handler tests its captured Ptr before use, instead of relying on a raw this.
      if (self) self->Reset();
    });
    subscribed_ = true;
  }
}

void JudgePointFx::OnCloned(const engine::CloneMap& map) {
  SingletonInScene<JudgePointFx>::OnCloned(map);
  engine::Retarget(Piller, map);
  for (auto& particle : Particles) engine::Retarget(particle, map);
}

engine::Routine JudgePointFx::PreLoad() {
  pillerPool_.Initialize(Piller.Get(), transform(), 20);
  for (size_t i = 0; i < particlePools_.size(); ++i)
    particlePools_[i].Initialize(ParticleOf(Particles, i), transform(), 20);
  // Each template is checked first, so a pool without one is skipped. The two remaining particle
  // kinds are initialized above but not filled in advance.
  if (Particles.size() > 0 && Particles[0]) co_yield particlePools_[0].PreloadAsync(20, 5);
  if (Particles.size() > 1 && Particles[1]) co_yield particlePools_[1].PreloadAsync(20, 5);
  if (Piller) co_yield pillerPool_.PreloadAsync(20, 5);
}

void JudgePointFx::Update() {
  SingletonInScene<JudgePointFx>::Update();
  PlaySequence* sequence = PlaySequence::Ins();
  // Without a touch template there is nothing to spawn, so the point list is not walked at all.
  if (!sequence || !sequence->ScorePlayer || !ParticleOf(Particles, 0)) return;
  for (const JudgePointData& point : sequence->ScorePlayer->PointDetector.PointList) {
    // A held touch is in another state, so it does not spawn a burst every frame.
    if (point.State != ID::InputStateID::Trigger) continue;
    const engine::Vector2 world = point.Position.World();
    Create(FxKind::TouchPoint, world.x, world.y, 0.0f);
  }
}

JudgePiller* JudgePointFx::CreateJudgePiller(ID::JudgeID id, ID::LaneID laneID, int startGrid, int widthGrid) {
  if (!Piller) return nullptr;
  JudgePiller* piller = pillerPool_.Rent();
  // Sets the rented pillar's age back to zero along with its place and colour.
  piller->SetWidth(id, laneID, startGrid, widthGrid);
  return piller;
}

TouchParticle* JudgePointFx::Create(FxKind kind, float x, float y, float /*z*/) {
  // A kind without a template shows nothing.
  if (!ParticleOf(Particles, static_cast<size_t>(kind))) return nullptr;
  TouchParticle* particle = particlePools_[static_cast<size_t>(kind)].Rent();
  particle->transform()->SetPosition({x, y, 0.0f});
  particle->gameObject()->SetActive(true);
  particle->transform()->SetParent(transform(), false);
  return particle;
}

TouchParticle* JudgePointFx::CreateTap(ID::JudgeID grade, float x, float y, float z, ID::LaneID lane,
                                       float widthRatio, ID::NoteID noteKind) {
  // Just and JustPlus share the TapGreat particle; other grades stop before anything is rented.
  if (!grade.IsJust() || !ParticleOf(Particles, static_cast<size_t>(FxKind::TapGreat))) return nullptr;
  TouchParticle* particle = Create(FxKind::TapGreat, x, y, z);
  if (!particle) return nullptr;
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  // The emitter's span across the note: the ground lane's width, a wall's
  // height; a flick's burst stays narrow.
  float span = lanes.TotalWidth();
  // Tested before the walls, so a flick on a side wall also takes a tenth of the ground width, not
  // of the wall's height.
  if (noteKind == ID::NoteID::Flick) {
    widthRatio = 0.1f;
  } else if (lane == ID::LaneID::Left || lane == ID::LaneID::Right) {
    span = lanes.Height;
  }
  // Our particle system emits from a disc along the object's up axis, so the
  // burst keeps its upright turn and the disc's radius spans the note.
  const float scaleX = particle->transform()->LocalScale().x;
  // Dividing by the local x scale offsets the object's own scaling, and the half turns a width
  // into a radius. Span 10, scale 2, ratio 0.5 and Magnification 1 give 1.25. A zero scale would
  // divide by zero, so the radius is then left as it was.
  if (engine::ParticleSystem* system = particle->Particle(); system && scaleX != 0.0f)
    system->shapeRadius = 0.5f * Magnification * (span / scaleX * widthRatio);
  return particle;
}

void JudgePointFx::Reset() {
  pillerPool_.ReturnAll();
  for (auto& pool : particlePools_) pool.ReturnAll();
}
