/*
 * Keeps the running combo, its maximum and the judge counts; without a chart the counter starts
 * from a default header.
 */
#include "play/sequence/PlayScore.h"

#include <algorithm>

#include "flow/scene/SceneResources.h"
#include "play/score/Header.h"

TW_DEFINE_TYPE(PlayScore, "PlayScore") {}

void PlayScore::Initialize() {
  Combo = 0;
  MaxCombo = 0;
  const SceneResources* resources = SceneResources::Ins();
  const Score::Header* header = resources ? resources->Header() : nullptr;
  Counter.Initialize(header ? *header : Score::Header());
}

void PlayScore::OnJudge(ID::NoteID noteID, ID::JudgeID judgeID, float /*gap*/) {
  // With both combos at 4, a hit gives 5 and 5, and a Miss then gives 0 and 5.
  Combo = judgeID == ID::JudgeID::Miss ? 0 : Combo + 1;
  MaxCombo = std::max(MaxCombo, Combo);
  Counter.Add(judgeID, noteID);
}
