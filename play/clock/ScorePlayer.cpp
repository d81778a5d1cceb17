/*
 * Extends the song clock with the notes' distances: Initialize rebuilds them for the new chart,
 * and Update hands them the second that the base clock has just worked out.
 */
#include "play/clock/ScorePlayer.h"

#include "engine/core/TypeInfo.h"
#include "masterdata/settings/LaneSO.h"
#include "play/lane/LaneCache.h"

TW_DEFINE_TYPE(ScorePlayer, "ScorePlayer") {}

void ScorePlayer::Initialize(std::shared_ptr<Score::ScoreResource> score) {
  ScorePlayerBase::Initialize(score);
  // Once per play, before the note players.
  if (LaneCache* cache = SO::LaneSO::Ins()->GetCache()) cache->Update();
  // HiSpeed is read from the old object before the assignment replaces it, so the setting survives
  // a change of chart.
  NoteDistanceData = Score::NoteDistanceData(Score ? Score->MakeSpeedCvt() : nullptr, NoteDistanceData.HiSpeed);
}

void ScorePlayer::Update() {
  ScorePlayerBase::Update();
  NoteDistanceData.Second = Second;
}
