#pragma once
// The persistent audio manager: registers the project configuration and the
// fixed cue sheets, makes the players of those sheets, loads further sheets
// on request, mutes note sounds during a pause and pauses menu music while
// the application is in the background. Once initialised it is the loader
// the catalogues ask for cue sheets (the persons' voice sheets).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/characters/CueSheetLoadHandle.h"
#include "catalogue/characters/ICueSheetLoader.h"
#include "engine/audio/CueSheet.h"
#include "engine/audio/Playback.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "flow/audio/ISlideSoundPlayer.h"
#include "flow/audio/SoundExtensions.h"
#include "framework/statemachine/SingletonDontDestroy.h"
#include "masterdata/sound/SE_CommonCue.h"
#include "masterdata/sound/SE_MapCue.h"
#include "masterdata/sound/SE_PlayCue.h"
#include "masterdata/sound/SE_SystemCue.h"
#include "masterdata/sound/SystemBGMCue.h"

class SongPreviewPlayer;

class SoundManager : public SingletonDontDestroy<SoundManager>, public Sound::ICueSheetLoader {
  TW_TYPE(SoundManager, SingletonDontDestroy<SoundManager>)
 public:
  // One middleware player bound to one cue sheet, playing cues of the sheet's
  // enumeration. Until Initialize it has no middleware player and plays nothing.
  template <class T>
  class Player {
   public:
    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    virtual ~Player() = default;

    std::unique_ptr<engine::SoundPlayer> Instance;
    std::shared_ptr<engine::CueSheet> Acb;
    engine::Playback LastPlayback;
    int LastCue = 0;
    bool PutLog = false;

    // Makes the middleware player and takes the sheet registered under name.
    void Initialize(const std::string& name);

    virtual engine::Playback Play(T cue, float volume);
    virtual engine::Playback Play(T cue);
  };

  // A music player: fades on every start, and pauses by fading to silence,
  // remembering where it was.
  template <class T>
  class BGMPlayer : public Player<T> {
   public:
    using Player<T>::Play;

    std::int64_t PauseTime = 0;
    bool IsFadeIn = false;

    engine::Playback Play(T cue) override;
    engine::Playback PlayAndSetFade(T cue, int fadeInTime, int fadeOutTime);
    void Pause();
    void Resume(int fadeTime);
  };

  // The manager itself; the installed sheet loader is Sound::ICueSheetLoader::Ins.
  using SingletonDontDestroy<SoundManager>::Ins;

  SoundManager() = default;
  // A copy starts without players: the middleware objects belong to the original.
  SoundManager(const SoundManager& other);
  ~SoundManager() override;

  bool IsMute = false;
  bool IsInitialized = false;
  std::vector<engine::Ptr<engine::GameObject>> AfterLoadEnableObjects;
  engine::Ptr<::SongPreviewPlayer> SongPreviewPlayer;
  std::vector<std::string> MovedAssetCache;
  std::unique_ptr<ISlideSoundPlayer> SlideSoundPlayer;
  int _loadCount = 0;
  Player<Tarnwick::SE_System::Cue> SE_System;
  Player<Tarnwick::SE_Common::Cue> SE_Common;
  Player<Tarnwick::SE_Play::Cue> SE_Play;
  Player<Tarnwick::SE_Map::Cue> SE_Map;
  BGMPlayer<Tarnwick::SystemBGM::Cue> HomeBGM;
  BGMPlayer<Tarnwick::SystemBGM::Cue> ResultBGM;
  std::shared_ptr<engine::CueSheet> SystemAcb;

  // Audio start-up, run once by the start-up sequence.
  engine::Routine Initialize();
  // Staging of packaged files: our files are read in place from the content
  // folder, so there is nothing to copy; the routine only counts itself done.
  engine::Routine MoveStreamingAssets(std::string file, bool isAddCache, std::string workUnit);
  static bool IsNeedMoveFile(const std::string& file);
  // Starts loading a sheet (awbFile empty for a sheet without a stream bank).
  std::shared_ptr<Sound::CueSheetLoadHandle> LoadCueSheet(const std::string& name, const std::string& acbFile,
                                                          const std::string& awbFile) override;
  // Mutes or unmutes the note sounds (category 0, NoteFX).
  static void SetPauseMute(bool isMute);

  // The sound root the files are named from, when none is set: the content
  // folder's "Sound" folder.
  static std::string DefaultFileRoot();

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static std::shared_ptr<engine::CueSheet> FindSheet(const std::string& name);
  void RegisterFixedCueSheets();
  // Hands the catalogues' loads back to the middleware when this manager goes.
  void UninstallLoader();

  bool _isLoader = false;
};

// Player members that need the whole manager.

template <class T>
void SoundManager::Player<T>::Initialize(const std::string& name) {
  Instance = std::make_unique<engine::SoundPlayer>();
  Acb = SoundManager::FindSheet(name);
}

template <class T>
engine::Playback SoundManager::Player<T>::Play(T cue, float volume) {
  if (Instance) Instance->SetVolume(volume);
  engine::Playback playback = Play(cue);
  if (Instance) Instance->SetVolume(1);
  return playback;
}

template <class T>
engine::Playback SoundManager::Player<T>::Play(T cue) {
  LastCue = static_cast<int>(cue);
  if (!Instance) return {};
  if (PutLog) engine::Log::Info(engine::EnumName(cue));
  Instance->SetCue(Acb, LastCue);
  LastPlayback = Instance->Start();
  return LastPlayback;
}

template <class T>
engine::Playback SoundManager::BGMPlayer<T>::Play(T cue) {
  if (this->Instance) this->Instance->SetFadeOutTime(2000);
  engine::Playback playback = Player<T>::Play(cue);
  IsFadeIn = false;
  return playback;
}

template <class T>
engine::Playback SoundManager::BGMPlayer<T>::PlayAndSetFade(T cue, int fadeInTime, int fadeOutTime) {
  if (this->Instance) {
    this->Instance->SetFadeOutTime(fadeOutTime);
    this->Instance->SetFadeInTime(fadeInTime);
  }
  engine::Playback playback = Player<T>::Play(cue);
  IsFadeIn = false;
  return playback;
}

template <class T>
void SoundManager::BGMPlayer<T>::Pause() {
  IsFadeIn = false;
  if (!this->Instance) return;
  PauseTime = this->LastPlayback.GetTime();
  SoundExtensions::PlayNull(*this->Instance);
}

template <class T>
void SoundManager::BGMPlayer<T>::Resume(int fadeTime) {
  const bool wasFadeIn = IsFadeIn;
  IsFadeIn = true;
  if (!this->Instance) return;
  engine::SoundPlayer& player = *this->Instance;
  player.SetFadeInTime(fadeTime);
  // Already coming back, or playing without a fade: nothing to do. A player
  // still fading out after Pause is started again.
  if (SoundExtensions::IsPlaying(player) && !player.IsPaused() && (wasFadeIn || !player.IsFading())) return;
  player.SetCue(this->Acb, this->LastCue);
  player.SetStartTime(PauseTime);
  this->LastPlayback = player.Start();
}
