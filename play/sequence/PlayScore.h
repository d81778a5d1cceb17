#pragma once
// PlayScore: the running combo, the highest combo and the judge counts of
// the play, fed by the play sequence's judgement forwarder while the gauge
// lives. Only a Miss breaks the combo.
#include "engine/core/TypeInfo.h"
#include "framework/statemachine/SingletonInScene.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/NoteID.h"
#include "play/judge/JudgeCounter.h"

class PlayScore : public SingletonInScene<PlayScore> {
  TW_TYPE(PlayScore, SingletonInScene<PlayScore>)
 public:
  PlayScore() = default;
  // A copy counts from nothing.
  PlayScore(const PlayScore& other) : SingletonInScene<PlayScore>(other) {}

  JudgeCounter Counter;
  int Combo = 0;
  int MaxCombo = 0;

  // Both combos and every count back to 0, the chart's totals from the play's header.
  void Initialize();
  void OnJudge(ID::NoteID noteID, ID::JudgeID judgeID, float gap);
};
