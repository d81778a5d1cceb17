#pragma once
// PlaySequence: the one state-driven object of the play scene and its
// sequence for the loading manager. It loads the play (opened on its own it
// asks the loading manager for its scene with the play loader), owns the
// clock and note field (ScorePlayer) and the life gauge, runs the start
// cut-in, the play, pause, resume and retry, the end banner and the making
// of the result, and raises the events the display, effects and score
// listen to. Every judgement of a note is raised once as OnJudge.
//
// Each frame: the state's step, then the background, then the score player
// (clock, spawning, touches, judgement); after every update the slides'
// late step. So a state's work sees the clock of the frame before.
#include <memory>
#include <optional>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Routine.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneSequence.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/SongID.h"
#include "play/gauge/PlayGauge.h"
#include "play/sequence/ScorePlayer.h"

class PlayLoader;
class BackGroundObject;
namespace SO {
class LaneSO;
class NoteSO;
}  // namespace SO
namespace Score::Objects {
class INoteBase;
}
namespace UserDatas {
class ScoreResult;
class ConfigData;
}  // namespace UserDatas

namespace PlaySequenceStates {
TW_ENUM(eState, Loading = 0, StartEffect = 1, Play = 2, Pause = 3, Resume = 4, EndEffect = 5, Done = 6)
}

class PlaySequence : public ExitCodeSequence<PlaySequence, PlaySequenceStates::eState,
                                             PlaySequenceExitCodes::eExitCode> {
  TW_TYPE(PlaySequence,
          ExitCodeSequence<PlaySequence, PlaySequenceStates::eState, PlaySequenceExitCodes::eExitCode>)
 public:
  using eState = PlaySequenceStates::eState;

  // The message of a play that could not be loaded.
  static constexpr const char* LoadErrorText = "楽曲データの読み込みに失敗しました。\n選曲画面に戻ります。";

  PlaySequence();
  // A copy has a clock and a gauge of its own.
  PlaySequence(const PlaySequence& other);
  ~PlaySequence() override;

  std::shared_ptr<::ScorePlayer> ScorePlayer;
  // Shared with the result hand-over, which shows it after the play.
  std::shared_ptr<PlayGauge> Gauge;
  bool IsAuto = false;
  bool IsAllowLastJudge = false;
  bool IsFirstInitialized = false;
  // The result of this play: made at the end, or by the destruction when
  // the scene is left without one.
  std::shared_ptr<UserDatas::ScoreResult> CurrentResult;
  ID::SongID SongID = ID::SongID::Invalid;
  ID::DifficultID DifficultID = ID::DifficultID::Invalid;
  static inline SO::LaneSO* LaneSO = nullptr;
  static inline SO::NoteSO* NoteSO = nullptr;
  int BackGroundIndex = 0;

  engine::Event<> OnLoadEnd;
  engine::Event<> OnStartEffect;
  engine::Event<> OnRestart;
  engine::Event<> OnLastJudgeAllowed;
  engine::Event<> OnEndEffect;
  engine::Event<Score::Objects::INoteBase*, ID::JudgeID, float> OnJudge;

  // The boost fill started by the start effect (expired when none runs).
  engine::Coroutine GaugeCoroutine;

  static UserDatas::ConfigData* Config();
  BackGroundObject* BackGround() const;
  Score::ScoreResource* ScoreResource() const { return ScorePlayer ? ScorePlayer->Score.get() : nullptr; }
  const Score::SecondConverter* SecondCvt() const { return ScorePlayer ? ScorePlayer->SecondCvt.get() : nullptr; }
  const Score::SpeedConverter* SpeedCvt() const { return ScorePlayer ? ScorePlayer->SpeedCvt.get() : nullptr; }
  const Score::Header* Header() const;
  bool IsLoading() const { return State() == eState::Loading; }
  // The play scene's loader.
  static PlayLoader* resource();

  // Only in Play.
  void Pause();
  // Only in Pause.
  void Resume();
  // Only in Play or Pause: the clock and the note field from the start, and
  // the start effect again.
  void Retry();
  // Failed unless the gauge is complete; then Perfect, FullCombo or Complete.
  ID::PlayStateID GetStatus() const;
  void InitializeSkills();
  // The result record of the play as it stands; saves nothing.
  std::shared_ptr<UserDatas::ScoreResult> CreateResult() const;
  // The result of a finished play: made, saved and handed to the result scene.
  void MakeResult();

  // Run by the loading manager once the scene is active and its loader has run.
  engine::Routine OnLoad() override;
  float LoadProgress() const override { return _loadProgress; }

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteStartEffect();
  void ExecutePlay();
  engine::Routine ExecutePause();
  engine::Routine ExecuteResume();
  engine::Routine ExecuteEndEffect();
  void EnterDone();
  engine::Routine ExecuteDone();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool pause) override;
  void OnDestroy() override;

 private:
  void AddProgress(float value);
  // Back to song select with a message; nothing of the play is kept.
  engine::Routine AbortToSongSelect();
  void OnRestartHandler();
  void OnGaugeCountChanged(int change);
  void OnDeathHandler();
  void OnJudgeForwarder(Score::Objects::INoteBase* note, ID::JudgeID grade, float gap);
  void StopGaugeCoroutine();
  void UpdateBackGround();

  float _loadProgress = 0;
  bool _subscribed = false;
  // A start effect has run: the play was started and reports its end.
  bool _isStarted = false;
  bool _isPausedByBackground = false;
};
