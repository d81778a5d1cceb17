#pragma once
// Plays a looping preview of the song under the cursor in song select. Loads
// each song's preview sheet on demand and keeps the most recent 20 loaded, so
// that coming back to a song is instant; a request that a newer one has
// replaced is dropped. Lives on the audio manager's object.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/CueSheet.h"
#include "engine/audio/Playback.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "catalogue/characters/CueSheetLoadHandle.h"
#include "framework/statemachine/SingletonInScene.h"
#include "masterdata/ids/SongID.h"

class SongPreviewPlayer : public SingletonInScene<SongPreviewPlayer> {
  TW_TYPE(SongPreviewPlayer, SingletonInScene<SongPreviewPlayer>)
 public:
  // The one preview player: a middleware player that cross-fades over 1.2 s.
  class Player {
   public:
    std::unique_ptr<engine::SoundPlayer> Instance;
    std::shared_ptr<engine::CueSheet> CueSheet;
    std::optional<engine::CueInfo> CueInfo;  // cue 0 of CueSheet, taken at each start
    engine::Playback PlayBack;

    const std::shared_ptr<engine::CueSheet>& Acb() const { return CueSheet; }
    // Called by the audio manager during its initialisation.
    void Initialize();
  };

  SongPreviewPlayer() = default;
  // A copy starts idle, without a middleware player or kept sheets.
  SongPreviewPlayer(const SongPreviewPlayer& other);

  Player Players;
  ID::SongID NextSongID;
  ID::SongID PlayingSongID = ID::SongID::Invalid;
  std::vector<std::shared_ptr<Sound::CueSheetLoadHandle>> CueSheetList;  // least recently used first
  int AcbLimit = 20;
  bool IsStopping = false;
  bool IsUnloading = false;
  engine::Event<> OnPlayStart;  // a preview starts while none was sounding
  engine::Event<> OnPlayStop;   // a preview ended by itself or failed

  bool IsPlaying() const { return PlayingSongID.IsValid(); }

  // Requests the preview of a song; wait adds a 0.5 s settling delay.
  engine::Routine StartPlay(ID::SongID songID, bool wait);
  void Stop();
  // Stops and unloads every kept preview sheet.
  engine::Routine FadeOutUnload();

 protected:
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
};
