/*
 * Fills the hooks through which the save, play and flow code reach each other, then starts the
 * first scene. The hooks are lambdas without captures that look up their singleton when called, so
 * they can be installed before the user data is loaded and still read its current state. StartFlow
 * therefore installs them all before FlowStartup::Start, which may already use them. Master data
 * is loaded by a separate call that the executable makes first. Uninstall is the counterpart for
 * callers that start the game more than once in a process.
 */
#include "app/GameStartup.h"

#include "debug/flags/DebugFlagSeams.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_Play.h"
#include "flow/audio/SoundManager.h"
#include "flow/audio/SystemVoice.h"
#include "flow/audio/VoiceVolumeSource.h"
#include "flow/dialog/DialogSounds.h"
#include "flow/scene/SelectedActors.h"
#include "flow/scene/SequenceManager.h"
#include "flow/startup/FlowStartup.h"
#include "flow/startup/StartupSteps.h"
#include "masterdata/id/MasterDataStartup.h"
#include "play/core/PlayConfig.h"
#include "play/loader/PlayLoader.h"
#include "play/note/NoteSound.h"
#include "play/rating/RatingManager.h"
#include "save/SaveHooks.h"
#include "save/actor/ActorData.h"
#include "save/online/AnalyticsUtil.h"
#include "save/online/RemoteConfigManager.h"
#include "save/result/ResultFiles.h"
#include "save/result/ResultRating.h"
#include "save/userdata/UserData.h"
#include "save/userdata/UserDataManager.h"

namespace {

// The save layer's links to the layers above it: the rating formulas and the
// saved best results the rating reads, the navigator voice's sheet and volume,
// the chosen characters the scenes show.
void InstallSaveLayer() {
  UserDatas::SaveHooks::Install();
  // Results and ratings need each other: saved results take their formulas from RatingManager,
  // which in turn reads saved results through the lookup below. Hooks in both directions spare the
  // two a direct dependency.
  UserDatas::ResultRating::Install(
      [](float score, float level, ID::RankID rank, ID::PlayStateID state) {
        return RatingManager::GetRating(score, level, rank, state);
      },
      [](float score, float level, ID::RankID rank, ID::PlayStateID state) {
        return RatingManager::GetAchivement(score, level, rank, state);
      });
  RatingManager::SetResultLookup(
      [](ID::SongID song, ID::DifficultID difficulty) -> std::optional<RatingManager::SavedResult> {
        auto result = UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(song, difficulty), false);
        // No result is passed on as nullopt, which keeps a song without a saved result distinct
        // from one saved with a score of 0.
        if (!result) return std::nullopt;
        return RatingManager::SavedResult{result->Score, result->StatusID};
      });
  UserDataManager::SetSystemVoiceLoader(
      [](ID::SystemVoiceSkinID skin) { return SystemVoice::LoadSystemVoiceCue(skin); });
  Sound::VoiceVolumeSource::SetLookup([] {
    UserDatas::ConfigData* config = UserData::Config();
    // The config pointer can be null, and the volume is then 1.0.
    return config ? config->Game.VoiceVolume : 1.0f;
  });
  SelectedActors::MainLookup = [] {
    // Read again at every call, so a newly chosen character shows without installing the hook
    // again. With no actor data the main character is Marbelle and the partner, below, Pelwyn.
    const UserDatas::ActorData* actor = UserData::Actor();
    return actor ? actor->MainID : ID::ActorID(ID::ActorID::Marbelle);
  };
  SelectedActors::PartnerLookup = [] {
    const UserDatas::ActorData* actor = UserData::Actor();
    return actor ? actor->PartnerID : ID::ActorID(ID::ActorID::Pelwyn);
  };
  RemoteConfigManager::Ins();
}

