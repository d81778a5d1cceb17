/*
 * Fits a measure line to the lanes and moves it with the play clock until its second. Initialize
 * sizes the three renderers and puts the side ones at their lanes' x; after that AlignmentSecond
 * changes nothing but the object's own z. ExecuteFlow returns the line through ResistCache as soon
 * as the clock reaches it.
 */
#include "play/notes/MeasureLine.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "framework/core/SpriteExtensions.h"
#include "masterdata/ids/SideLaneID.h"

TW_DEFINE_TYPE(Score::Objects::MeasureLine, "Score.Objects.MeasureLine") {
  TW_FIELD(_downRenderer);
  TW_FIELD(_leftRenderer);
  TW_FIELD(_rightRenderer);
  TW_METHOD(ExecuteCache);
  TW_METHOD(ExecuteFlow);
}

namespace Score::Objects {

void MeasureLine::OnCloned(const engine::CloneMap& map) {
  NoteBase::OnCloned(map);
  engine::Retarget(_downRenderer, map);
  engine::Retarget(_leftRenderer, map);
  engine::Retarget(_rightRenderer, map);
}

void MeasureLine::Initialize(Raw::IBase* data) {
  NoteBase::Initialize(data);
  GoNext(eState::Flow);
  const SO::LaneSO& lanes = *LaneSO;
  if (_downRenderer && _downRenderer->sprite) SpriteExtensions::SetScaleUnitX(_downRenderer.Get(), lanes.TotalWidth());
  for (auto [renderer, side] : {std::pair{_leftRenderer.Get(), ID::SideLaneID::Left},
                                std::pair{_rightRenderer.Get(), ID::SideLaneID::Right}}) {
    if (!renderer || !renderer->sprite) continue;
    // On the walls the line runs upwards, so its length is the lane height, not the total width.
    SpriteExtensions::SetScaleUnitX(renderer, lanes.Height);
    // Read first, since x alone is replaced and the renderer's y and z must stay.
    engine::Vector3 p = renderer->transform()->LocalPosition();
    p.x = lanes.SideLaneOriginX(side);
    renderer->transform()->SetLocalPosition(p);
  }
  AlignmentSecond();
}

void MeasureLine::AlignmentSecond() {
  if (!PlaySeq || !PlaySeq->ScorePlayer || !LaneSO) return;
  engine::Vector3 p = transform()->LocalPosition();
  p.z = PlaySeq->ScorePlayer->NoteDistanceData.GetDist(ScoreSecond()) + LaneSO->Center().z;
  transform()->SetLocalPosition(p);
}

void MeasureLine::ExecuteFlow() {
  AlignmentSecond();
  if (PlayingSecond() >= ScoreSecond()) ResistCache(false);
}

void MeasureLine::ResistCache(bool isInitialize) {
  GoNext(eState::Cache);
  NoteBase::ResistCache(isInitialize);
}

}  // namespace Score::Objects
