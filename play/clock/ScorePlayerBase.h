#pragma once
// ScorePlayerBase: the song clock of a play. It plays the song and turns the
// playback position into Second, the song time by which every note,
// judgement and effect is placed: a lead-in on frame time before the audio,
// the audio's synced time while it plays, then the chart's end margin, after
// which the audio fades out. The player's timing offset is added throughout
// (except when idle); it pauses, seeks, and follows the global time scale
// with the song's pitch.
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Reflectable.h"
#include "engine/core/Routine.h"
#include "framework/statemachine/StateMachine.h"
#include "play/clock/ISongPlayer.h"
#include "play/score/ScoreResource.h"

class ScorePlayerBase : public engine::Reflectable {
  TW_TYPE(ScorePlayerBase, engine::Reflectable)
 public:
  TW_NESTED_ENUM(eState, Idle = 0, BeforePlay = 1, Playing = 2, AfterPlay = 3, Done = 4)

  ScorePlayerBase();
  ScorePlayerBase(const ScorePlayerBase&) = delete;
  ScorePlayerBase& operator=(const ScorePlayerBase&) = delete;
  ~ScorePlayerBase() override;

  std::unique_ptr<::StateMachine<eState>> StateMachine;
  std::shared_ptr<Score::ScoreResource> Score;
  // The song's player; made by Initialize through PlayerFactory.
  std::unique_ptr<ISongPlayer> Source;
  // Makes the song's player; the sound middleware's by default.
  ISongPlayer::Factory PlayerFactory;
  float Second = 0.0f;
  // Seconds of the playback that the output has played, read once a frame.
  float SyncSecond = 0.0f;

  float StateDeltaTime() const { return StateMachine->DeltaTime; }
  void StateDeltaTime(float value) { StateMachine->DeltaTime = value; }
  eState State() const { return StateMachine->State(); }
  bool IsPlaying() const;
  bool IsDone() const { return State() == eState::Done; }
  const Score::Header& Header() const { return Score->Header; }
  // Seconds; 0 without the song's cue information.
  float AudioLength() const { return Score ? Score->AudioLength() : 0.0f; }
  // The rhythm in force at Second.
  Score::Raw::Rhythm* CurrentRhythm() const { return Score ? Score->GetRhythmData(Second, true) : nullptr; }

  float Pitch() const { return _pitch; }
  void Pitch(float value);
  bool IsPause() const { return _isPause; }
  void IsPause(bool value);

  virtual void Initialize(std::shared_ptr<Score::ScoreResource> score);
  virtual void Reset(bool arrowPlay);
  virtual void Play();
  virtual void Update();
  // Seeks to a song time.
  virtual void SetSecond(float second, bool isPlay, bool reset);

  // The song time of the current state.
  float CalcSecond() const;
  void PlayImpl();

  // The value of the speed control for a combined speed factor (time scale x
  // pitch): 0.5 at 1, 0.75 at 2, 0.25 at 0.5; 0, the slowest, for a factor of
  // 0 or less, which has no logarithm.
  static float PitchControlValue(float factor);

  // State steps, bound by name.
  void ExecuteIdle() {}
  void ExecuteBeforePlay();
  void ExecutePlaying();
  void ExecuteAfterPlay();
  engine::Routine ExecuteDone();

 private:
  static bool IsSounding(engine::PlaybackStatus status);
  // Moves to next with the state time t, both for its entry step and after.
  void GoNextAt(eState next, float t);
  float _pitch = 1.0f;
  bool _isPause = false;
};
