/*
 * Speaks navigator lines with a skin, sheet and player that Initialize replaces together.
 * LoadSystemVoiceCue reaches it at once with a kept sheet, or loads one through the audio manager,
 * waits for the handle and keeps the result. ModifySystemVoiceIfPreviewd goes back to a skin using
 * kept sheets alone and starts no load. Without a current runtime the getters return empty or
 * invalid values and Play starts nothing.
 */
#include "flow/audio/SystemVoice.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "flow/audio/SoundManager.h"
#include "flow/audio/VoiceVolumeSource.h"
#include "framework/core/NetFormat.h"

namespace {

constexpr float kPanDegrees = 40.0f;

struct SystemVoiceState : engine::RuntimeService {
  explicit SystemVoiceState(engine::Runtime&) {}
  bool IsInitialized = false;
  ID::SystemVoiceSkinID SkinID = ID::SystemVoiceSkinID::Invalid;
  std::unique_ptr<engine::SoundPlayer> Player;
  std::shared_ptr<engine::CueSheet> Acb;
  // Both only grow: a loaded voice sheet stays for the whole run.
  std::vector<ID::SystemVoiceSkinID> LoadedSystemVoiceID;
  // Parallel to LoadedSystemVoiceID: the same index pairs a skin with its sheet, so an entry must
  // be added to both or neither.
  std::vector<std::shared_ptr<engine::CueSheet>> LoadedSystemVoiceAcb;
};

SystemVoiceState* State() {
  engine::Runtime* runtime = engine::Runtime::Current();
  return runtime ? &runtime->Service<SystemVoiceState>() : nullptr;
}

// The kept sheet of a skin, or none when it was never loaded.
const std::shared_ptr<engine::CueSheet>* Kept(const SystemVoiceState& s, ID::SystemVoiceSkinID voiceID) {
  auto it = std::find(s.LoadedSystemVoiceID.begin(), s.LoadedSystemVoiceID.end(), voiceID);
  if (it == s.LoadedSystemVoiceID.end()) return nullptr;
  // Points into the vector, so the result is good only until the next sheet is added; callers copy
  // the shared pointer straight away.
  return &s.LoadedSystemVoiceAcb[static_cast<std::size_t>(it - s.LoadedSystemVoiceID.begin())];
}

}  // namespace

bool SystemVoice::IsInitialized() {
  SystemVoiceState* s = State();
  return s && s->IsInitialized;
}

ID::SystemVoiceSkinID SystemVoice::SkinID() {
  SystemVoiceState* s = State();
  return s ? s->SkinID : ID::SystemVoiceSkinID(ID::SystemVoiceSkinID::Invalid);
}

engine::SoundPlayer* SystemVoice::Player() {
  SystemVoiceState* s = State();
  return s ? s->Player.get() : nullptr;
}

std::shared_ptr<engine::CueSheet> SystemVoice::Acb() {
  SystemVoiceState* s = State();
  return s ? s->Acb : nullptr;
}

// Returns a copy, so a list taken earlier does not show skins loaded later.
std::vector<ID::SystemVoiceSkinID> SystemVoice::LoadedSystemVoiceID() {
  SystemVoiceState* s = State();
  return s ? s->LoadedSystemVoiceID : std::vector<ID::SystemVoiceSkinID>();
}

std::vector<std::shared_ptr<engine::CueSheet>> SystemVoice::LoadedSystemVoiceAcb() {
  SystemVoiceState* s = State();
  return s ? s->LoadedSystemVoiceAcb : std::vector<std::shared_ptr<engine::CueSheet>>();
}

void SystemVoice::Initialize(std::shared_ptr<engine::CueSheet> acb, ID::SystemVoiceSkinID voiceID) {
  SystemVoiceState* s = State();
  if (!s) return;
  s->SkinID = voiceID;
  s->Acb = std::move(acb);
  // The earlier player goes with its lines: one navigator speaks at a time.
  s->Player = std::make_unique<engine::SoundPlayer>();
}

engine::Playback SystemVoice::Play(ID::SystemVoiceID id, int index, float volume, float pan) {
  SystemVoiceState* s = State();
  if (!s || !s->SkinID.IsEnable() || !s->Player) return {};
  std::string cueName = id.EnumName();
  // Take 0 uses the bare name and later takes count from 2: index 1 gives the name with _2, index
  // 2 with _3.
  if (index > 0) cueName = NetFormat::Composite("{0}_{1}", {cueName, index + 1});
  engine::SoundPlayer& player = *s->Player;
  player.SetCue(s->Acb, cueName);
  // Volume and pan are set before every start because the player is reused from line to line;
  // otherwise the previous line's values would carry over.
  player.SetVolume(Sound::VoiceVolumeSource::Get() * volume);
  // A pan of -0.5 becomes -20 degrees.
  player.SetPan3dAngle(pan * kPanDegrees);
  return player.Start();
}

engine::Routine SystemVoice::LoadSystemVoiceCue(ID::SystemVoiceSkinID voiceID, std::function<void()> act) {
  if (!voiceID.IsEnable()) {
    // Storing the silent skin also replaces the player, and the IsEnable check in Play then holds
    // back every line.
    Initialize(nullptr, voiceID);
    co_return;
  }
  if (SystemVoiceState* s = State()) {
    if (const std::shared_ptr<engine::CueSheet>* kept = Kept(*s, voiceID)) {
      Initialize(*kept, voiceID);
      if (act) act();
      co_return;
    }
  }

  const std::string sheetName = voiceID.SystemVoiceCueSheetName();
  std::shared_ptr<Sound::CueSheetLoadHandle> handle;
  // A missing manager and an exception from starting the load end alike: the error is logged,
  // handle stays empty and the routine goes on to act.
  try {
    SoundManager* manager = SoundManager::Ins();
    if (!manager) throw std::runtime_error("no audio manager to load " + sheetName);
    handle = manager->LoadCueSheet(sheetName, sheetName + ".acb", "");
  } catch (const std::exception& e) {
    engine::Log::Error(NetFormat::Composite("{0}", {std::string(e.what())}));
  }
  if (handle) {
    while (handle->IsLoading()) co_yield nullptr;
    // After a failed load Initialize is not reached, so the skin that was current before stays
    // current and keeps its player.
    if (!handle->IsError()) {
      // The state is looked up again because the routine may have been suspended since the first
      // lookup.
      if (SystemVoiceState* s = State()) {
        s->LoadedSystemVoiceID.push_back(voiceID);
        s->LoadedSystemVoiceAcb.push_back(handle->Sheet);
      }
      Initialize(handle->Sheet, voiceID);
    }
  }
  // Runs after failure as well as success, so act cannot take its call as proof that voiceID is
  // now current.
  if (act) act();
}

void SystemVoice::ModifySystemVoiceIfPreviewd(ID::SystemVoiceSkinID voiceID) {
  SystemVoiceState* s = State();
  // When the skin is already current its player is left alone, so a line being spoken is not cut
  // off.
  if (!s || s->SkinID == voiceID) return;
  // The stored skin always comes back: a silent one, or one whose sheet never
  // loaded, comes back silent rather than leaving the tried voice speaking.
  const std::shared_ptr<engine::CueSheet>* kept = Kept(*s, voiceID);
  Initialize(kept ? *kept : nullptr, voiceID);
}
