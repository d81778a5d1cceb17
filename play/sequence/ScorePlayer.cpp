/*
 * Drives the four note players through one list of base pointers, so that reset, spawning, judging
 * and disposal are each a single loop. Initialize builds the converters from the chart and fills
 * that list; until then the loops do nothing. Update takes Second from the base clock and passes
 * it on, together with the sampled touch points.
 */
#include "play/sequence/ScorePlayer.h"

#include <limits>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ConfigNoteSpeedID.h"
#include "masterdata/settings/LaneSO.h"
#include "play/core/PlayConfig.h"
#include "play/lane/LaneCache.h"
#include "play/notes/FlickNotePlayer.h"
#include "play/notes/MeasureLinePlayer.h"
#include "play/notes/SlideNotePlayer.h"
#include "play/notes/TapNotePlayer.h"
#include "play/sequence/PlaySequence.h"

TW_DEFINE_TYPE(ScorePlayer, "ScorePlayer") {}

ScorePlayer::ScorePlayer()
    : MeasureLinePlayer(std::make_unique<Score::Player::MeasureLinePlayer>()),
      TapPlayer(std::make_unique<Score::Player::TapNotePlayer>()),
      FlickPlayer(std::make_unique<Score::Player::FlickNotePlayer>()),
      SlidePlayer(std::make_unique<Score::Player::SlideNotePlayer>()) {}

// Defined here because the header only forward-declares the note players, and unique_ptr needs
// their complete types to delete them.
ScorePlayer::~ScorePlayer() = default;

PlaySequence* ScorePlayer::seq() { return PlaySequence::Ins(); }

float ScorePlayer::ResetSecond() { return -std::numeric_limits<float>::infinity(); }

engine::Routine ScorePlayer::PreLoad() {
  co_yield MeasureLinePlayer->PreLoad(10, 5);
  co_yield TapPlayer->PreLoad(50, 5);
  co_yield FlickPlayer->PreLoad(10, 5);
  co_yield SlidePlayer->PreLoad(20, 5, 30, 5);
}

void ScorePlayer::Initialize(std::shared_ptr<Score::ScoreResource> score) {
  ScorePlayerBase::Initialize(score);
  SecondCvt = Score ? Score->MakeSecondCvt() : nullptr;
  SpeedCvt = Score ? Score->MakeSpeedCvt() : nullptr;
  EnvCvt = Score ? Score->MakeEnvCvt() : nullptr;
  // Needs the SpeedCvt made above; the configured note speed is read here once per Initialize.
  NoteDistanceData = Score::NoteDistanceData(SpeedCvt, PlayConfig::Get().NoteSpeed);
  PointDetector.Initialize();
  // Once per play, after the lane camera has placed itself, before the hit areas.
  if (LaneCache* cache = SO::LaneSO::Ins()->GetCache()) cache->Update();
  PlayerLists.clear();
  // Without a chart the players receive no entry lists, yet they still join PlayerLists below.
  if (Score) {
    MeasureLinePlayer->Initialize(Score->MeasureLineList);
    TapPlayer->Initialize(Score->TapList);
    FlickPlayer->Initialize(Score->FlickList);
    SlidePlayer->Initialize(Score->SlideList);
  }
  PlayerLists = {MeasureLinePlayer.get(), TapPlayer.get(), FlickPlayer.get(), SlidePlayer.get()};
}

// The argument is ignored: the base is always reset with false.
void ScorePlayer::Reset(bool /*arrowPlay*/) {
  ScorePlayerBase::Reset(false);
  for (Score::Player::INotePoolPlayer* player : PlayerLists) player->OnReset(ResetSecond());
}

void ScorePlayer::Play() { ScorePlayerBase::Play(); }

void ScorePlayer::Update() {
  ScorePlayerBase::Update();
  // Set before any player runs, so that distances worked out this frame use the current second.
  NoteDistanceData.Second = Second;
  for (Score::Player::INotePoolPlayer* player : PlayerLists) player->OnUpdate(Second);
  // When sampling is off, PointList stays as it was and the judging below still reads it.
  if (IsUpdateTouch) PointDetector.Update();
  PlaySequence* sequence = seq();
  // Read once before judging: a death caused by one player's judgement does not stop the players
  // after it until the next frame.
  const bool isDeath = sequence && sequence->Gauge->IsDeath;
  if (IsPlaying() && !IsPause() && !isDeath) {
    UpdateAcceptingFlickNotes();
    for (Score::Player::INotePoolPlayer* player : PlayerLists) player->OnUpdateJudge(PointDetector.PointList, Second);
  }
  // Then every note's own step (auto play, misses, placement), in the same order.
  for (Score::Player::INotePoolPlayer* player : PlayerLists) player->OnUpdateNotes();
}

void ScorePlayer::UpdateAcceptingFlickNotes() {
  AcceptingFlickNotes.clear();
  for (Score::Objects::FlickNote* flick : FlickPlayer->ActiveObjects())
    if (flick->IsAccepting()) AcceptingFlickNotes.push_back(flick);
}

bool ScorePlayer::IsLastJudgeAllowed() const {
  // Reaching the second exactly is enough: with LastJudgeSecond 90, 89.9 fails and 90 goes on to
  // the note counts.
  if (!Score || Second < Score->LastJudgeSecond) return false;
  return TapPlayer->ActiveNoteCount() == 0 && FlickPlayer->ActiveNoteCount() == 0 &&
         SlidePlayer->ActiveNoteCount() == 0;
}

void ScorePlayer::Dispose() {
  for (Score::Player::INotePoolPlayer* player : PlayerLists) player->OnDispose();
}
