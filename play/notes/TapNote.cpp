/*
 * Carries one pooled tap from spawn to grade. Initialize picks the sprite and enters Flow, where
 * the note is laid out on its lane and ExecuteFlow moves it by the clock. Both the player's
 * touches and the note's own timeouts end in JudgeOccurred, which grades the gap, reports it,
 * gives feedback and sends the note to Cache. The state is the guard: outside Flow JudgeOccurred
 * returns at once, so a tap is graded only once per use.
 */
#include "play/notes/TapNote.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/ui/Retarget.h"
#include "framework/core/SpriteExtensions.h"
#include "framework/ui/Viverator.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/JudgeLimitRecord.h"
#include "play/loader/PlayResource.h"
#include "play/render/RenderQueueResolver.h"
#include "play/stage/JudgePointFx.h"

TW_DEFINE_TYPE(Score::Objects::TapNote, "Score.Objects.TapNote") {
  TW_FIELD(BaseRenderer);
  TW_FIELD(ArrowRenderer);
  TW_FIELD(OutlineGlowWidth);
  TW_METHOD(EnterCache);
  TW_METHOD(ExecuteCache);
  TW_METHOD(EnterFlow);
  TW_METHOD(ExecuteFlow);
}

namespace Score::Objects {

namespace {

float WindowSecond(ID::JudgeLimitID::Enum window) { return ID::JudgeLimitID::GetRecord(window).Second; }

void TakeNextStandardIndex(engine::SpriteRenderer* renderer) {
  if (!renderer) return;
  renderer->GetMaterial()->renderQueue = RenderQueueResolver::GetNextStandardNoteIndex();
}

}  // namespace

// Copies only what the template defines; the claim and the current glow width start from their
// defaults.
TapNote::TapNote(const TapNote& other)
    : NoteBase(other),
      BaseRenderer(other.BaseRenderer),
      ArrowRenderer(other.ArrowRenderer),
      OutlineGlowWidth(other.OutlineGlowWidth) {}

void TapNote::OnCloned(const engine::CloneMap& map) {
  NoteBase::OnCloned(map);
  engine::Retarget(BaseRenderer, map);
  engine::Retarget(ArrowRenderer, map);
}

bool TapNote::IsJudgeBegan() const { return JudgeSecondGap() >= WindowSecond(ID::JudgeLimitID::Enum::GoodFast); }
bool TapNote::IsJudgePast() const { return JudgeSecondGap() >= WindowSecond(ID::JudgeLimitID::Enum::GoodLate); }

void TapNote::Initialize(Raw::IBase* data) {
  NoteBase::Initialize(data);
  // A claim left from the last use would make TapNotePlayer skip this tap and let ExecuteFlow
  // judge it as a hit unaided.
  IsFastJudgeAllowed = false;
  GlowWidth = ScoreData && ScoreData->IsExTap() ? OutlineGlowWidth : 0;
  if (BaseRenderer && ScoreData) {
    PlayResource* resource = PlayResource::Ins();
    std::shared_ptr<engine::Sprite> sprite;
    if (resource) {
      // Ex-tap is tested before flow, so a tap that is both looks like an ex-tap. With no sprite
      // found, the note keeps the one it has.
      sprite = ScoreData->IsExTap() ? resource->ExTapSprite()
               : ScoreData->IsFlow() ? resource->FlowTapSprite()
                                     : resource->TapSprite();
    }
    if (sprite) BaseRenderer->sprite = sprite;
  }
  // Reopens judging, since IsJudgeAllowed answers true in any state but Flow.
  GoNext(eState::Flow);
  // The base draws its numbers before the arrow, so the arrow gets the later one in both
  // sequences.
  TakeNextStandardIndex(BaseRenderer.Get());
  TakeNextStandardIndex(ArrowRenderer.Get());
  if (BaseRenderer) BaseRenderer->sortingOrder = RenderQueueResolver::GetNextStandardNoteSortingOrderIndex();
  if (ArrowRenderer) ArrowRenderer->sortingOrder = RenderQueueResolver::GetNextStandardNoteSortingOrderIndex();
}

void TapNote::EnterCache() {
  if (BaseRenderer) BaseRenderer->SetEnabled(false);
}

void TapNote::EnterFlow() {
  if (BaseRenderer) BaseRenderer->SetEnabled(true);
  Layout();
}

void TapNote::Layout() {
  if (!ScoreData || !BaseRenderer) return;
  const ID::LaneID lane = ScoreData->LaneID();
  engine::Transform& node = *transform();
  SpriteExtensions::SetSizeX(BaseRenderer.Get(),
                             SO::LaneSO::GetSpriteSizeX(node, lane, ScoreData->WidthRatio()) * 10.0f * 0.99f);
  SO::LaneSO::SetRotation(node, lane);
  SO::LaneSO::SetPosition(node, *BaseRenderer, lane, ScoreData->StartRatio());
  // The arrow marks side lanes only; it is set both ways because a pooled note may have served
  // another kind of lane.
  if (ArrowRenderer) ArrowRenderer->gameObject()->SetActive(!lane.IsGround());
  // Comes last because SetPosition places the note on its lane and this then replaces only z.
  AlignmentSecond();
}

void TapNote::AlignmentSecond() {
  const Score::NoteDistanceData* distance =
      PlaySeq && PlaySeq->ScorePlayer ? &PlaySeq->ScorePlayer->NoteDistanceData : nullptr;
  if (!distance || !LaneSO) return;
  engine::Vector3 p = transform()->LocalPosition();
  p.z = distance->GetDist(ScoreSecond()) + LaneSO->Origin().z;
  transform()->SetLocalPosition(p);
}

// More than one of these checks can hold in a frame; the first call to be graded leaves Flow and
// the later ones return at once. A claim made at 4.95 on an ex-tap at 5.00 waits here and is
// graded with gap 0 on the first frame at or after 5.00.
void TapNote::ExecuteFlow() {
  const float second = PlayingSecond();
  if (IsFastJudgeAllowed && ScoreSecond() <= second) JudgeOccurred(0.0f);
  if (IsAuto() && ScoreSecond() < second) JudgeOccurred(0.0f);
  // Untouched past the Near window: judged with its gap, which BadLate grades.
  if (IsJudgePast()) JudgeOccurred(JudgeSecondGap());
  AlignmentSecond();
}

void TapNote::JudgeOccurred(float gap) {
  // Despite its name, IsJudgeAllowed is true when the note can no longer be judged.
  if (IsJudgeAllowed() || !ScoreData) return;
  // Auto play fires on the first frame after the chart second, so the frame's delay must not count
  // against the grade.
  if (IsAuto()) gap = 0.0f;
  ID::JudgeID grade = ID::JudgeLimitID::GetJudgeID(gap, false);
  // Only Near is lifted to Just; a Miss stays a Miss, and the reported gap is unchanged.
  if (ScoreData->IsExTap() && grade == ID::JudgeID::Near) grade = ID::JudgeID::Just;
  const Raw::Tap& tap = *ScoreData;
  const engine::Vector3 at = transform()->Position();
  if (JudgePointFx* fx = JudgePointFx::Ins())
    fx->CreateTap(grade, at.x, at.y, 0.0f, tap.LaneID(), tap.WidthRatio(), ID::NoteID::Tap);
  if (PlaySeq) PlaySeq->OnJudge.Invoke(this, grade, gap);
  const bool isHit = grade != ID::JudgeID::Miss;
  bool feedback = isHit;
  // A standard tap missed early still answers the touch, one that ran out does not: a Miss at gap
  // -0.12 gives pillar and sound, one at +0.12 neither. Other taps need a hit.
  if (tap.IsStandard()) feedback = isHit || gap < 0.0f;
  if (feedback) {
    if (JudgePointFx* fx = JudgePointFx::Ins()) fx->CreateJudgePiller(grade, tap.LaneID(), tap.StartPos(), tap.Width());
    if (tap.IsExTap()) Viverator::Short();
    tap.PlaySound(grade, false);
  }
  // Last, so that the effects and the OnJudge listeners still meet a note in Flow with its chart
  // data.
  ResistCache(false);
}

void TapNote::ResistCache(bool isInitialize) {
  // The state first: a note handed back is no longer judgeable.
  GoNext(eState::Cache);
  NoteBase::ResistCache(isInitialize);
}

}  // namespace Score::Objects
