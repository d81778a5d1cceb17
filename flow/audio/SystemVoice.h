#pragma once
// The navigator voice: holds the chosen voice skin's cue sheet and plays a
// line by its ID::SystemVoiceID name. A skin's sheet is loaded once and kept
// for the rest of the run. The state is the current runtime's.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/CueSheet.h"
#include "engine/audio/Playback.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Routine.h"
#include "masterdata/ids/SystemVoiceID.h"
#include "masterdata/ids/SystemVoiceSkinID.h"

class SystemVoice {
 public:
  SystemVoice() = delete;

  static bool IsInitialized();
  static ID::SystemVoiceSkinID SkinID();
  static engine::SoundPlayer* Player();
  static std::shared_ptr<engine::CueSheet> Acb();  // none for a silent skin
  static std::vector<ID::SystemVoiceSkinID> LoadedSystemVoiceID();
  static std::vector<std::shared_ptr<engine::CueSheet>> LoadedSystemVoiceAcb();

  // Makes voiceID current with acb as its sheet, on a new middleware player.
  static void Initialize(std::shared_ptr<engine::CueSheet> acb, ID::SystemVoiceSkinID voiceID);
  // Plays take index (0 the first) of a line at the voice volume times volume,
  // turned pan × 40 degrees. Silent when the skin speaks no lines.
  static engine::Playback Play(ID::SystemVoiceID id, int index = 0, float volume = 1, float pan = 0);
  // Makes a skin current, loading its sheet when needed, then calls act
  // (which may be empty). A silent skin ends at once without act.
  static engine::Routine LoadSystemVoiceCue(ID::SystemVoiceSkinID voiceID, std::function<void()> act = {});
  // Puts the stored skin back after a preview of another one.
  static void ModifySystemVoiceIfPreviewd(ID::SystemVoiceSkinID voiceID);
};
