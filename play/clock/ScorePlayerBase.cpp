/*
 * Runs the song clock as a state machine whose steps are the Execute methods. Each Update sends
 * the pitch to the audio, runs the current state's step, reads the synced playback time and then
 * derives Second from the state, so a step sees the SyncSecond of the frame before. SetSecond
 * jumps straight to the state that a song time falls in. A score must be set before a play or a
 * seek, because Header() reads through Score.
 */
#include "play/clock/ScorePlayerBase.h"

#include "engine/core/TypeInfo.h"
#include <cmath>

#include "engine/core/Time.h"
#include "framework/statemachine/StateMachineExtensions.h"
#include "framework/statemachine/Yield.h"
#include "play/clock/MiddlewareSongPlayer.h"
#include "play/core/PlayConfig.h"

// Each name is Execute plus a value of eState. The constructor binds the steps by name, so a step
// and its state have to be renamed together.
TW_DEFINE_TYPE(ScorePlayerBase, "ScorePlayerBase") {
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteBeforePlay);
  TW_METHOD(ExecutePlaying);
  TW_METHOD(ExecuteAfterPlay);
  TW_METHOD(ExecuteDone);
}

ScorePlayerBase::ScorePlayerBase()
    : StateMachine(std::make_unique<::StateMachine<eState>>()),
      PlayerFactory([] { return std::make_unique<MiddlewareSongPlayer>(); }) {
  StateMachineExtensions::AutoRegister(*StateMachine, *this);
  StateMachine->Initialize();
}

ScorePlayerBase::~ScorePlayerBase() = default;

bool ScorePlayerBase::IsPlaying() const {
  eState state = State();
  return state == eState::BeforePlay || state == eState::Playing || state == eState::AfterPlay;
}

bool ScorePlayerBase::IsSounding(engine::PlaybackStatus status) {
  return status == engine::PlaybackStatus::Preparing || status == engine::PlaybackStatus::Playing;
}

void ScorePlayerBase::Initialize(std::shared_ptr<Score::ScoreResource> score) {
  // The old player goes before its score is released and before the factory makes the next one, so
  // the clock never holds two song players.
  Source.reset();
  Score = std::move(score);
  Source = PlayerFactory ? PlayerFactory() : std::make_unique<MiddlewareSongPlayer>();
  if (Score) {
    Source->SetCue(Score->CueSheet, 0);
    Score->FindLastJudgeSecond();
  }
}

void ScorePlayerBase::Reset(bool arrowPlay) {
  SyncSecond = 0.0f;
  if (Source) Source->Stop();
  StateMachine->GoNext(arrowPlay ? eState::BeforePlay : eState::Idle);
}

void ScorePlayerBase::Play() {
  StateDeltaTime(0.0f);
  StateMachine->GoNext(eState::BeforePlay);
}

void ScorePlayerBase::Update() {
  // A change of the global time scale reaches the audio.
  if (Source) Pitch(_pitch);
  StateMachine->Update();
  SyncSecond = Source ? static_cast<float>(Source->PlaybackTimeSyncedWithAudio() / 1000.0) : 0.0f;
  Second = CalcSecond();
}

// The states join without a jump. With an offset of 0.1, a start of 2, a length of 100 and an end
// margin of 3, a lead-in time of 1.5 gives 1.6, a synced time of 10 gives 12.1, 1 second after the
// audio gives 103.1, and Done begins at 105.1.
float ScorePlayerBase::CalcSecond() const {
  const float t = StateDeltaTime();
  const float adjust = PlayConfig::Get().AudioAdjustSecond;
  switch (State()) {
    case eState::BeforePlay: return adjust + t;
    case eState::Playing: return adjust + Header().AudioStartSecond + SyncSecond;
    case eState::AfterPlay: return adjust + Header().AudioStartSecond + AudioLength() + t;
    case eState::Done:
      return adjust + Header().AudioStartSecond + AudioLength() + Header().AudioEndMarginSecond + t;
    default: return 0.0f;
  }
}

void ScorePlayerBase::ExecuteBeforePlay() {
  const float start = Header().AudioStartSecond;
  if (_isPause) {
    // The lead-in stands still.
    float t = StateDeltaTime() - engine::Time::DeltaTime();
    if (t > start) {
      t = start;
    } else if (t < 0.0f) {
      t = 0.0f;
    }
    StateDeltaTime(t);
  }
  if (StateDeltaTime() > start) {
    // An earlier seek may have left another start time in the player; after a lead-in the song
    // begins at its top.
    Source->SetStartTime(0);
    PlayImpl();
    StateMachine->GoNext(eState::Playing);
  }
}

