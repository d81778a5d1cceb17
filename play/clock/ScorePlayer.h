#pragma once
// ScorePlayer: the play scene's clock. Beyond the song clock it keeps the
// notes' distance from the judge line at the clock's second, for the note
// players and note objects. The note players it drives join it with the
// play scene.
#include "play/clock/ScorePlayerBase.h"
#include "play/score/NoteDistanceData.h"

class ScorePlayer : public ScorePlayerBase {
  TW_TYPE(ScorePlayer, ScorePlayerBase)
 public:
  Score::NoteDistanceData NoteDistanceData;

  void Initialize(std::shared_ptr<Score::ScoreResource> score) override;
  void Update() override;
};
