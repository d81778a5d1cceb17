#pragma once
// ScorePlayer: the play scene's clock and note field. Beyond the song clock
// it holds the four note players, which spawn and recycle the note objects
// of the chart in the fixed order measure lines, taps, flicks, slides; the
// touch sampler; and the chart's converters. Each frame it steps the clock,
// spawns, samples the touches into judge points and, while the clock runs
// and the gauge lives, lets every player judge them in that same order; then
// it steps every note on the field, player by player, so that the notes'
// own judgements (auto play, misses) keep that order too.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "play/clock/ScorePlayerBase.h"
#include "play/score/EnvironmentConverter.h"
#include "play/score/NoteDistanceData.h"
#include "play/score/SecondConverter.h"
#include "play/score/SpeedConverter.h"
#include "play/sequence/JudgePointDetector.h"

class PlaySequence;

namespace Score::Player {
class INotePoolPlayer;
class MeasureLinePlayer;
class TapNotePlayer;
class FlickNotePlayer;
class SlideNotePlayer;
}  // namespace Score::Player
namespace Score::Objects {
class FlickNote;
}

class ScorePlayer : public ScorePlayerBase {
  TW_TYPE(ScorePlayer, ScorePlayerBase)
 public:
  ScorePlayer();
  ~ScorePlayer() override;

  std::unique_ptr<Score::Player::MeasureLinePlayer> MeasureLinePlayer;
  std::unique_ptr<Score::Player::TapNotePlayer> TapPlayer;
  std::unique_ptr<Score::Player::FlickNotePlayer> FlickPlayer;
  std::unique_ptr<Score::Player::SlideNotePlayer> SlidePlayer;
  // Measure line, tap, flick, slide; filled by Initialize.
  std::vector<Score::Player::INotePoolPlayer*> PlayerLists;
  JudgePointDetector PointDetector;
  std::shared_ptr<Score::SecondConverter> SecondCvt;
  std::shared_ptr<Score::SpeedConverter> SpeedCvt;
  std::shared_ptr<Score::EnvironmentConverter> EnvCvt;
  Score::NoteDistanceData NoteDistanceData;
  bool IsUpdateTouch = true;
  // The active flicks whose window has begun and that are not judged yet;
  // rebuilt on every judging frame, before the players judge.
  std::vector<Score::Objects::FlickNote*> AcceptingFlickNotes;

  const std::vector<JudgePointData>& JudgePoints() const { return PointDetector.PointList; }
  static PlaySequence* seq();
  // The clock has passed the chart's last judgement and no tap, flick or
  // slide is left on the field (measure lines do not count).
  bool IsLastJudgeAllowed() const;

  // The pools, before the chart is known: measure lines 10, taps 50,
  // flicks 10, slides 20 and their vertex markers 30, five a frame.
  engine::Routine PreLoad();
  void Initialize(std::shared_ptr<Score::ScoreResource> score) override;
  // The clock back to idle, every note object back to its pool and every
  // cursor on the first entry of its list.
  void Reset(bool arrowPlay) override;
  void Play() override;
  void Update() override;
  // Every player's pools, in list order.
  void Dispose();

  // Where a reset puts the cursors: before every entry, so that chart
  // entries at second 0 or earlier are spawned (and judged) too.
  static float ResetSecond();

 private:
  void UpdateAcceptingFlickNotes();
};
