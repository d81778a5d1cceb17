#pragma once
// A play sequence with its note field in a bare headless scene: the four
// note players on small templates made here, a chart given as play-chart
// JSON, the song clock on a scripted player, the play score. Start() puts
// the sequence straight into Play with the clock running, so each Frame()
// runs the real order of a play frame (state, clock, spawning, touches,
// judgement, then the notes' own steps).
#include <memory>
#include <string>
#include <vector>

#include "play/notes/FlickNote.h"
#include "play/notes/MeasureLine.h"
#include "play/notes/SlideNote.h"
#include "play/notes/TapNote.h"
#include "play/sequence/PlayScore.h"
#include "play/sequence/PlaySequence.h"
#include "tests/play/support/ScriptedSongPlayer.h"
#include "tests/support/TestRuntime.h"

namespace tw::test {

class NoteFieldTest : public RuntimeTest {
 protected:
  struct Judged {
    ID::NoteID kind;
    ID::JudgeID grade;
    float gap;
    float second;  // the note's chart second
  };

  void SetUp() override;
  void TearDown() override;

  // The chart (play-chart JSON), ready in the score player: players
  // initialised, reset; the clock idle.
  void Load(const std::string& chartJson, int cueMs = 10000);
  // The clock starts and the sequence enters Play.
  void Start();
  // One frame; the scripted audio moves on by the frame time while it plays.
  void Frame(int n = 1);
  // Frames until the clock's second reaches at least `second`.
  void RunTo(float second, int limit = 100000);

  ::ScorePlayer& Player() const { return *sequence->ScorePlayer; }

  PlaySequence* sequence = nullptr;
  PlayScore* score = nullptr;
  std::shared_ptr<Score::ScoreResource> chart;
  ScriptedSongPlayer::Log audioLog;
  ScriptedSongPlayer* audio = nullptr;
  std::vector<Judged> judged;
  engine::Transform* field = nullptr;
  Score::Objects::TapNote* tapTemplate = nullptr;
};

}  // namespace tw::test
