#include "play/notes/FlickNote.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/ui/Retarget.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/JudgeLimitRecord.h"
#include "play/render/RenderQueueResolver.h"

TW_DEFINE_TYPE(Score::Objects::FlickNote, "Score.Objects.FlickNote") {
  TW_FIELD(_baseRenderer);
  TW_METHOD(EnterCache);
  TW_METHOD(ExecuteCache);
  TW_METHOD(ExecuteFlow);
}

namespace Score::Objects {

namespace {
float WindowSecond(ID::JudgeLimitID::Enum window) { return ID::JudgeLimitID::GetRecord(window).Second; }
}  // namespace

void FlickNote::OnCloned(const engine::CloneMap& map) {
  NoteBase::OnCloned(map);
  engine::Retarget(_baseRenderer, map);
}

bool FlickNote::IsJudgeBegan() const { return JudgeSecondGap() >= WindowSecond(ID::JudgeLimitID::Enum::BadFast); }
bool FlickNote::IsJudgePast() const { return JudgeSecondGap() >= WindowSecond(ID::JudgeLimitID::Enum::BadLate); }

void FlickNote::Initialize(Raw::IBase* data) {
  NoteBase::Initialize(data);
  FlickTargetFingerID = -1;
  FlickCompleteTime = -1.0f;
  FlickCompletePos = {0.0f, 0.0f, 0.0f};
  if (_baseRenderer) {
    _baseRenderer->SetEnabled(true);
    _baseRenderer->GetMaterial()->renderQueue = RenderQueueResolver::GetNextStandardNoteIndex();
    _baseRenderer->sortingOrder = RenderQueueResolver::GetNextStandardNoteSortingOrderIndex();
  }
  AlignmentSecond();
  GoNext(eState::Flow);
}

void FlickNote::AlignmentSecond() {
  if (!ScoreData || !LaneSO || !PlaySeq || !PlaySeq->ScorePlayer) return;
  const engine::Vector3 origin = ScoreData->LaneID().Origin();
  const float z = PlaySeq->ScorePlayer->NoteDistanceData.GetDist(ScoreSecond()) + origin.z;
  transform()->SetLocalPosition({origin.x, origin.y, z});
}

void FlickNote::EnterCache() {
  if (_baseRenderer) _baseRenderer->SetEnabled(false);
}

void FlickNote::ExecuteFlow() {
  if (IsJudgePast()) JudgeOccurred(JudgeSecondGap());
  if (IsAuto() && ScoreSecond() < PlayingSecond()) JudgeOccurred(0.0f);
  AlignmentSecond();
}

void FlickNote::JudgeOccurred(float gap) {
  if (IsJudgeAllowed()) return;
  if (IsAuto()) gap = 0.0f;
  const ID::JudgeID grade = ID::JudgeLimitID::GetJudgeID(gap, false);
  if (PlaySeq) PlaySeq->OnJudge.Invoke(this, grade, gap);
  ResistCache(false);
}

void FlickNote::ResistCache(bool isInitialize) {
  GoNext(eState::Cache);
  NoteBase::ResistCache(isInitialize);
}

}  // namespace Score::Objects
