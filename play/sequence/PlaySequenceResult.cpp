// The play sequence's result: made by the result maker from what was played.
#include "play/judge/JudgeCounter.h"
#include "play/sequence/PlayResultMaker.h"
#include "play/sequence/PlayScore.h"
#include "play/sequence/PlaySequence.h"
#include "save/result/ScoreResult.h"

// With no PlayScore instance, the record is built from a default counter and a combo of 0. Gauge
// is dereferenced unconditionally, so it must be set before this call.
std::shared_ptr<UserDatas::ScoreResult> PlaySequence::CreateResult() const {
  const PlayScore* score = PlayScore::Ins();
  return PlayResultMaker::CreateResult(SongID, DifficultID, score ? score->Counter : JudgeCounter(),
                                       score ? score->MaxCombo : 0, *Gauge);
}

// Hands over the Gauge pointer itself, not just the object as CreateResult does.
void PlaySequence::MakeResult() {
  const PlayScore* score = PlayScore::Ins();
  CurrentResult = PlayResultMaker::MakeResult(SongID, DifficultID, score ? score->Counter : JudgeCounter(),
                                              score ? score->MaxCombo : 0, Gauge);
}
