/*
 * Plays a looping preview of the song last asked for, loading its cue sheet on demand and keeping
 * a limited list of sheets. StartPlay suspends while it waits and loads, so several calls can be
 * in progress; NextSongID and IsStopping tell an older one to give up. LateUpdate notices a
 * preview that ended, and FadeOutUnload stops the sound and then frees the sheets.
 */
#include "flow/audio/SongPreviewPlayer.h"

#include <algorithm>

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "flow/audio/SoundExtensions.h"
#include "flow/audio/SoundManager.h"
#include "framework/statemachine/Yield.h"

namespace {

constexpr int kFadeMs = 1200;
constexpr float kSettleSeconds = 0.5f;
constexpr int kPreviewCue = 0;

}  // namespace

void SongPreviewPlayer::Player::Initialize() {
  Instance = std::make_unique<engine::SoundPlayer>();
  Instance->AttachFader();
  Instance->SetFadeInTime(kFadeMs);
  Instance->SetFadeOutTime(kFadeMs);
}

SongPreviewPlayer::SongPreviewPlayer(const SongPreviewPlayer& other)
    : SingletonInScene<SongPreviewPlayer>(other), AcbLimit(other.AcbLimit) {}

engine::Routine SongPreviewPlayer::StartPlay(ID::SongID songID, bool wait) {
  IsStopping = false;
  if (IsUnloading) co_return;
  NextSongID = songID;
  const std::string sheetName = songID.SongPreviewCueName();
  if (wait) co_yield Yield::Wait(kSettleSeconds);
  // If A is asked for and B 0.2 s later, A wakes after its 0.5 s, finds B in NextSongID and ends
  // without loading.
  if (NextSongID != songID || PlayingSongID == songID || IsStopping) co_return;

  std::shared_ptr<Sound::CueSheetLoadHandle> handle;
  auto kept = std::find_if(CueSheetList.begin(), CueSheetList.end(),
                           [&](const auto& h) { return h->Name == sheetName; });
  if (kept != CueSheetList.end()) {
    handle = *kept;
    // The list runs from least to most recently used. With a limit of 2 and A, B kept, asking for
    // A gives B, A; asking for C then drops B.
    CueSheetList.erase(kept);
    CueSheetList.push_back(handle);
  } else {
    handle = SoundManager::Ins()->LoadCueSheet(sheetName, songID.PreviewAcbName(), songID.PreviewAwbName());
    CueSheetList.push_back(handle);
    if (static_cast<int>(CueSheetList.size()) > AcbLimit) {
      engine::SoundSystem::Get().RemoveCueSheet(CueSheetList.front()->Name);
      CueSheetList.erase(CueSheetList.begin());
    }
  }

  while (handle->IsLoading()) co_yield nullptr;

  if (handle->IsError()) {
    PlayingSongID = ID::SongID::Invalid;
    OnPlayStop.Invoke();
    if (Players.Instance) SoundExtensions::PlayNull(*Players.Instance);
    engine::Log::Info("CueSheet Error. : " + sheetName);
    co_return;
  }

  Players.CueSheet = handle->Sheet;
  // Checked again because the request may have changed during the load.
  if (NextSongID != songID || IsStopping || !Players.Instance) co_return;
  // Going from one preview straight to another does not announce a new start.
  if (!IsPlaying()) OnPlayStart.Invoke();
  PlayingSongID = songID;
  engine::SoundPlayer& player = *Players.Instance;
  player.Loop(true);
  player.SetCue(Players.CueSheet, kPreviewCue);
  player.SetStartTime(0);
  Players.PlayBack = player.Start();
  Players.CueInfo = Players.CueSheet->GetCueInfo(kPreviewCue);
}

void SongPreviewPlayer::Stop() {
  Players.PlayBack.Stop();
  if (Players.Instance) SoundExtensions::PlayNull(*Players.Instance);
  // Makes pending StartPlay calls give up and keeps LateUpdate from reporting the end; the next
  // StartPlay clears it.
  IsStopping = true;
}

engine::Routine SongPreviewPlayer::FadeOutUnload() {
  if (IsUnloading) co_return;
  IsUnloading = true;
  Stop();
  while (Players.Instance && SoundExtensions::IsPlaying(*Players.Instance)) co_yield nullptr;
  // Reached only once the player no longer plays, so no sheet is removed during the fade. Find is
  // used because the sound system may already be gone.
  if (engine::SoundSystem* system = engine::SoundSystem::Find())
    for (const auto& handle : CueSheetList) system->RemoveCueSheet(handle->Name);
  CueSheetList.clear();
  // The preview ended because it was asked to: idle now, so the end-of-frame
  // check does not take it for one that ended by itself.
  PlayingSongID = ID::SongID::Invalid;
  IsStopping = false;
  IsUnloading = false;
}

void SongPreviewPlayer::LateUpdate() {
  SingletonInScene<SongPreviewPlayer>::LateUpdate();
  if (!IsPlaying()) return;
  engine::PlaybackStatus s = Players.PlayBack.GetStatus();
  if (s == engine::PlaybackStatus::Preparing || s == engine::PlaybackStatus::Playing) return;
  // Cleared whatever ended the playback, but only an end that was not asked for reaches
  // OnPlayStop.
  PlayingSongID = ID::SongID::Invalid;
  if (!IsUnloading && !IsStopping) OnPlayStop.Invoke();
}

void SongPreviewPlayer::OnApplicationPause(bool paused) {
  SingletonInScene<SongPreviewPlayer>::OnApplicationPause(paused);
  if (!Players.Instance) return;
  if (paused)
    Players.Instance->Pause();
  else
    Players.Instance->Resume();
}

TW_DEFINE_TYPE(SongPreviewPlayer, "SongPreviewPlayer") { TW_FIELD(AcbLimit); }
