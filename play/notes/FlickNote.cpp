/*
 * Lays a flick's body along its lane, moves it with the play clock and turns a recorded touch, or
 * the lack of one, into a grade. Initialize places it and enters Flow, where ExecuteFlow checks
 * for expiry and auto play before realigning. Complete just stores the touch; FlickNotePlayer then
 * calls JudgeOccurred with the gap when the time has come. JudgeOccurred turns away a note outside
 * Flow and ends in ResistCache, which leaves Flow.
 */
#include "play/notes/FlickNote.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/ui/Retarget.h"
#include "framework/core/SpriteExtensions.h"
#include "framework/ui/Viverator.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/JudgeLimitRecord.h"
#include "masterdata/settings/ScoreSO.h"
#include "play/render/RenderQueueResolver.h"
#include "play/stage/JudgePointFx.h"

TW_DEFINE_TYPE(Score::Objects::FlickNote, "Score.Objects.FlickNote") {
  TW_FIELD(_baseRenderer);
  TW_FIELD(FlickUpSprite);
  TW_FIELD(FlickHorizontalSprite);
  TW_METHOD(EnterCache);
  TW_METHOD(ExecuteCache);
  TW_METHOD(ExecuteFlow);
}

namespace Score::Objects {

namespace {
float WindowSecond(ID::JudgeLimitID::Enum window) { return ID::JudgeLimitID::GetRecord(window).Second; }

bool IsVertical(ID::Direction4ID direction) {
  return direction == ID::Direction4ID::Up || direction == ID::Direction4ID::Down;
}
}  // namespace

void FlickNote::OnCloned(const engine::CloneMap& map) {
  NoteBase::OnCloned(map);
  engine::Retarget(_baseRenderer, map);
}

bool FlickNote::IsJudgeBegan() const { return JudgeSecondGap() >= WindowSecond(ID::JudgeLimitID::Enum::BadFast); }
bool FlickNote::IsJudgePast() const { return JudgeSecondGap() >= WindowSecond(ID::JudgeLimitID::Enum::BadLate); }

void FlickNote::Initialize(Raw::IBase* data) {
  NoteBase::Initialize(data);
  // The object is reused: a completion time left from its last event would make IsCompleted true
  // for the new one before any touch.
  FlickTargetFingerID = -1;
  FlickCompleteTime = -1.0f;
  FlickCompletePos = {0.0f, 0.0f, 0.0f};
  // Before AlignmentSecond, whose margin reads the sprite and bounds set here.
  Layout();
  AlignmentSecond();
  if (_baseRenderer) {
    _baseRenderer->SetEnabled(true);
    _baseRenderer->GetMaterial()->renderQueue = RenderQueueResolver::GetNextStandardNoteIndex();
    _baseRenderer->sortingOrder = RenderQueueResolver::GetNextStandardNoteSortingOrderIndex();
  }
  GoNext(eState::Flow);
}

// The body runs the whole lane (its hit area does too): up a wall, or across
// the ground lane; mirrored on the left wall.
void FlickNote::Layout() {
  if (!ScoreData || !_baseRenderer || !LaneSO) return;
  const ID::LaneID lane = ScoreData->LaneID();
  SO::LaneSO::SetRotation(*transform(), lane);
  const std::shared_ptr<engine::Sprite>& sprite = IsVertical(ScoreData->Direction) ? FlickUpSprite : FlickHorizontalSprite;
  if (sprite) _baseRenderer->sprite = sprite;
  SpriteExtensions::SetSizeX(_baseRenderer.Get(), lane.IsGround() ? LaneSO->TotalWidth() : LaneSO->Height);
  _baseRenderer->flipX = lane.IsLeft();
}

void FlickNote::AlignmentSecond() {
  if (!ScoreData || !LaneSO || !PlaySeq || !PlaySeq->ScorePlayer) return;
  const ID::LaneID lane = ScoreData->LaneID();
  const engine::Vector3 origin = lane.Origin();
  float x = origin.x;
  if (LaneSO->EnableFlickMargin && _baseRenderer && _baseRenderer->sprite) {
    // The part of the width beyond the pivot: a pivot x of 0.5 and bounds 2 wide give 1, added to
    // x on the left wall and taken off on the other lanes.
    const float shift = (1.0f - SpriteExtensions::GetPivot(_baseRenderer->sprite.get()).x) *
                        _baseRenderer->GetBounds().size.x;
    x += lane.IsLeft() ? shift : -shift;
  }
  const float z = PlaySeq->ScorePlayer->NoteDistanceData.GetDist(ScoreSecond()) + origin.z;
  transform()->SetLocalPosition({x, origin.y, z});
}

void FlickNote::Complete(const JudgePointData& point, float second) {
  FlickCompleteTime = second;
  FlickTargetFingerID = point.FingerID;
  const engine::Vector2 world = point.Position.World();
  FlickCompletePos = {world.x, world.y, 0.0f};
}

void FlickNote::EnterCache() {
  if (_baseRenderer) _baseRenderer->SetEnabled(false);
}

void FlickNote::ExecuteFlow() {
  // Untouched past BadLate: the gap grades as BadLate's.
  if (IsJudgePast()) JudgeOccurred(JudgeSecondGap());
  // Strictly later than its second, so a frame exactly on it waits for the next one.
  if (IsAuto() && ScoreSecond() < PlayingSecond()) JudgeOccurred(0.0f);
  AlignmentSecond();
}

void FlickNote::JudgeOccurred(float gap) {
  if (IsJudgeAllowed() || !ScoreData) return;
  // Auto play can also come through the expiry check after a long frame; its late gap must not
  // reach the grading.
  if (IsAuto()) gap = 0.0f;
  const ID::JudgeID grade = ID::JudgeLimitID::GetJudgeID(gap, false);
  const Raw::Flick& flick = *ScoreData;
  if (JudgePointFx* fx = JudgePointFx::Ins()) {
    // Auto play has no touch, so the body's centre gives the height; an untouched flick falls back
    // on the 0 set in Initialize.
    const float y = IsAuto() && _baseRenderer ? _baseRenderer->GetBounds().center.y : FlickCompletePos.y;
    fx->CreateTap(grade, transform()->LocalPosition().x, y, 0.0f, flick.LaneID(), flick.WidthRatio(),
                  ID::NoteID::Flick);
  }
  if (PlaySeq) PlaySeq->OnJudge.Invoke(this, grade, gap);
  // The other grades get the tap effect and OnJudge, but no pillar, vibration or sound.
  if (grade == ID::JudgeID::Near || grade == ID::JudgeID::Just || grade == ID::JudgeID::JustPlus) {
    if (JudgePointFx* fx = JudgePointFx::Ins())
      fx->CreateJudgePiller(grade, flick.LaneID(), 0, SO::ScoreSO::sWidthResolution());
    if (flick.Direction.IsHorizontal())
      Viverator::Middle();
    else
      Viverator::Short();
    flick.PlaySound(false);
  }
  // Last, so that the effects, the listeners and the sound still see this flick's data and
  // position.
  ResistCache(false);
}

void FlickNote::ResistCache(bool isInitialize) {
  GoNext(eState::Cache);
  NoteBase::ResistCache(isInitialize);
}

}  // namespace Score::Objects