// The play scene's loader for the flow, the play's note sounds through the
// note-sound sheet, and the player's settings the play reads.
void InstallPlayLayer() {
  SequenceManager::SetLoaderInstance(SequenceManager::eState::Play, [] { return PlayLoader::Ins(); });
  NoteSound::SetPlayer(NoteSound::Player{
      [](NoteSound::Cue cue) { SE_Play::Play(cue); },
      [](float degrees) {
        // Without a sound player the angle is dropped.
        if (engine::SoundPlayer* player = SE_Play::Instance()) player->SetPan3dAngle(degrees);
      }});
  PlayConfig::SetLookup([] {
    // Starts from the defaults of PlayConfig::Values, which stand when there is no config. The
    // play gets a copy, so a setting changed later reaches it only through another lookup. A new
    // play setting has to be copied here too, or the play keeps seeing its default.
    PlayConfig::Values values;
    if (const UserDatas::ConfigData* config = UserData::Config()) {
      values.AudioAdjustSecond = config->Game.AudioAdjustSecond();
      values.IsUseWirelessAdjust = config->Game.IsUseWirelessAdjust;
      values.FxVolume = config->Game.FxVolume;
      values.IsTapNoteFxMute = config->Game.IsTapNoteFxMute;
      values.IsNoteFxMute = config->Game.IsNoteFxMute;
      values.LaneSkinID = config->Graphic.LaneSkinID;
      values.JudgeTextSkinID = config->Graphic.JudgeTextSkinID;
      values.NoteSpeed = config->Game.NoteSpeed.Speed();
      values.IsStelthHiTouch = config->Graphic.IsStelthHiTouch;
    }
    return values;
  });
}

}  // namespace

namespace GameStartup {

bool LoadMasterData(engine::Runtime& runtime) {
  // The game must not run without its tables.
  if (ID::MasterDataStartup::Run(runtime).Succeeded()) return true;
  engine::Log::Error("tarnwick: start-up stopped: the master data could not be loaded");
  return false;
}

bool StartFlow() {
  // The steps in the layers above the flow are installed first.
  DebugFlagSeams::Install();
  InstallSaveLayer();
  InstallPlayLayer();
  // These assignments only store the steps; nothing is initialized or loaded here. Ins() sits
  // inside the lambdas, so the managers are fetched when a step runs.
  StartupSteps::SoundInitialize = [] { return SoundManager::Ins()->Initialize(); };
  StartupSteps::UserDataLoad = [] { return UserDataManager::Ins()->Load(); };
  StartupSteps::UserDataReload = [] { return UserDataManager::Ins()->Reload(); };
  StartupSteps::SendApplicationLanch = [] { AnalyticsUtil::SendApplicationLanch(); };
  StartupSteps::CalculateRatings = [] { RatingManager::CalculateRatings(); };
  DialogSounds::PlayPositive = [] { SE_Common::PlayPositive(); };
  DialogSounds::PlayNegative = [] { SE_Common::PlayNegative(); };
  // On failure the hooks stay installed; taking them out is left to the caller, through Uninstall.
  if (FlowStartup::Start()) return true;
  engine::Log::Error("tarnwick: the first scene could not be loaded");
  return false;
}

void Uninstall() {
  UserDatas::SaveHooks::Uninstall();
  RatingManager::SetResultLookup(nullptr);
  UserDataManager::SetSystemVoiceLoader(nullptr);
  Sound::VoiceVolumeSource::SetLookup(nullptr);
  SelectedActors::MainLookup = nullptr;
  SelectedActors::PartnerLookup = nullptr;
  SequenceManager::SetLoaderInstance(SequenceManager::eState::Play, nullptr);
  NoteSound::SetPlayer({});
  PlayConfig::SetLookup(nullptr);
  // One call for the step functions that StartFlow assigns one by one; the dialog sounds are
  // separate hooks and are cleared below.
  StartupSteps::Reset();
  DialogSounds::PlayPositive = nullptr;
  DialogSounds::PlayNegative = nullptr;
}

}  // namespace GameStartup