void ScorePlayerBase::ExecutePlaying() {
  const float length = AudioLength();
  // The audio's time replaces the frame-time count, so the two cannot drift apart. Once the count
  // has reached the length it is left alone, and the state can end even if the synced time stops
  // just short: 99.99 plus a frame of 0.016 passes a length of 100.
  if (StateDeltaTime() < length) {
    StateDeltaTime(SyncSecond);
    // The chart-end test below needs the current time now; Update recalculates Second only after
    // this step.
    Second = CalcSecond();
  }
  if (StateDeltaTime() >= length) StateMachine->GoNext(eState::AfterPlay);
  // A negative end margin ends the play before the audio does. Once the step
  // above has handed over, the later states take care of the end.
  if (State() == eState::Playing && Header().AudioEndMarginSecond < 0.0f && Second > Score->ScoreEndSecond())
    StateMachine->GoNext(eState::Done);
}

void ScorePlayerBase::ExecuteAfterPlay() {
  if (StateDeltaTime() >= Header().AudioEndMarginSecond) StateMachine->GoNext(eState::Done);
}

engine::Routine ScorePlayerBase::ExecuteDone() {
  if (Source) {
    // The fader and its time come before Stop, so that the stop fades the song out over 5000 ms
    // instead of cutting it.
    Source->AttachFader();
    Source->SetFadeOutTime(5000);
    Source->Stop();
  }
  co_yield Yield::Wait(3.0f);
}

void ScorePlayerBase::PlayImpl() {
  // Start replaces the kept playback, so one that still sounds has to be stopped while it can be
  // reached.
  if (IsSounding(Source->PlaybackStatus())) Source->StopPlayback();
  Source->Start();
  if (Source->IsPaused() && !_isPause) Source->Resume();
}

void ScorePlayerBase::IsPause(bool value) {
  // Stored before the early return: in the lead-in nothing sounds yet, but ExecuteBeforePlay must
  // still see the pause.
  _isPause = value;
  if (!Source || !IsSounding(Source->GetStatus())) return;
  if (value) {
    Source->Pause();
    return;
  }
  Source->Resume();
  // When nothing sounds even after the resume, the song is started again.
  if (!IsSounding(Source->GetStatus())) PlayImpl();
}

float ScorePlayerBase::PitchControlValue(float factor) {
  // Written as a negation so that NaN takes this branch as well.
  if (!(factor > 0.0f)) return 0.0f;
  // The quotient of the logarithms is minus the number of doublings: a factor of 2 gives -1, and
  // -1 x -0.25 + 0.5 = 0.75. There is no upper clamp; a factor of 4 gives 1 and larger ones go
  // beyond it.
  return std::log(factor) / std::log(0.5f) * -0.25f + 0.5f;
}

void ScorePlayerBase::Pitch(float value) {
  // Kept even without a player, since Update applies it again every frame and so reaches one made
  // later.
  _pitch = value;
  if (!Source) return;
  Source->SetControl(0, PitchControlValue(engine::Time::TimeScale() * value));
  Source->UpdatePlayback();
}

// Entering a state runs its step at once: the step must see the seek's time,
// not what the old state left, and the time is kept once the state has
// restarted its count.
void ScorePlayerBase::GoNextAt(eState next, float t) {
  StateDeltaTime(t);
  StateMachine->GoNext(next);
  // The entry step may already have moved on to another state, whose own count must not be
  // overwritten with t.
  if (State() == next) StateDeltaTime(t);
}

// With a start of 2, a length of 100 and an end margin of 3, second 1 falls in the lead-in, 50
// plays the audio from 48, 103 is 1 second into AfterPlay, and 105 or later is Done. The timing
// offset takes no part in this choice; CalcSecond adds it afterwards.
void ScorePlayerBase::SetSecond(float second, bool isPlay, bool reset) {
  const float start = Header().AudioStartSecond;
  const float length = AudioLength();
  if (second < start) {
    GoNextAt(isPlay ? eState::BeforePlay : eState::Idle, second);
    if (Source) Source->Stop();
  } else if (second < start + length) {
    if (reset) Reset(false);
    const float t = second - start;
    // The audio is about to play from t: the entry step reads that too.
    SyncSecond = t;
    GoNextAt(eState::Playing, t);
    // In milliseconds, so 48 seconds become 48000. It has to be set before PlayImpl starts the
    // song.
    if (Source) Source->SetStartTime(static_cast<std::int64_t>(t * 1000.0f));
    // Past the chart's end (a negative end margin) the clock is done and
    // the audio stays off.
    if (isPlay && Source && State() == eState::Playing) {
      PlayImpl();
      _isPause = false;
    }
  } else if (second < start + length + Header().AudioEndMarginSecond) {
    GoNextAt(eState::AfterPlay, second - start - length);
    if (Source) Source->Stop();
  } else {
    StateMachine->GoNext(eState::Done);
    if (Source) Source->Stop();
  }
  SyncSecond = Source ? static_cast<float>(Source->PlaybackTimeSyncedWithAudio() / 1000.0) : 0.0f;
  Second = CalcSecond();
}
